// The binding to the conversion library: the real library beside the tests, a folder
// without it, a file that does not load, a library without the export, and one that
// echoes the bytes it is given.
#include "brontelbinding.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

using practice::BrontelBinding;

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
    QStringList reports;
    BrontelBinding binding(empty.path(), [&](const QString &m) { reports << m; });
    qint32 count = -7;
    for (const char *word : {"manju", "gisun", "a"})
        QCOMPARE(binding.convert(QString::fromLatin1(word), count), QString());
    QCOMPARE(count, -7);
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
    QStringList reports;
    BrontelBinding binding(dir.path(), [&](const QString &m) { reports << m; });
    qint32 count = 0;
    QCOMPARE(binding.convert("manju", count), QString());
    QCOMPARE(binding.convert("manju", count), QString());
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports[0].startsWith(QStringLiteral("无法加载满文转换库文件")));
    QVERIFY(reports[0].contains(binding.libraryPath()));
    QVERIFY(binding.hasFailed());
}

void TestBrontelBinding::libraryWithoutExportReportsOnce()
{
    // A real shared library of the converter's name that loads but has no fQuorrin.
    QStringList reports;
    BrontelBinding binding(QStringLiteral(WITHOUT_EXPORT_DIR), [&](const QString &m) { reports << m; });
    QVERIFY(QLibrary(binding.libraryPath()).load());
    qint32 count = -7;
    QCOMPARE(binding.convert("manju", count), QString());
    QCOMPARE(binding.convert("gisun", count), QString());
    QCOMPARE(count, -7);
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
    QCOMPARE(binding.convert(QStringLiteral("满文 ū"), count), QStringLiteral("C2FACEC420A8B1"));
    QCOMPARE(binding.convert(QStringLiteral("manju"), count), QStringLiteral("6D616E6A75"));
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
    int reports = 0;
    BrontelBinding binding(QStringLiteral(BRONTEL_DIR), [&](const QString &) { ++reports; });
    qint32 count = 0;
    const QString glyphs = binding.convert(text, count);
    QCOMPARE(reports, 0);
    QVERIFY(binding.isBound());
    QCOMPARE(count, words);
    QVERIFY(!glyphs.isEmpty());
    QCOMPARE(glyphs.count(u' '), text.count(u' '));
    // Upper-case input converts like lower-case; the text passed in is left alone.
    QCOMPARE(binding.convert(text.toLower(), count), glyphs);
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
