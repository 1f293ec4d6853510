// CLogFont: the record its builder fills, and the one handle it owns.
#include "CLogFont.h"
#include "platform/fonttable.h"
#include "platform/screen.h"

#include <QtTest>
#include <cstring>

using platform::LogFontA;

class TestCLogFont : public QObject {
    Q_OBJECT

private slots:
    void init() { platform::overrideScreenDpiY(96); }
    void cleanup() { platform::overrideScreenDpiY(0); }

    void record_data();
    void record();
    void recordFixedFields();
    void faceNameInSystemCodePage();
    void overflow_data();
    void overflow();
    void boldIsAViewOfWeight();
    void sameRotationKeepsHandle();
    void rotationWithoutDescription();
    void noneDropsHandleKeepsRotation();
    void storedCopyIsOwn();
    void overflowLeavesHandleZero();
    void noHandleLeaks();
};

void TestCLogFont::record_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<float>("rotation");
    QTest::addColumn<int>("charset");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("escapement");
    QTest::addColumn<int>("outPrecision");
    QTest::addColumn<int>("charsetOut");

    QTest::newRow("36pt 96dpi at 270") << 36.0 << 96 << 270.0f << 0 << -48 << 2700 << 7 << 0;
    QTest::newRow("36pt 120dpi") << 36.0 << 120 << 0.0f << 0 << -60 << 0 << 0 << 0;
    QTest::newRow("9.375pt 96dpi tie to even") << 9.375 << 96 << 0.0f << 0 << -12 << 0 << 0 << 0;
    QTest::newRow("7.5pt 120dpi tie to even") << 7.5 << 120 << 0.0f << 0 << -12 << 0 << 0 << 0;
    QTest::newRow("10.5pt 96dpi") << 10.5 << 96 << 0.0f << 134 << -14 << 0 << 0 << 134;
    QTest::newRow("rotation 0.25") << 36.0 << 96 << 0.25f << 0 << -48 << 2 << 0 << 0;
    QTest::newRow("OEM kept at 0") << 36.0 << 96 << 0.0f << 255 << -48 << 0 << 0 << 255;
    QTest::newRow("OEM dropped at 270") << 36.0 << 96 << 270.0f << 255 << -48 << 2700 << 7 << 0;
    QTest::newRow("359.5 is a whole turn") << 36.0 << 96 << 359.5f << 255 << -48 << 3595 << 0 << 255;
    QTest::newRow("360 unrotated") << 36.0 << 96 << 360.0f << 255 << -48 << 3600 << 0 << 255;
    QTest::newRow("720 unrotated") << 36.0 << 96 << 720.0f << 255 << -48 << 7200 << 0 << 255;
    QTest::newRow("-90 rotated") << 36.0 << 96 << -90.0f << 255 << -48 << -900 << 7 << 0;
    QTest::newRow("-0.5 rounds to 0") << 36.0 << 96 << -0.5f << 255 << -48 << -5 << 0 << 255;
}

void TestCLogFont::record()
{
    QFETCH(double, points);
    QFETCH(int, dpi);
    QFETCH(float, rotation);
    QFETCH(int, charset);

    StdFont font(QStringLiteral("Sorvane"), points, 400, int16_t(charset));
    const LogFontA lf = fillLogFont(font, rotation, dpi);
    QTEST(lf.lfHeight, "height");
    QTEST(lf.lfEscapement, "escapement");
    QTEST(lf.lfOrientation, "escapement");
    QTEST(int(lf.lfOutPrecision), "outPrecision");
    QTEST(int(lf.lfCharSet), "charsetOut");
}

