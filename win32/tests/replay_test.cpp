// The run core's scripted runs (core/tests/runs), replayed against the Windows main
// window through window messages; the Open File dialog and the About window as a
// learner meets them.
#include "core/texts.h"
#include "frmabout.h"
#include "script.h"
#include "wide.h"
#include "win32driver.h"

#include <gtest/gtest.h>

#include <imm.h>

#include <filesystem>

namespace {

std::vector<std::string> runFiles() { return script::listRuns(RUNS_DIR); }

// A fresh folder of practice files for each driver.
std::wstring freshFolder()
{
    static int n = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + L"tarnwick-runs-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++n);
}

std::string testName(const testing::TestParamInfo<std::string> &info) { return script::runName(info.param); }

class ScriptedRunOnWindows : public testing::TestWithParam<std::string>
{
};

TEST_P(ScriptedRunOnWindows, GoesAsWritten)
{
    win32test::Win32Driver driver(freshFolder());
    const script::Script s = script::load(GetParam());
    ASSERT_FALSE(s.steps.empty());
    for (const std::string &failure : script::replay(s, driver))
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Runs, ScriptedRunOnWindows, testing::ValuesIn(runFiles()), testName);

TEST(ScriptedRunsOnWindows, ThereAreScripts) { EXPECT_GE(runFiles().size(), 10u); }

// The start button opens the system's dialog in the program's folder, listing its
// practice files under the one filter, with txt as the default extension.
TEST(OpenFileDialog, OpensInTheProgramFolderWithThePracticeFilter)
{
    win32test::Win32Driver driver(freshFolder());
    driver.writeFile("b.txt", "abc\r\n");
    driver.writeFile("a.txt", "manju\r\n");
    driver.writeFile("notes.doc", "x");
    driver.clickStart(u"");
    driver.clickStart(driver.pathOf("b"));   // the default extension: b.txt
    EXPECT_EQ(driver.state().caption(core::Caption::lblianxi), u"abc");
    driver.clickStart(driver.pathOf("a.txt"));
    ASSERT_EQ(driver.dialogsSeen().size(), 3u);
    for (const win32test::DialogSeen &seen : driver.dialogsSeen()) {
        EXPECT_EQ(std::filesystem::path(seen.folder), std::filesystem::path(win32::wide(driver.programFolder())));
        EXPECT_EQ(seen.filter, L"练习文件(*.txt)");
        EXPECT_EQ(seen.files, (std::vector<std::wstring>{L"a.txt", L"b.txt"}));
    }
    EXPECT_EQ(driver.state().caption(core::Caption::lblianxi), u"manju");
    EXPECT_EQ(driver.state().picture1, driver.glyphsOf(u"manju"));
    EXPECT_TRUE(driver.takeMessages().empty());
}

// Letters reach the box as typed: it has no input method. (The keys the run keeps from
// the box, the arrows and Esc, are the scripted run 19-keys-kept-from-the-box.)
TEST(InputBox, HasNoInputMethod)
{
    win32test::Win32Driver driver(freshFolder());
    EXPECT_EQ(ImmGetContext(driver.form().control(core::layout::Row::txtInput)), nullptr);
}

// Whether a key's character is swallowed is decided by that key: a letter pressed while
// a swallowed arrow is still held down is typed.
TEST(InputBox, ALetterWhileAnArrowIsHeldIsTyped)
{
    win32test::Win32Driver driver(freshFolder());
    driver.writeFile("a.txt", "manju\r\n");
    driver.clickStart(driver.pathOf("a.txt"));
    driver.typeChar(u'm');
    HWND input = driver.form().control(core::layout::Row::txtInput);
    for (UINT arrow : {VK_LEFT, VK_DOWN}) {
        const LPARAM scan = LPARAM(MapVirtualKeyW(arrow, MAPVK_VK_TO_VSC)) << 16;
        PostMessageW(input, WM_KEYDOWN, arrow, 1 | scan);   // held: no key up yet
        win32test::Win32Driver::pump();
        driver.typeChar(arrow == VK_LEFT ? u'a' : u'n');
        PostMessageW(input, WM_KEYUP, arrow, 1 | scan | (LPARAM(1) << 30) | (LPARAM(1) << 31));
        win32test::Win32Driver::pump();
    }
    EXPECT_EQ(driver.state().input, u"man");
}

// Without its converter library the program says why in a message box with the critical
// icon, once, and the run goes on without script.
TEST(ConverterLibrary, AMissingLibraryIsReportedOnceAndTheRunGoesOn)
{
    const std::wstring empty = freshFolder();
    CreateDirectoryW(empty.c_str(), nullptr);
    win32test::Win32Driver driver(freshFolder(), empty);
    driver.writeFile("a.txt", "ab\r\ncd\r\n");
    driver.clickStart(driver.pathOf("a.txt"));
    driver.typeChar(u'a');
    const std::vector<script::Message> messages = driver.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, core::libraryMissingMessage(win32::u16(empty) + u"\\Brontel.dll"));
    EXPECT_EQ(messages[0].icon, core::MessageIcon::Critical);
    EXPECT_EQ(driver.state().picture1, u"");
    EXPECT_EQ(driver.state().blocks[0], core::blockcolour::kRight);
}

