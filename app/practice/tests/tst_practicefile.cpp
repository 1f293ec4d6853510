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
    void utf16WithByteOrderMark_data();
    void utf16WithByteOrderMark();
    void overlongFieldIsCut();
    void fieldScanIsBounded_data();
    void fieldScanIsBounded();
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
    // A word never holds a line end: a quote left open ends with its line.
    QTest::newRow("quote closes at the line end")
        << QByteArray("\"ab\r\ncd\"\r\nef") << QStringList{"ab", "cd\"", "ef"};
    QTest::newRow("unclosed quote ends with its line")
        << QByteArray("\"ab \r\ncd\r\n\"ef\ngh") << QStringList{"ab", "cd", "ef", "gh"};
    // Control characters cannot be typed: NUL and the like are dropped, a tab inside a
    // word is a space (and the word is refused for it).
    QTest::newRow("NUL inside a line dropped")
        << QByteArray("ab\0cd\r\n\"e\0f\"\r\n\0\r\ngh", 19) << QStringList{"abcd", "ef", "", "gh"};
    QTest::newRow("other control characters dropped")
        << QByteArray("a\x01" "b\x1A\x7F\r\ncd") << QStringList{"ab", "cd"};
    QTest::newRow("tab inside a word is a space") << QByteArray("ab\tcd\t\r\nef") << QStringList{"ab cd", "ef"};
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
    // E4 B8 AD E6 96 87, the UTF-8 of "中文", is "涓" U+E15F "枃" in GBK: a GBK file stays GBK.
    QTest::newRow("GBK pair that looks like UTF-8")
        << (gbk + "\r\n\xE4\xB8\xAD\xE6\x96\x87") << QStringList{word, QStringLiteral("涓\uE15F枃")} << true;
    // Beyond the sampled start of a UTF-8 file, the GBK words are decoded one by one.
    QStringList manju;
    for (int i = 0; i < 20000; ++i)
        manju << "manju";
    const QByteArray longStart = QByteArray("manju\r\n").repeated(20000);
    QTest::newRow("GBK words after a long ASCII start")
        << (longStart + gbk + "\r\n" + gbk) << (manju + QStringList{word, word}) << false;
    // One stray byte garbles its own word only; the UTF-8 words after it stay right.
    QTest::newRow("stray byte after a long UTF-8 start")
        << (longStart + "ab\xFF\r\n\xC5\xABsin\r\n\xE4\xB8\xAD\xE6\x96\x87\r\nmanju")
        << (manju + QStringList{QStringLiteral("ab\uFFFD"), QStringLiteral("ūsin"), QStringLiteral("中文"), "manju"})
        << false;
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

void TestPracticeFile::utf16WithByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PracticeFile::Encoding>("encoding");
    // What Windows Notepad saves as "Unicode" and "Unicode big endian"; the second line is
    // longer than one read chunk, so characters are cut at chunk ends.
    const QString text = QStringLiteral("ūsin\r\n") + QString(40000, u'a') + QStringLiteral("\r\n中文,k'o\r\n\"ab\"\r\n");
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (const QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        le.append(lo).append(hi);
        be.append(hi).append(lo);
    }
    QTest::newRow("UTF-16LE") << le << PracticeFile::Encoding::Utf16LE;
    QTest::newRow("UTF-16BE") << be << PracticeFile::Encoding::Utf16BE;
}

void TestPracticeFile::utf16WithByteOrderMark()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PracticeFile::Encoding, encoding);
    PracticeFile reader;
    QVERIFY(reader.open(writeFile(m_dir, bytes)));
    QCOMPARE(reader.encoding(), encoding);
    QCOMPARE(readAll(reader), (QStringList{QStringLiteral("ūsin"), QString(PracticeFile::kMaxFieldBytes, u'a'),
                                           QStringLiteral("中文"), "k'o", "ab"}));
}

void TestPracticeFile::overlongFieldIsCut()
{
    const qsizetype cap = PracticeFile::kMaxFieldBytes;
    const QByteArray bytes = QByteArray(cap * 3, 'a') + ",b\r\n\"" + QByteArray(cap + 5, 'c') + "\"\r\nd";
    PracticeFile reader;
    QVERIFY(reader.open(writeFile(m_dir, bytes)));
    QCOMPARE(readAll(reader), (QStringList{QString(cap, u'a'), "b", QString(cap, u'c'), "d"}));
}

void TestPracticeFile::fieldScanIsBounded_data()
{
    const qsizetype bound = PracticeFile::kMaxScanBytes;
    const QByteArray huge(256 * bound, 'a');   // 16 MiB, far past the bound
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");   // read before the overlong field
    QTest::newRow("one huge line") << huge << QStringList{};
    QTest::newRow("huge line after words") << ("abc\r\n" + huge + "\r\ndef") << QStringList{"abc"};
    QTest::newRow("many huge lines") << (huge.first(2 * bound) + '\n').repeated(100) << QStringList{};
    QTest::newRow("huge run of blanks") << ("abc\n" + QByteArray(4 * bound, ' ') + "def") << QStringList{"abc"};
    QTest::newRow("huge line of NULs") << ("abc\n" + QByteArray(4 * bound, '\0')) << QStringList{"abc"};
    QTest::newRow("huge quoted field") << ("\"" + huge) << QStringList{};
    QTest::newRow("huge tail after a quote") << ("\"ab\"" + huge + ",cd") << QStringList{};
    QTest::newRow("UTF-16 huge line") << (QByteArray("\xFF\xFE" "a\0\n\0", 6) + QByteArray("b\0", 2).repeated(2 * bound))
                                      << QStringList{"a"};
}

// A field that has not ended within kMaxScanBytes makes the file no practice file: the
// reader stops there and is at its end, however much of the file is left.
void TestPracticeFile::fieldScanIsBounded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    PracticeFile reader;
    QVERIFY(reader.open(writeFile(m_dir, bytes)));
    QStringList read;
    while (!reader.atEnd() && !reader.hasOverlongField() && read.size() < 10)
        read << reader.readField();
    QVERIFY2(reader.hasOverlongField(), qPrintable(QString::number(read.size()) + " fields read"));
    read.removeLast();   // the overlong field reads as empty
    QCOMPARE(read, words);
    QVERIFY(reader.atEnd());
    QCOMPARE(reader.readField(), QString());

    // A field that ends within the bound is read as usual.
    const QByteArray fits = QByteArray(PracticeFile::kMaxScanBytes - 3, ' ') + "ab\ncd";
    QVERIFY(reader.open(writeFile(m_dir, fits)));
    QCOMPARE(readAll(reader), (QStringList{"ab", "cd"}));
    QVERIFY(!reader.hasOverlongField());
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