void TestCLogFont::recordFixedFields()
{
    StdFont font(QStringLiteral("Sorvane"), 36, 600, 0);
    font.setItalic(true);
    font.setStrikethrough(true);
    const LogFontA lf = fillLogFont(font, 270, 96);
    QCOMPARE(lf.lfWidth, 0);
    QCOMPARE(lf.lfWeight, 600);
    QCOMPARE(int(lf.lfItalic), 255);
    QCOMPARE(int(lf.lfUnderline), 0);
    QCOMPARE(int(lf.lfStrikeOut), 255);
    QCOMPARE(int(lf.lfClipPrecision), 0);
    QCOMPARE(int(lf.lfQuality), 2);
    QCOMPARE(int(lf.lfPitchAndFamily), 0);
    QCOMPARE(QByteArray(lf.lfFaceName), QByteArray("Sorvane"));

    font.setWeight(-1);  // sign-extended, not masked
    QCOMPARE(fillLogFont(font, 0, 96).lfWeight, -1);
}

void TestCLogFont::faceNameInSystemCodePage()
{
    const LogFontA song = fillLogFont(StdFont(QStringLiteral("宋体"), 9, 400, 134), 0, 96);
    QCOMPARE(QByteArray(song.lfFaceName), QByteArray("\xCB\xCE\xCC\xE5"));

    // A name too long for the field is cut between characters, leaving room for the NUL.
    const QString longName = QString(20, QChar(u'宋'));
    const LogFontA cut = fillLogFont(StdFont(longName, 9, 400, 134), 0, 96);
    QCOMPARE(std::strlen(cut.lfFaceName), size_t(30));
}

