// The rotated font's record, the glyph panes' contextual alternates and the binding of
// the converter library.
#include "brontelbinding.h"
#include "clogfont.h"
#include "core/texts.h"
#include "desktopservices.h"
#include "glyphrun.h"
#include "wide.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

using win32::CLogFont;
using win32::StdFont;

StdFont font(const char16_t *name, double points, std::int16_t charset = 0)
{
    StdFont f;
    f.Name = name;
    f.Size = StdFont::points(points);
    f.Charset = charset;
    return f;
}

struct RecordCase
{
    double points;
    float rotation;
    int dpi;
    std::int16_t charset;
    LONG height, escapement;
    BYTE outPrecision, charsetOut;
};

// Heights and escapements round to the nearest integer, ties to the even one; the
// character set and the precision follow whether the text is turned.
TEST(CLogFont, RecordFromDescriptionRotationAndResolution)
{
    const RecordCase cases[] = {
        {36, 270, 96, 0, -48, 2700, OUT_TT_ONLY_PRECIS, 0},
        {36, 270, 192, 0, -96, 2700, OUT_TT_ONLY_PRECIS, 0},
        {36, 270, 120, 0, -60, 2700, OUT_TT_ONLY_PRECIS, 0},
        {9.375, 0, 96, 0, -12, 0, OUT_DEFAULT_PRECIS, 0},     // -12.5
        {7.5, 0, 120, 0, -12, 0, OUT_DEFAULT_PRECIS, 0},      // -12.5
        {12, 0.25f, 96, 0, -16, 2, OUT_DEFAULT_PRECIS, 0},    // 2.5 tenths
        {12, 359.5f, 96, 255, -16, 3595, OUT_DEFAULT_PRECIS, 255},  // counts as 360: unturned
        {12, 720, 96, 255, -16, 7200, OUT_DEFAULT_PRECIS, 255},
        {12, -90, 96, 255, -16, -900, OUT_TT_ONLY_PRECIS, 0},
        {12, 270, 96, 255, -16, 2700, OUT_TT_ONLY_PRECIS, 0},
    };
    for (const RecordCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " pt at " << c.rotation << " degrees, " << c.dpi << " dpi");
        const LOGFONTA lf = CLogFont::record(font(u"Sorvane", c.points, c.charset), c.rotation, c.dpi);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfEscapement, c.escapement);
        EXPECT_EQ(lf.lfOrientation, c.escapement);
        EXPECT_EQ(lf.lfOutPrecision, c.outPrecision);
        EXPECT_EQ(lf.lfCharSet, c.charsetOut);
        EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
        EXPECT_STREQ(lf.lfFaceName, "Sorvane");
    }
    EXPECT_THROW(CLogFont::record(font(u"x", 1e12), 0, 96), std::overflow_error);
    EXPECT_THROW(CLogFont::record(font(u"x", 12, 256), 0, 96), std::overflow_error);
    // The face name crosses in the Chinese code page.
    EXPECT_STREQ(CLogFont::record(font(u"宋体", 12), 0, 96).lfFaceName, "\xCB\xCE\xCC\xE5");
    // A name too long for GDI's 32 bytes with the NUL loses whole characters at its end.
    std::string fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen += "\xCB\xCE";
    EXPECT_EQ(CLogFont::record(font(u"宋宋宋宋宋宋宋宋宋宋宋宋宋宋宋宋宋", 12), 0, 96).lfFaceName, fifteen);
}

// The handle is a real GDI font of that record, rebuilt only when something changes.
TEST(CLogFont, HandleFollowsDescriptionAndRotation)
{
    CLogFont f;
    f.setRotation(270);
    EXPECT_EQ(f.Handle(), nullptr);   // no description yet: only the angle is kept
    const StdFont pane = font(u"Sorvane", 36);
    f.setLogFont(&pane);
    ASSERT_NE(f.Handle(), nullptr);
    LOGFONTA made{};
    ASSERT_EQ(GetObjectA(f.Handle(), sizeof made, &made), int(sizeof made));
    EXPECT_EQ(made.lfEscapement, 2700);
    EXPECT_EQ(made.lfOrientation, 2700);
    EXPECT_STREQ(made.lfFaceName, "Sorvane");
    const HFONT before = f.Handle();
    f.setRotation(270);
    EXPECT_EQ(f.Handle(), before);
    f.logFont()->Size = StdFont::points(72);   // the copy changes, the font waits for a rebuild
    EXPECT_EQ(f.Handle(), before);
    f.setLogFont(nullptr);
    EXPECT_EQ(f.Handle(), nullptr);
    EXPECT_EQ(f.rotation(), 270.0f);
}

