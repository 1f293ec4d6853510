// The rotated font's record: height, escapement, precision and character set from a font
// description, a rotation and the screen's resolution.
#include "core/controls.h"
#include "core/logfont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

using namespace core;

TEST(LogFontRecord, HeightRotationAndCharacterSet)
{
    struct Case
    {
        const char *what;
        double points;
        int dpi;
        float rotation;
        int charset;
        int height, escapement, outPrecision, charsetOut;
    };
    const Case cases[] = {
        {"36pt 96dpi at 270", 36.0, 96, 270.0f, 0, -48, 2700, 7, 0},
        {"36pt 120dpi", 36.0, 120, 0.0f, 0, -60, 0, 0, 0},
        {"36pt 192dpi at 270", 36.0, 192, 270.0f, 0, -96, 2700, 7, 0},
        {"9.375pt 96dpi, a tie to even", 9.375, 96, 0.0f, 0, -12, 0, 0, 0},
        {"7.5pt 120dpi, a tie to even", 7.5, 120, 0.0f, 0, -12, 0, 0, 0},
        {"10.5pt 96dpi", 10.5, 96, 0.0f, 134, -14, 0, 0, 134},
        {"rotation 0.25", 36.0, 96, 0.25f, 0, -48, 2, 0, 0},
        {"OEM kept at 0", 36.0, 96, 0.0f, 255, -48, 0, 0, 255},
        {"OEM dropped at 270", 36.0, 96, 270.0f, 255, -48, 2700, 7, 0},
        {"359.5 rounds to a whole turn", 36.0, 96, 359.5f, 255, -48, 3595, 0, 255},
        {"360 unrotated", 36.0, 96, 360.0f, 255, -48, 3600, 0, 255},
        {"720 unrotated", 36.0, 96, 720.0f, 255, -48, 7200, 0, 255},
        {"-90 rotated", 36.0, 96, -90.0f, 255, -48, -900, 7, 0},
        {"-450 rotated", 36.0, 96, -450.0f, 255, -48, -4500, 7, 0},
        {"-0.5 rounds to 0", 36.0, 96, -0.5f, 255, -48, -5, 0, 255},
    };
    for (const Case &c : cases) {
        const LogFont lf = logFontRecord(StdFont(u"Sorvane", c.points, 400, std::int16_t(c.charset)), c.rotation, c.dpi);
        EXPECT_EQ(lf.lfHeight, c.height) << c.what;
        EXPECT_EQ(lf.lfEscapement, c.escapement) << c.what;
        EXPECT_EQ(lf.lfOrientation, c.escapement) << c.what;
        EXPECT_EQ(lf.lfOutPrecision, c.outPrecision) << c.what;
        EXPECT_EQ(lf.lfCharSet, c.charsetOut) << c.what;
    }
}

TEST(LogFontRecord, FixedFieldsAndFlags)
{
    StdFont font(u"Sorvane", 36, 600, 0);
    font.setItalic(true);
    font.setStrikethrough(true);
    const LogFont lf = logFontRecord(font, 270, 96);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfWeight, 600);
    EXPECT_EQ(lf.lfItalic, 255);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfStrikeOut, 255);
    EXPECT_EQ(lf.lfClipPrecision, 0);
    EXPECT_EQ(lf.lfQuality, 2);
    EXPECT_EQ(lf.lfPitchAndFamily, 0);
    EXPECT_STREQ(lf.lfFaceName, "Sorvane");

    font.setWeight(-1);   // sign-extended, not masked
    EXPECT_EQ(logFontRecord(font, 0, 96).lfWeight, -1);
}

TEST(LogFontRecord, FaceNameInTheCodePage)
{
    EXPECT_STREQ(logFontRecord(StdFont(u"宋体", 9, 400, 134), 0, 96).lfFaceName, "\xCB\xCE\xCC\xE5");
    // A name too long for the field is cut between characters, leaving room for the NUL.
    const LogFont cut = logFontRecord(StdFont(std::u16string(20, u'宋'), 9, 400, 134), 0, 96);
    EXPECT_EQ(std::strlen(cut.lfFaceName), 30u);
}