void TestCLogFont::overflow_data()
{
    QTest::addColumn<qint64>("sizeFixed");
    QTest::addColumn<float>("rotation");
    QTest::addColumn<int>("charset");

    QTest::newRow("height past 32 bits") << qint64(2'000'000'000) * 10000 << 0.0f << 0;
    QTest::newRow("size x dpi past 64 bits") << qint64(0x7fffffffffffffff) << 0.0f << 0;
    QTest::newRow("escapement past 32 bits") << qint64(360000) << 3.0e8f << 0;
    QTest::newRow("charset 256") << qint64(360000) << 0.0f << 256;
    QTest::newRow("charset -1") << qint64(360000) << 0.0f << -1;
}

void TestCLogFont::overflow()
{
    QFETCH(qint64, sizeFixed);
    QFETCH(float, rotation);
    QFETCH(int, charset);
    StdFont font(QStringLiteral("Sorvane"), 0, 400, int16_t(charset));
    font.setSizeFixed(sizeFixed);
    QVERIFY_THROWS_EXCEPTION(OverflowError, fillLogFont(font, rotation, 96));
}

void TestCLogFont::boldIsAViewOfWeight()
{
    StdFont font(QStringLiteral("Sorvane"), 36, 600, 0);
    font.setBold(true);
    QCOMPARE(font.Weight(), int16_t(700));
    font.setBold(false);
    QCOMPARE(font.Weight(), int16_t(400));

    // The copy takes Bold before Weight, so an in-between weight survives it.
    font.setWeight(600);
    CLogFont lf;
    lf.setLogFont(&font);
    QCOMPARE(lf.LogFont()->Weight(), int16_t(600));
    QVERIFY(lf.LogFont()->Bold());
}

void TestCLogFont::sameRotationKeepsHandle()
{
    const StdFont font(QStringLiteral("Sorvane"), 36);
    CLogFont lf;
    lf.setLogFont(&font);
    const uint32_t unrotated = lf.Handle();
    QVERIFY(unrotated != 0);
    lf.setRotation(0);  // the value it already holds
    QCOMPARE(lf.Handle(), unrotated);

    lf.setRotation(270);
    const uint32_t rotated = lf.Handle();
    QVERIFY(rotated != 0);
    QVERIFY(rotated != unrotated);
    QVERIFY(platform::fontObject(unrotated) == nullptr);  // deleted before the rebuild
    lf.setRotation(270);
    QCOMPARE(lf.Handle(), rotated);
    QCOMPARE(platform::fontObject(rotated)->escapement, 2700);
}

void TestCLogFont::rotationWithoutDescription()
{
    CLogFont lf;
    QCOMPARE(lf.Handle(), 0u);
    lf.setRotation(90);
    QCOMPARE(lf.Rotation(), 90.0f);
    QCOMPARE(lf.Handle(), 0u);

    const StdFont font(QStringLiteral("Sorvane"), 36);
    lf.setLogFont(&font);
    QVERIFY(lf.Handle() != 0);
    QCOMPARE(platform::fontObject(lf.Handle())->escapement, 900);
}

void TestCLogFont::noneDropsHandleKeepsRotation()
{
    const StdFont font(QStringLiteral("Sorvane"), 36);
    CLogFont lf;
    lf.setLogFont(&font);
    lf.setRotation(270);
    const uint32_t h = lf.Handle();
    lf.setLogFont(nullptr);
    QCOMPARE(lf.Handle(), 0u);
    QVERIFY(lf.LogFont() == nullptr);
    QVERIFY(platform::fontObject(h) == nullptr);
    QCOMPARE(lf.Rotation(), 270.0f);
    lf.setRotation(90);  // nothing to build without a description
    QCOMPARE(lf.Handle(), 0u);
}

void TestCLogFont::storedCopyIsOwn()
{
    StdFont font(QStringLiteral("Sorvane"), 36);
    CLogFont lf;
    lf.setLogFont(&font);
    font.setName(QStringLiteral("Other"));
    font.setSize(8);
    QVERIFY(lf.LogFont() != &font);
    QCOMPARE(lf.LogFont()->Name(), QStringLiteral("Sorvane"));
    QCOMPARE(lf.LogFont()->Size(), 36.0);

    // Changes through the stored copy reach the font only at the next rebuild.
    lf.LogFont()->setSize(18);
    QCOMPARE(platform::fontObject(lf.Handle())->font.pixelSize(), 48);
    lf.setRotation(270);
    QCOMPARE(platform::fontObject(lf.Handle())->font.pixelSize(), 24);
}

void TestCLogFont::overflowLeavesHandleZero()
{
    const int live = platform::liveFontCount();
    StdFont font(QStringLiteral("Sorvane"), 36);
    CLogFont lf;
    lf.setLogFont(&font);
    QVERIFY(lf.Handle() != 0);

    font.setSizeFixed(qint64(2'000'000'000) * 10000);
    QVERIFY_THROWS_EXCEPTION(OverflowError, lf.setLogFont(&font));
    QCOMPARE(lf.Handle(), 0u);
    QCOMPARE(platform::liveFontCount(), live);

    const StdFont good(QStringLiteral("Sorvane"), 36);
    lf.setLogFont(&good);
    QVERIFY(lf.Handle() != 0);
    QVERIFY_THROWS_EXCEPTION(OverflowError, lf.setRotation(3.0e8f));
    QCOMPARE(lf.Handle(), 0u);
    QCOMPARE(lf.Rotation(), 3.0e8f);
    QCOMPARE(platform::liveFontCount(), live);
}

void TestCLogFont::noHandleLeaks()
{
    const int live = platform::liveFontCount();
    {
        CLogFont lf;
        StdFont font(QStringLiteral("Sorvane"), 36);
        for (int i = 0; i < 5; ++i) {
            lf.setLogFont(&font);
            lf.setRotation(float(i * 90));
            lf.setRotation(float(i * 90));
            QCOMPARE(platform::liveFontCount(), live + 1);
            font.setSize(10 + i);
        }
        lf.setLogFont(nullptr);
        QCOMPARE(platform::liveFontCount(), live);
        lf.setLogFont(&font);
        QCOMPARE(platform::liveFontCount(), live + 1);
    }
    QCOMPARE(platform::liveFontCount(), live);  // the destructor deleted the last one
}

QTEST_MAIN(TestCLogFont)
#include "test_clogfont.moc"
