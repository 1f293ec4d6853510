// The binding to the conversion library: the real library beside the tests, a folder
// without it, a file that does not load, a library without the export, and one that
// echoes the bytes it is given.
#include "brontelbinding.h"
#include "core/practicerun.h"
#include "qtext.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

using practice::BrontelBinding;

namespace {

// Text converted the way the run converts it (core::convertText): in the code page, and
// back. Empty when the library gives nothing; `count` is left alone then.
QString convert(BrontelBinding &binding, const QString &text, qint32 &count)
{
    std::int32_t n = count;
    const std::optional<std::u16string> glyphs = core::convertText(binding, practice::u16(text), n);
    count = n;
    return glyphs ? practice::qs(*glyphs) : QString();
}

// The failures the binding gives, taken until none is left (at most three times).
QStringList failures(BrontelBinding &binding)
{
    QStringList taken;
    for (int i = 0; i < 3; ++i)
        if (const std::u16string f = binding.takeFailure(); !f.empty())
            taken << practice::qs(f);
    return taken;
}

} // namespace

class TestBrontelBinding : public QObject
{
    Q_OBJECT

private slots:
    void missingLibraryReportsOnce();
    void unloadableLibraryReportsOnce();
    void libraryWithoutExportReportsOnce();
    void textCrossesInTheCodePage();
    void realLibraryConverts_data();
    void realLibraryConverts();
    void defaultFolderIsTheExecutables();
};

void TestBrontelBinding::missingLibraryReportsOnce()
{
    QTemporaryDir empty;
    BrontelBinding binding(empty.path());
    qint32 count = -7;
    for (const char *word : {"manju", "gisun", "a"})
        QCOMPARE(convert(binding, QString::fromLatin1(word), count), QString());
    QCOMPARE(count, -7);
    const QStringList reports = failures(binding);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(BrontelBinding::libraryFileName()), qPrintable(reports[0]));
    QVERIFY(!binding.isBound());
    QVERIFY(binding.hasFailed());
}

void TestBrontelBinding::unloadableLibraryReportsOnce()
{
    // A file of the right name that is no loadable library.
    QTemporaryDir dir;
    QFile fake(dir.filePath(BrontelBinding::libraryFileName()));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("not a shared library");
    fake.close();
    BrontelBinding binding(dir.path());
    qint32 count = 0;
    QCOMPARE(convert(binding, "manju", count), QString());
    QCOMPARE(convert(binding, "manju", count), QString());
    const QStringList reports = failures(binding);
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0].startsWith(QStringLiteral("无法加载满文转换库文件")));
    QVERIFY(reports[0].contains(binding.libraryPath()));
    QVERIFY(binding.hasFailed());
}

void TestBrontelBinding::libraryWithoutExportReportsOnce()
{
    // A real shared library of the converter's name that loads but has no fQuorrin.
    BrontelBinding binding(QStringLiteral(WITHOUT_EXPORT_DIR));
    QVERIFY(QLibrary(binding.libraryPath()).load());
    qint32 count = -7;
    QCOMPARE(convert(binding, "manju", count), QString());
    QCOMPARE(convert(binding, "gisun", count), QString());
    QCOMPARE(count, -7);
    const QStringList reports = failures(binding);
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].startsWith(QStringLiteral("满文转换库文件中没有函数 fQuorrin")), qPrintable(reports[0]));
    QVERIFY(reports[0].contains(binding.libraryPath()));
    QVERIFY(!binding.isBound());
    QVERIFY(binding.hasFailed());
}

// The text reaches the library in the system's code page (GBK/GB18030), whatever the
// locale, and the answer is read back in it.
void TestBrontelBinding::textCrossesInTheCodePage()
{
    BrontelBinding binding(QStringLiteral(HEX_ECHO_DIR));
    qint32 count = 0;
    QCOMPARE(convert(binding, QStringLiteral("满文 ū"), count), QStringLiteral("C2FACEC420A8B1"));
    QCOMPARE(convert(binding, QStringLiteral("manju"), count), QStringLiteral("6D616E6A75"));
}

void TestBrontelBinding::realLibraryConverts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("words");
    QTest::newRow("manju") << "manju" << 1;
    QTest::newRow("hergen") << "hergen" << 1;
    QTest::newRow("tanggv") << "tanggv" << 1;
    QTest::newRow("special letters") << "k'ang" << 1;
    QTest::newRow("two words") << "manju gisun" << 2;
    QTest::newRow("capitals") << "MANJU" << 1;
}

void TestBrontelBinding::realLibraryConverts()
{
#ifndef BRONTEL_DIR
    QSKIP("built without the Brontel library target");
#else
    QFETCH(QString, text);
    QFETCH(int, words);
    BrontelBinding binding(QStringLiteral(BRONTEL_DIR));
    qint32 count = 0;
    const QString glyphs = convert(binding, text, count);
    QVERIFY(failures(binding).isEmpty());
    QVERIFY(binding.isBound());
    QCOMPARE(count, words);
    QVERIFY(!glyphs.isEmpty());
    QCOMPARE(glyphs.count(u' '), text.count(u' '));
    // Upper-case input converts like lower-case; the text passed in is left alone.
    QCOMPARE(convert(binding, text.toLower(), count), glyphs);
#endif
}

void TestBrontelBinding::defaultFolderIsTheExecutables()
{
    BrontelBinding binding;
    QCOMPARE(binding.libraryPath(),
             QCoreApplication::applicationDirPath() + u'/' + BrontelBinding::libraryFileName());
}

QTEST_GUILESS_MAIN(TestBrontelBinding)
#include "tst_brontelbinding.moc"