// Each label, letter block and the input box shows the font the core's table gives it
// (the window's font where it gives none), at the screen's resolution.
TEST(MainWindow, EachControlShowsItsTablesFont)
{
    namespace layout = core::layout;
    win32test::Win32Driver driver(freshFolder());
    const win32::Screen screen = win32::Screen::primary();
    const auto logFont = [](HFONT font) {
        LOGFONTW lf{};
        GetObjectW(font, sizeof lf, &lf);
        return lf;
    };
    int checked = 0;
    for (std::size_t i = 0; i < layout::kMainControls.size(); ++i) {
        const layout::Control &c = layout::kMainControls[i];
        if (c.kind != layout::Kind::Label && c.kind != layout::Kind::Block && c.kind != layout::Kind::TextBox)
            continue;
        HWND hwnd = driver.form().control(layout::Row(i));
        const auto shown = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
        ASSERT_TRUE(shown) << c.name;
        HFONT expected = screen.createFont(c.font ? *c.font : layout::kWindowFont);
        const LOGFONTW want = logFont(expected), got = logFont(shown);
        DeleteObject(expected);
        EXPECT_EQ(got.lfHeight, want.lfHeight) << c.name;
        EXPECT_EQ(std::wstring(got.lfFaceName), std::wstring(want.lfFaceName)) << c.name;
        EXPECT_EQ(got.lfCharSet, want.lfCharSet) << c.name;
        ++checked;
    }
    EXPECT_GE(checked, 13);   // the 12 blocks and the input box at least, besides the labels
}

// The About window: modal over the main window with its texts, closed by 好 as the
// default button (Enter) and as the cancel button (Esc); built afresh each time.
TEST(AboutWindow, IsModalAndClosesWithItsButton)
{
    win32test::Win32Driver driver(freshFolder());
    struct Seen
    {
        bool mainEnabled;
        std::wstring caption, ok, help, focus;
    };
    std::vector<Seen> seen;
    UINT closeKey = VK_RETURN;
    HWND last = nullptr;
    driver.onOtherDialog = [&](HWND dialog) {
        if (dialog == last)
            return;   // asked to close already
        last = dialog;
        HWND focus = GetFocus();
        seen.push_back({IsWindowEnabled(GetWindow(dialog, GW_OWNER)) != FALSE, win32::windowText(dialog),
                        win32::windowText(GetDlgItem(dialog, IDOK)),
                        win32::windowText(GetDlgItem(dialog, win32::frmAbout::controlId(core::layout::AboutRow::Label1))),
                        focus ? win32::windowText(focus) : L""});
        PostMessageW(focus, WM_KEYDOWN, closeKey, 0);
    };
    driver.click(driver.form().control(core::layout::Row::ImgAbout));
    ASSERT_EQ(seen.size(), 1u);
    closeKey = VK_ESCAPE;
    driver.click(driver.form().control(core::layout::Row::ImgAbout));
    ASSERT_EQ(seen.size(), 2u);
    for (const Seen &s : seen) {
        EXPECT_FALSE(s.mainEnabled);
        EXPECT_EQ(s.caption, L"About Pelquin");
        EXPECT_EQ(s.ok, L"好");
        EXPECT_EQ(s.focus, L"好");
        EXPECT_EQ(s.help.rfind(L"使用帮助：", 0), 0u);
        EXPECT_TRUE(s.help.ends_with(L"按ENTER键强行跳过。按PageDown键可随时跳过当前单词。"));
    }
    EXPECT_TRUE(IsWindowEnabled(driver.form().hwnd()));
}

} // namespace
