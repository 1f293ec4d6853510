/*
 * Builds the texts and checks used when a run starts: the Open File filter in Qt's form, the
 * ".TXT" name test, the Chinese message texts and the count of spaces in a word. Every function
 * stands alone and keeps no state. The overlong-field message gives PracticeFile::kMaxScanBytes in
 * whole kilobytes, rounded down by integer division.
 */
#include "practicetexts.h"

#include "practicefile.h"

#include "counters.h"

#include <QStringList>

namespace practice {

QString qtNameFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // Parts are taken in pairs, so an odd last description with no pattern is dropped. For
    // "练习文件(*.txt)|*.txt" the tail "(*.txt)" already ends the description, which is kept as it is.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        const QString &pattern = parts[i + 1];
        const QString tail = u'(' + pattern + u')';
        entries << (description.endsWith(tail) ? description
                                               : description + QStringLiteral(" (") + pattern + u')');
    }
    return entries.join(u";;");
}

bool hasPracticeExtension(const QString &fileName)
{
    // The test is case-insensitive: "a.txt" and "A.TxT" pass, while "txt" is too short.
    return fileName.size() >= 4 && fileName.right(4).toUpper() == u".TXT";
}

QString notPracticeFileMessage(const QString &fileName)
{
    return u'\n' + fileName + QStringLiteral(" 不是练习文本文件（*.TXT）！");
}

QString badFormatMessage()
{
    return QStringLiteral("练习文件格式不正确。");
}

QString cannotOpenMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("无法打开练习文件：\n") + fileName + u'\n' + reason;
}

QString overlongFieldMessage(const QString &fileName)
{
    return fileName + QStringLiteral("\n不是练习文件：其中有一行超过 %1 KB。\n"
                                     "练习文件是文本文件，每行一个单词。")
                          .arg(PracticeFile::kMaxScanBytes / 1024);
}

qint16 CountSpaces(const QString &text)
{
    qint16 count = 0;
    // QString iterates UTF-16 code units, and only code 32 counts.
    for (const QChar c : text) {
        if (c.unicode() == 32)
            count = saturatingIncrement(count);
    }
    return count;
}

} // namespace practice
