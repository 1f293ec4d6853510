// The rotated font's handle, the glyph panes' contextual alternates and the binding of
// the converter library.
#include "brontelbinding.h"
#include "clogfont.h"
#include "core/logfont.h"
#include "core/texts.h"
#include "desktopservices.h"
#include "glyphrun.h"
#include "wide.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

// The rotated font's own part in this edition: a record becomes a real GDI font with
// every field as the record has it, at the screen's resolution (what the handle does
// with its description and rotation is the core's CLogFont, tested there).
TEST(CLogFont, CreateFontIsTheRecordsFont)
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(win32::GdiFonts::screenDpiY(), dpi);

    core::StdFont pane(u"宋体", 36, 600, 134);
    pane.setItalic(true);
    pane.setUnderline(true);
    const core::LogFont r = core::logFontRecord(pane, 270, dpi);
    const HFONT font = win32::GdiFonts::createFont(r);
    ASSERT_NE(font, nullptr);
    LOGFONTA made{};
    ASSERT_EQ(GetObjectA(font, sizeof made, &made), int(sizeof made));
    win32::GdiFonts::deleteFont(font);
    EXPECT_EQ(made.lfHeight, r.lfHeight);
    EXPECT_EQ(made.lfWidth, r.lfWidth);
    EXPECT_EQ(made.lfEscapement, 2700);
    EXPECT_EQ(made.lfOrientation, 2700);
    EXPECT_EQ(made.lfWeight, 600);
    EXPECT_EQ(made.lfItalic, r.lfItalic);
    EXPECT_EQ(made.lfUnderline, r.lfUnderline);
    EXPECT_EQ(made.lfStrikeOut, 0);
    EXPECT_EQ(made.lfCharSet, 134);
    EXPECT_EQ(made.lfOutPrecision, r.lfOutPrecision);
    EXPECT_EQ(made.lfClipPrecision, r.lfClipPrecision);
    EXPECT_EQ(made.lfQuality, r.lfQuality);
    EXPECT_EQ(made.lfPitchAndFamily, r.lfPitchAndFamily);
    EXPECT_STREQ(made.lfFaceName, "\xCB\xCE\xCC\xE5");   // in the Chinese code page
}

// Where GDI puts the ink of a glyph of Sorvane: the box around it, its place and the
// advance; nothing when GDI has no such glyph. The font carries a context of several glyphs with stand-ins, glyphs of their
// own that draw exactly as the code's glyph, so what a shaped run draws is told by its
// ink rather than by glyph numbers (every form the font has moves or reshapes the ink).
std::vector<LONG> outlineOf(WORD glyph)
{
    static const HDC dc = [] {
        const HDC d = CreateCompatibleDC(nullptr);
        LOGFONTW lf{};
        lf.lfHeight = -48;
        wcscpy(lf.lfFaceName, L"Sorvane");
        SelectObject(d, CreateFontIndirectW(&lf));
        return d;
    }();
    GLYPHMETRICS gm{};
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    if (GetGlyphOutlineW(dc, glyph, GGO_GLYPH_INDEX | GGO_METRICS, &gm, 0, nullptr, &identity) == GDI_ERROR)
        return {};
    return {LONG(gm.gmBlackBoxX), LONG(gm.gmBlackBoxY), gm.gmptGlyphOrigin.x, gm.gmptGlyphOrigin.y, gm.gmCellIncX};
}

// Two glyphs draw alike when their ink's box, place and advance agree to a pixel (GDI
// may round a stand-in's ink a pixel apart from its code's glyph).
bool drawAlike(WORD a, WORD b)
{
    const std::vector<LONG> x = outlineOf(a), y = outlineOf(b);
    if (x.size() != y.size() || x.empty())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::abs(x[i] - y[i]) > 1)
            return false;
    }
    return true;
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
        const std::vector<WORD> glyphs = win32::glyphs::shape(t, c.codes);
        ASSERT_EQ(glyphs.size(), c.glyphs.size());
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            EXPECT_TRUE(drawAlike(glyphs[i], c.glyphs[i])) << i;
    }
    for (char mark : {'0', '1'}) {
        for (char before : {'q', 'Q', '('})
            EXPECT_NE(variant(before, mark), g(mark)) << before << mark;
    }
    // A code the font lacks: no glyphs, the pane draws plain text.
    EXPECT_TRUE(win32::glyphs::shape(t, u"a\u6C49").empty());
}

// The pieces the font draws otherwise after an e, before a final i and at the end of a
// word: changed there (at `at`), drawn as the code's own glyph where the context differs.
TEST(Glyphs, ContextualFormsOfTheFont)
{
    const auto &t = win32::glyphs::sorvane();
    const auto g = [&](char c) { return WORD(t.codeGlyphs[int(c)]); };
    struct Case
    {
        const char16_t *codes;
        std::size_t at;
        bool changed;
    };
    const Case cases[] = {
        {u"ymxqaE", 5, true},    // emeke: the final e after the bow, after an e
        {u"Mu-qaE", 5, false},   // muke: after a u the ligature's tail stays
        {u"FxQ", 2, true},       // feku: the final ku after an e
        {u"FxQ-", 2, false},     // ... not inside a word
        {u"Jo", 1, true},        // jo: the final o of a two-letter word
        {u"Jo-", 1, false},      // ... the loop where the word goes on
        {u"Ju", 1, true},        // ju
        {u"wI", 0, true},        // fi: f before the final i
        {u"wa", 0, false},       // wa
        {u"MumuQ0", 4, true},    // mumuhu: the bow after the u loop
    };
    for (const Case &c : cases) {
        const std::u16string_view codes(c.codes);
        SCOPED_TRACE(std::string(codes.begin(), codes.end()) + " at " + std::to_string(c.at));
        const std::vector<WORD> glyphs = win32::glyphs::shape(t, codes);
        ASSERT_EQ(glyphs.size(), codes.size());
        EXPECT_EQ(!drawAlike(glyphs[c.at], g(char(codes[c.at]))), c.changed);
    }
}

// The rules' contexts, on a table of stand-ins: a glyph before (or any), a glyph after
// (or any, or some glyph but not the end), and the first rule that matches decides.
TEST(Glyphs, RulesReadTheGlyphsBeforeAndAfter)
{
    using win32::glyphs::kSomeGlyph;
    unsigned short codes[128] = {};
    codes['a'] = 1, codes['b'] = 2, codes['c'] = 3;
    const win32::glyphs::CaltRule rules[] = {
        {0, 1, 5, 3},            // a before c, whatever is before it
        {2, 1, 1, kSomeGlyph},   // a after b with a glyph after it: stays a
        {2, 1, 6, 0},            // a after b, at the end
        {5, 3, 7, 0},            // c after the first rule's a: reads the glyph made before it
    };
    const unsigned short advances[8] = {};
    const win32::glyphs::Table t{codes, rules, 4, 1250, advances, 8};
    struct Case
    {
        const char16_t *codes;
        std::vector<WORD> glyphs;
    };
    const Case cases[] = {
        {u"ac", {5, 7}}, {u"bac", {2, 5, 7}}, {u"ba", {2, 6}},          {u"bab", {2, 1, 2}},
        {u"a", {1}},     {u"ab", {1, 2}},     {u"baab", {2, 1, 1, 2}}, {u"cc", {3, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.codes, c.codes + std::char_traits<char16_t>::length(c.codes)));
        EXPECT_EQ(win32::glyphs::shape(t, c.codes), c.glyphs);
    }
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
