// The practice file reader: field rules, line ends, encodings, files that cannot be read.
#include "practicefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using practice::PracticeFile;

namespace {

// Writes `bytes` to a file in `dir` and returns its path.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name = "lesson.txt")
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(path));
    return path;
}

// Every word of the file, read the way a run reads it: end of file tested before each field.
QStringList readAll(PracticeFile &reader)
{
    QStringList words;
    while (!reader.atEnd() && words.size() < 100000)
        words << reader.readField();
    return words;
}

} // namespace

class TestPracticeFile : public QObject
{
    Q_OBJECT

private slots:
    void fields_data();
    void fields();
    void gb18030Fallback_data();
    void gb18030Fallback();
    void utf8WithByteOrderMark();
    void overlongFieldIsCut();
    void cannotOpen_data();
    void cannotOpen();
    void reopenStartsAgainAndNeverWrites();

private:
    QTemporaryDir m_dir;
};

void TestPracticeFile::fields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("one blank line") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("two lines CRLF") << QByteArray("abc\r\ndef\r\n") << QStringList{"abc", "def"};
    QTest::newRow("two lines LF") << QByteArray("abc\ndef\n") << QStringList{"abc", "def"};
    QTest::newRow("two lines CR") << QByteArray("abc\rdef\r") << QStringList{"abc", "def"};
    QTest::newRow("no final line end") << QByteArray("abc\r\ndef") << QStringList{"abc", "def"};
    QTest::newRow("mixed line ends") << QByteArray("a\rb\nc\r\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("comma splits a line") << QByteArray("ab,cd\r\n") << QStringList{"ab", "cd"};
    QTest::newRow("comma before line end") << QByteArray("ab,\r\ncd") << QStringList{"ab", "", "cd"};
    QTest::newRow("blank lines are empty words")
        << QByteArray("abc\r\n\r\n\r\ndef\r\n\r\n") << QStringList{"abc", "", "", "def", ""};
    QTest::newRow("blank line of spaces") << QByteArray("  \t \r\nabc") << QStringList{"", "abc"};
    QTest::newRow("leading blanks skipped, trailing dropped")
        << QByteArray("  abc \t \r\n\tdef\t\r\n") << QStringList{"abc", "def"};
    QTest::newRow("inner space kept for the caller to refuse")
        << QByteArray("ab cd\r\nef\r\n") << QStringList{"ab cd", "ef"};
    QTest::newRow("quoted field keeps comma and blanks")
        << QByteArray("\" ab,cd \"\r\nef") << QStringList{" ab,cd ", "ef"};
    QTest::newRow("quoted fields on one line")
        << QByteArray("\"ab\",\"cd\"\r\n") << QStringList{"ab", "cd"};
    QTest::newRow("text after closing quote passed over")
        << QByteArray("\"ab\"xyz,cd\r\n\"ef\"  \r\ngh") << QStringList{"ab", "cd", "ef", "gh"};
    QTest::newRow("quote runs over line ends")
        << QByteArray("\"ab\r\ncd\"\r\nef") << QStringList{"ab\r\ncd", "ef"};
    QTest::newRow("unclosed quote runs to the end") << QByteArray("\"ab\r\ncd") << QStringList{"ab\r\ncd"};
    QTest::newRow("empty quoted field") << QByteArray("\"\"\r\nab") << QStringList{"", "ab"};
    QTest::newRow("apostrophes and case as read")
        << QByteArray("k'ang\r\nTs'i\r\n") << QStringList{"k'ang", "Ts'i"};
}

void TestPracticeFile::fields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    PracticeFile reader;
    QVERIFY2(reader.open(writeFile(m_dir, bytes)), qPrintable(reader.errorString()));
    QCOMPARE(readAll(reader), words);
    QVERIFY(reader.atEnd());
    QCOMPARE(reader.readField(), QString());
}

