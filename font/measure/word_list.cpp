#include "word_list.h"

#include <QFile>
#include <QRegularExpression>

namespace sorvane {

bool practiceFileWords(const QString &path, QByteArrayList *words) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    while (!f.atEnd())
        if (const QByteArray w = f.readLine().trimmed(); !w.isEmpty())
            words->append(w);
    return true;
}

QByteArrayList wordsFromRecipe(const QString &recipeFile, const QString &wordFile, QString *error) {
    QFile recipe(recipeFile), words(wordFile);
    if (!recipe.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(recipeFile);
        return {};
    }
    if (!words.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(wordFile);
        return {};
    }
    QByteArrayList all;
    while (!words.atEnd())
        all.append(words.readLine().trimmed());

    static const QRegularExpression range(QStringLiteral(R"(^lines\s+(\d+)-(\d+)(?:\s+step\s+(\d+))?$)"));
    QByteArrayList out;
    int lineNo = 0;
    while (!recipe.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(recipe.readLine()).section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const auto m = range.match(line);
        if (!m.hasMatch()) {
            *error = QStringLiteral("%1:%2: expected \"lines FIRST-LAST [step N]\"").arg(recipeFile).arg(lineNo);
            return {};
        }
        const int first = m.captured(1).toInt(), last = m.captured(2).toInt();
        const int step = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        if (first < 1 || last > all.size() || first > last || step < 1) {
            *error = QStringLiteral("%1:%2: range outside the %3 lines of %4")
                         .arg(recipeFile).arg(lineNo).arg(all.size()).arg(wordFile);
            return {};
        }
        for (int i = first; i <= last; i += step)
            if (!all[i - 1].isEmpty())
                out.append(all[i - 1]);
    }
    return out;
}

}  // namespace sorvane