// The marks take their variants after the pieces the font names, and only there.
TEST(Glyphs, ContextualAlternatesOfTheFont)
{
    const auto &t = win32::glyphs::sorvane();
    const auto g = [&](char c) { return WORD(t.codeGlyphs[int(c)]); };
    ASSERT_GE(t.ruleCount, 4u);
    const auto variant = [&](char before, char mark) {
        for (std::size_t i = 0; i < t.ruleCount; ++i) {
            if (t.rules[i].before == g(before) && t.rules[i].glyph == g(mark))
                return t.rules[i].variant;
        }
        return WORD(0);
    };
    struct Case
    {
        const char16_t *codes;
        std::vector<WORD> glyphs;
    };
    const Case cases[] = {
        {u"q1i", {g('q'), variant('q', '1'), g('i')}},   // gi: the dot on the bow
        {u"Q1", {g('Q'), variant('Q', '1')}},            // gu
        {u"Q0", {g('Q'), variant('Q', '0')}},            // hu: the ring beside the loop
        {u"(1a", {g('('), variant('(', '1'), g('a')}},   // g'a
        {u"q0a", {g('q'), g('0'), g('a')}},              // he: the default ring
        {u"ba1", {g('b'), g('a'), g('1')}},              // be: the default dot
        {u"1q", {g('1'), g('q')}},                       // a mark first has nothing before it
        {u"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.codes, c.codes + std::char_traits<char16_t>::length(c.codes)));
        EXPECT_EQ(win32::glyphs::shape(t, c.codes), c.glyphs);
    }
    for (char mark : {'0', '1'}) {
        for (char before : {'q', 'Q', '('})
            EXPECT_NE(variant(before, mark), g(mark)) << before << mark;
    }
    // A code the font lacks: no glyphs, the pane draws plain text.
    EXPECT_TRUE(win32::glyphs::shape(t, u"a\u6C49").empty());
}

// Glyphs sit at the font's own positions rounded once: a word of many glyphs whose
// advances are just under 1.5 pixels is as long as their sum, not as the sum of the
// advances rounded one by one.
TEST(Glyphs, SpacingRoundsThePenNotEachAdvance)
{
    const unsigned short advances[] = {0, 39, 400};   // 1.4976 and 15.36 pixels at 48
    const win32::glyphs::Table t{nullptr, nullptr, 0, 1250, advances, 3};
    EXPECT_EQ(win32::glyphs::spacing(t, {1, 1, 1, 1}, 48), (std::vector<INT>{1, 2, 1, 2}));
    EXPECT_EQ(win32::glyphs::spacing(t, {2, 1, 2}, 48), (std::vector<INT>{15, 2, 15}));
    EXPECT_EQ(win32::glyphs::spacing(t, {2, 2}, 96), (std::vector<INT>{31, 30}));
}

// The font the program draws with is the font the table was written from.
TEST(Glyphs, TableMatchesTheFontBesideTheProgram)
{
    HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTW lf{};
    lf.lfHeight = -48;
    wcscpy(lf.lfFaceName, L"Sorvane");
    HFONT f = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, f);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    EXPECT_STREQ(face, L"Sorvane");
    EXPECT_TRUE(win32::glyphs::fontMatches(win32::glyphs::sorvane(), dc));
    SelectObject(dc, old);
    DeleteObject(f);
    DeleteDC(dc);
}

// Brontel.dll is taken from the folder given, and only from there; what is wrong with
// it is said in Chinese, once.
TEST(BrontelBinding, BindsByFullPathAndSaysWhatIsWrong)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring root = std::wstring(temp) + L"tarnwick-binding-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring missing = root + L"-missing", text = root + L"-text", noExport = root + L"-noexport";
    for (const std::wstring &folder : {missing, text, noExport})
        CreateDirectoryW(folder.c_str(), nullptr);
    std::ofstream(std::filesystem::path(text + L"\\Brontel.dll")) << "not a library";
    // A Windows program without fQuorrin, under the library's name.
    CopyFileW((win32::programFolder() + L"\\tarnwick_probe.exe").c_str(), (noExport + L"\\Brontel.dll").c_str(), FALSE);

    struct Case
    {
        std::wstring folder;
        std::u16string failure;   // the message's start
        bool converts;
    };
    const std::u16string path = u"\\Brontel.dll";
    const Case cases[] = {
        {missing, core::libraryMissingMessage(win32::u16(missing) + path), false},
        {text, u"无法加载满文转换库文件：\n" + win32::u16(text) + path + u"\n", false},
        {noExport, core::libraryWithoutExportMessage(win32::u16(noExport) + path), false},
        {win32::programFolder(), u"", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.folder.begin(), c.folder.end()));
        win32::BrontelBinding binding(c.folder);
        std::int32_t words = 0;
        const char *glyphs = binding.fQuorrin("manju bithe", &words);
        EXPECT_EQ(glyphs != nullptr, c.converts);
        if (c.converts) {
            EXPECT_STREQ(glyphs, "MaajU bioaq0aE");
            EXPECT_EQ(words, 2);
        }
        const std::u16string failure = binding.takeFailure();
        EXPECT_EQ(failure.substr(0, c.failure.size()), c.failure);
        EXPECT_EQ(failure.empty(), c.failure.empty());
        EXPECT_TRUE(binding.takeFailure().empty());   // said once
        EXPECT_EQ(binding.fQuorrin("a", &words) != nullptr, c.converts);
    }
}

} // namespace