TEST(LogFontRecord, FieldsThatDoNotFit)
{
    struct Case
    {
        const char *what;
        std::int64_t sizeFixed;
        float rotation;
        int charset;
    };
    const Case cases[] = {
        {"height past 32 bits", std::int64_t(2'000'000'000) * 10000, 0.0f, 0},
        {"size x dpi past 64 bits", INT64_MAX, 0.0f, 0},
        {"escapement past 32 bits", 360000, 3.0e8f, 0},
        {"character set 256", 360000, 0.0f, 256},
        {"character set -1", 360000, 0.0f, -1},
    };
    for (const Case &c : cases) {
        StdFont font(u"Sorvane", 0, 400, std::int16_t(c.charset));
        font.setSizeFixed(c.sizeFixed);
        EXPECT_THROW(logFontRecord(font, c.rotation, 96), OverflowError) << c.what;
    }
}

// Every font of both windows, at the resolutions the editions are tested at: the em
// height in pixels, the same one the Win32 window rounded half away from zero and, at 96
// dots per inch, the whole number the page and the Qt window used unrounded.
TEST(EmPixels, EveryWindowFontComesOutAsEveryEditionSizedIt)
{
    using namespace core::layout;
    const struct
    {
        const Font *font;
        int at96, at120, at192;
    } fonts[] = {
        {&kWindowFont, 19, 24, 38},      // 14.25 pt
        {&kPaneFont, 48, 60, 96},        // 36
        {&kInputFont, 24, 30, 48},       // 18
        {&kStatusFont, 14, 18, 28},      // 10.5, a tie at 120 dpi (17.5)
        {&kBlockFont, 29, 36, 58},       // 21.75
        {&kHintFont, 24, 30, 48},        // 18
        {&kDescriptionFont, 13, 16, 26}, // 9.75
        {&kDialogFont, 12, 15, 24},      // 9
    };
    for (const auto &f : fonts) {
        const double points = f.font->points;
        EXPECT_EQ(emPixels(*f.font, 96), f.at96) << points;
        EXPECT_EQ(emPixels(*f.font, 120), f.at120) << points;
        EXPECT_EQ(emPixels(*f.font, 192), f.at192) << points;
        EXPECT_EQ(double(f.at96), points * 96 / 72) << points;
        for (int dpi : {96, 120, 192})
            EXPECT_EQ(emPixels(*f.font, dpi), std::lround(points * dpi / 72)) << points << " pt at " << dpi;
    }
    // Every control's font is one of them.
    for (const Control &c : kMainControls) {
        if (c.font) {
            EXPECT_TRUE(std::any_of(std::begin(fonts), std::end(fonts), [&](const auto &f) { return f.font == c.font; }))
                << c.name;
        }
    }
    for (const Control &c : kAboutControls) {
        if (c.font) {
            EXPECT_TRUE(std::any_of(std::begin(fonts), std::end(fonts), [&](const auto &f) { return f.font == c.font; }))
                << c.name;
        }
    }
}

TEST(EmPixels, TiesGoToTheEvenPixel)
{
    EXPECT_EQ(emPixels(StdFont(u"x", 9.375), 96), 12);    // 12.5
    EXPECT_EQ(emPixels(StdFont(u"x", 10.125), 96), 14);   // 13.5
    EXPECT_EQ(emPixels(StdFont(u"x", 14.25), 144), 28);   // 28.5
    EXPECT_EQ(emPixels(StdFont(u"x", -9.375), 96), -12);
    EXPECT_EQ(emPixels(StdFont(u"x", 9.3751), 96), 13);
}

TEST(StdFontProperties, BoldIsAViewOfTheWeight)
{
    StdFont font(u"Sorvane", 36, 600, 0);
    EXPECT_TRUE(font.Bold());
    font.setBold(true);
    EXPECT_EQ(font.Weight(), 700);
    font.setBold(false);
    EXPECT_EQ(font.Weight(), 400);
    EXPECT_EQ(StdFont(u"x", 9.375).SizeFixed(), 93750);
}