void TestPracticeFile::gb18030Fallback_data()
{
    // "练习" in GBK/GB18030 is C1 B7 CF B0; in UTF-8 E7 BB 83 E4 B9 A0.
    const QByteArray gbk("\xC1\xB7\xCF\xB0");
    const QString word = QStringLiteral("练习");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("gb18030");

    QTest::newRow("GBK from the start") << (gbk + "\r\nabc\r\n") << QStringList{word, "abc"} << true;
    // The Chinese word lies beyond the sniffed start: the file switches at that word.
    QByteArray late = QByteArray("manju\r\n").repeated(20000) + gbk + "\r\n" + gbk;
    QStringList lateWords;
    for (int i = 0; i < 20000; ++i)
        lateWords << "manju";
    lateWords << word << word;
    QTest::newRow("GBK after a long ASCII start") << late << lateWords << true;
    QTest::newRow("UTF-8 stays UTF-8") << QByteArray("\xE7\xBB\x83\xE4\xB9\xA0\r\nabc")
                                       << QStringList{word, "abc"} << false;
}

void TestPracticeFile::gb18030Fallback()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QFETCH(bool, gb18030);
    QVERIFY(QStringDecoder("GB18030").isValid());
    PracticeFile reader;
    QVERIFY(reader.open(writeFile(m_dir, bytes)));
    QCOMPARE(readAll(reader), words);
    QCOMPARE(reader.isGb18030(), gb18030);
}

void TestPracticeFile::utf8WithByteOrderMark()
{
    PracticeFile reader;
    QVERIFY(reader.open(writeFile(m_dir, QByteArray("\xEF\xBB\xBFmanju\r\nxu\r\n"))));
    QCOMPARE(readAll(reader), (QStringList{"manju", "xu"}));
    QVERIFY(!reader.isGb18030());

    QVERIFY(reader.open(writeFile(m_dir, QByteArray("\xEF\xBB\xBF"))));
    QVERIFY(reader.atEnd());
}

void TestPracticeFile::overlongFieldIsCut()
{
    const qsizetype cap = PracticeFile::kMaxFieldBytes;
    const QByteArray bytes = QByteArray(cap * 3, 'a') + ",b\r\n\"" + QByteArray(cap + 5, 'c') + "\"\r\nd";
    PracticeFile reader;
    QVERIFY(reader.open(writeFile(m_dir, bytes)));
    QCOMPARE(readAll(reader), (QStringList{QString(cap, u'a'), "b", QString(cap, u'c'), "d"}));
}

void TestPracticeFile::cannotOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << m_dir.filePath("no-such-lesson.txt");
    QTest::newRow("folder") << m_dir.path();
    QTest::newRow("device") << QStringLiteral("/dev/zero");
    QTest::newRow("empty name") << QString();
}

void TestPracticeFile::cannotOpen()
{
    QFETCH(QString, path);
    if (path.startsWith("/dev/") && !QFile::exists(path))
        QSKIP("no such device here");
    PracticeFile reader;
    QVERIFY(reader.open(writeFile(m_dir, "abc")));
    QVERIFY(!reader.open(path));
    QVERIFY(!reader.errorString().isEmpty());
    QVERIFY(!reader.isOpen());
    QVERIFY(reader.atEnd());
    QCOMPARE(reader.readField(), QString());
}

void TestPracticeFile::reopenStartsAgainAndNeverWrites()
{
    const QByteArray bytes("abc\r\ndef\r\n");
    const QString path = writeFile(m_dir, bytes, "again.txt");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    PracticeFile reader;
    QVERIFY(reader.open(path));
    QCOMPARE(reader.readField(), QStringLiteral("abc"));
    QVERIFY(reader.open(path));
    QCOMPARE(readAll(reader), (QStringList{"abc", "def"}));
    reader.close();
    QFile check(path);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), bytes);
}

QTEST_GUILESS_MAIN(TestPracticeFile)
#include "tst_practicefile.moc"
