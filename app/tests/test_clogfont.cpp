// CLogFont: the one handle it owns, built from the core's record of its description and
// rotation (the record's own cases are the core's, in core/tests/logfont_test.cpp).
#include "CLogFont.h"
#include "core/logfont.h"
#include "platform/fonttable.h"
#include "platform/screen.h"

#include <QtTest>

// Each test runs with the screen's vertical DPI pinned at 96, so point sizes turn into fixed pixel
// sizes: 36 points give 36 × 96 / 72 = 48 pixels, and 18 points give 24.
class TestCLogFont : public QObject {
    Q_OBJECT

private slots:
    void init() { platform::overrideScreenDpiY(96); }
    // Passing 0 after every test stops one test's DPI override from carrying into the next.
    void cleanup() { platform::overrideScreenDpiY(0); }

    void copyKeepsTheWeight();
    void sameRotationKeepsHandle();
    void rotationWithoutDescription();
    void noneDropsHandleKeepsRotation();
    void storedCopyIsOwn();
    void overflowLeavesHandleZero();
    void noHandleLeaks();
};

// The copy takes Bold before Weight, so an in-between weight survives it.
void TestCLogFont::copyKeepsTheWeight()
{
    const core::StdFont font(u"Sorvane", 36, 600, 0);
    CLogFont lf;
    lf.setLogFont(&font);
    // The weight 600 must come through unchanged, and the copy must still report Bold for it.
    QCOMPARE(lf.LogFont()->Weight(), int16_t(600));
    QVERIFY(lf.LogFont()->Bold());
}

void TestCLogFont::sameRotationKeepsHandle()
{
    const core::StdFont font(u"Sorvane", 36);
    CLogFont lf;
    lf.setLogFont(&font);
    // With a description set and the rotation still at its starting 0, the handle is already
    // built.
    const uint32_t unrotated = lf.Handle();
    QVERIFY(unrotated != 0);
    lf.setRotation(0);  // the value it already holds
    QCOMPARE(lf.Handle(), unrotated);

    lf.setRotation(270);
    const uint32_t rotated = lf.Handle();
    QVERIFY(rotated != 0);
    QVERIFY(rotated != unrotated);
    // A handle that has been deleted no longer maps to a font object in the platform table, which
    // is how the test sees that the old font was freed.
    QVERIFY(platform::fontObject(unrotated) == nullptr);  // deleted before the rebuild
    lf.setRotation(270);
    QCOMPARE(lf.Handle(), rotated);
    // Escapement is kept in tenths of a degree, so a rotation of 270 is stored as 2700.
    QCOMPARE(platform::fontObject(rotated)->escapement, 2700);
}

void TestCLogFont::rotationWithoutDescription()
{
    CLogFont lf;
    QCOMPARE(lf.Handle(), 0u);
    // With no description there is nothing to build, so the angle is only recorded and the handle
    // stays 0.
    lf.setRotation(90);
    QCOMPARE(lf.Rotation(), 90.0f);
    QCOMPARE(lf.Handle(), 0u);

    const core::StdFont font(u"Sorvane", 36);
    lf.setLogFont(&font);
    QVERIFY(lf.Handle() != 0);
    // The angle recorded earlier is applied at the first build: 90 degrees becomes 900.
    QCOMPARE(platform::fontObject(lf.Handle())->escapement, 900);
}

void TestCLogFont::noneDropsHandleKeepsRotation()
{
    const core::StdFont font(u"Sorvane", 36);
    CLogFont lf;
    lf.setLogFont(&font);
    lf.setRotation(270);
    const uint32_t h = lf.Handle();
    // Passing nullptr deletes the handle and drops the description, but the rotation stays.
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
    core::StdFont font(u"Sorvane", 36);
    CLogFont lf;
    lf.setLogFont(&font);
    font.setName(u"Other");
    font.setSize(8);
    // setLogFont keeps its own copy rather than the caller's pointer, so later edits to `font`
    // never reach it.
    QVERIFY(lf.LogFont() != &font);
    QCOMPARE(lf.LogFont()->Name(), std::u16string(u"Sorvane"));
    QCOMPARE(lf.LogFont()->Size(), 36.0);

    // Changes through the stored copy reach the font only at the next rebuild.
    lf.LogFont()->setSize(18);
    // Resizing the stored copy to 18 leaves the built font at 48 pixels (36 points). Setting a
    // different angle rebuilds it at 24 pixels.
    QCOMPARE(platform::fontObject(lf.Handle())->font.pixelSize(), 48);
    lf.setRotation(270);
    QCOMPARE(platform::fontObject(lf.Handle())->font.pixelSize(), 24);
}

void TestCLogFont::overflowLeavesHandleZero()
{
    // The live font count at the start is the baseline for checking that nothing leaks.
    const int live = platform::liveFontCount();
    core::StdFont font(u"Sorvane", 36);
    CLogFont lf;
    lf.setLogFont(&font);
    QVERIFY(lf.Handle() != 0);

    // 2,000,000,000 × 10,000 = 2 × 10^13, a fixed-point size too large to build. The throw must
    // leave no handle behind and no font object alive.
    font.setSizeFixed(qint64(2'000'000'000) * 10000);
    QVERIFY_THROWS_EXCEPTION(core::OverflowError, lf.setLogFont(&font));
    QCOMPARE(lf.Handle(), 0u);
    QCOMPARE(platform::liveFontCount(), live);

    const core::StdFont good(u"Sorvane", 36);
    lf.setLogFont(&good);
    QVERIFY(lf.Handle() != 0);
    // An angle of 3.0e8 overflows the same way: the old handle is released, but the rotation is
    // still stored as given.
    QVERIFY_THROWS_EXCEPTION(core::OverflowError, lf.setRotation(3.0e8f));
    QCOMPARE(lf.Handle(), 0u);
    QCOMPARE(lf.Rotation(), 3.0e8f);
    QCOMPARE(platform::liveFontCount(), live);
}

void TestCLogFont::noHandleLeaks()
{
    const int live = platform::liveFontCount();
    {
        CLogFont lf;
        core::StdFont font(u"Sorvane", 36);
        // Each pass sets the description again and the same angle twice (0, 90, 180, 270, 360).
        // The count staying one above the baseline shows that each rebuild deletes the font it
        // replaces.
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
    // Leaving the block destroys `lf`.
    QCOMPARE(platform::liveFontCount(), live);  // the destructor deleted the last one
}

QTEST_MAIN(TestCLogFont)
#include "test_clogfont.moc"
