// CLogFont: the one handle it owns, built from the core's record of its description and
// rotation, over a stand-in platform that numbers its fonts and keeps their records.
#include "core/rotatedfont.h"

#include <gtest/gtest.h>

#include <map>

using namespace core;

namespace {

struct FakeFonts
{
    using Handle = int;
    static inline int dpi = 96;
    static inline int next = 1;
    static inline std::map<int, LogFont> live;   // the fonts not yet deleted

    static int screenDpiY() { return dpi; }
    static int createFont(const LogFont &lf)
    {
        live[next] = lf;
        return next++;
    }
    static void deleteFont(int h) { EXPECT_EQ(live.erase(h), 1u) << "font " << h << " deleted twice"; }
};

using CLogFont = RotatedFont<FakeFonts>;

class RotatedFontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeFonts::live.clear();
        FakeFonts::dpi = 96;
    }
    static const LogFont &record(int h) { return FakeFonts::live.at(h); }
};

} // namespace

TEST_F(RotatedFontTest, BuildsFromTheRecordAndOnlyWhenSomethingChanges)
{
    CLogFont lf;
    EXPECT_EQ(lf.Handle(), 0);
    lf.setRotation(90);   // no description yet: only the angle is kept
    EXPECT_EQ(lf.Rotation(), 90.0f);
    EXPECT_EQ(lf.Handle(), 0);
    EXPECT_TRUE(FakeFonts::live.empty());

    const StdFont font(u"Sorvane", 36);
    lf.setLogFont(&font);
    const int turned = lf.Handle();
    ASSERT_NE(turned, 0);
    EXPECT_EQ(record(turned).lfEscapement, 900);
    EXPECT_EQ(record(turned).lfHeight, -48);

    lf.setRotation(90);   // the angle it already holds
    EXPECT_EQ(lf.Handle(), turned);
    lf.setRotation(270);
    const int rotated = lf.Handle();
    EXPECT_NE(rotated, turned);
    EXPECT_EQ(FakeFonts::live.count(turned), 0u);   // deleted before the rebuild
    EXPECT_EQ(record(rotated).lfEscapement, 2700);
    EXPECT_EQ(FakeFonts::live.size(), 1u);
}

TEST_F(RotatedFontTest, TheStoredCopyIsItsOwnAndReachesTheFontAtTheNextRebuild)
{
    StdFont font(u"Sorvane", 36, 600, 0);   // an in-between weight survives the copy
    CLogFont lf;
    lf.setLogFont(&font);
    font.setName(u"Other");
    font.setSize(8);
    ASSERT_NE(lf.LogFont(), &font);
    EXPECT_EQ(lf.LogFont()->Name(), u"Sorvane");
    EXPECT_EQ(lf.LogFont()->Size(), 36.0);
    EXPECT_EQ(lf.LogFont()->Weight(), 600);

    FakeFonts::dpi = 120;   // read at every build
    lf.LogFont()->setSize(18);
    EXPECT_EQ(record(lf.Handle()).lfHeight, -48);
    lf.setRotation(270);
    EXPECT_EQ(record(lf.Handle()).lfHeight, -30);
    EXPECT_EQ(record(lf.Handle()).lfWeight, 600);
}

TEST_F(RotatedFontTest, NoDescriptionDropsTheFontAndKeepsTheAngle)
{
    const StdFont font(u"Sorvane", 36);
    CLogFont lf;
    lf.setLogFont(&font);
    lf.setRotation(270);
    lf.setLogFont(nullptr);
    EXPECT_EQ(lf.Handle(), 0);
    EXPECT_EQ(lf.LogFont(), nullptr);
    EXPECT_TRUE(FakeFonts::live.empty());
    EXPECT_EQ(lf.Rotation(), 270.0f);
    lf.setRotation(90);   // nothing to build without a description
    EXPECT_EQ(lf.Handle(), 0);
    EXPECT_TRUE(FakeFonts::live.empty());
}

TEST_F(RotatedFontTest, AFieldThatDoesNotFitLeavesNoFont)
{
    StdFont font(u"Sorvane", 36);
    CLogFont lf;
    lf.setLogFont(&font);
    font.setSizeFixed(std::int64_t(2'000'000'000) * 10000);
    EXPECT_THROW(lf.setLogFont(&font), OverflowError);
    EXPECT_EQ(lf.Handle(), 0);
    EXPECT_TRUE(FakeFonts::live.empty());

    const StdFont good(u"Sorvane", 36);
    lf.setLogFont(&good);
    EXPECT_NE(lf.Handle(), 0);
    EXPECT_THROW(lf.setRotation(3.0e8f), OverflowError);
    EXPECT_EQ(lf.Handle(), 0);
    EXPECT_EQ(lf.Rotation(), 3.0e8f);
    EXPECT_TRUE(FakeFonts::live.empty());
}

TEST_F(RotatedFontTest, KeepsOneFontAliveAndTheDestructorDeletesIt)
{
    {
        CLogFont lf;
        StdFont font(u"Sorvane", 36);
        for (int i = 0; i < 5; ++i) {
            lf.setLogFont(&font);
            lf.setRotation(float(i * 90));
            lf.setRotation(float(i * 90));
            EXPECT_EQ(FakeFonts::live.size(), 1u);
            font.setSize(10 + i);
        }
        lf.setLogFont(nullptr);
        EXPECT_TRUE(FakeFonts::live.empty());
        lf.setLogFont(&font);
        EXPECT_EQ(FakeFonts::live.size(), 1u);
    }
    EXPECT_TRUE(FakeFonts::live.empty());
}
