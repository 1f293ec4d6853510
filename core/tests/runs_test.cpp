// Every scripted run of runs/, replayed against the core with a recording view, and the
// order of the calls a view gets.
#include "core/codepage.h"
#include "linkedconverter.h"
#include "recordingview.h"
#include "replay.h"
#include "script.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::vector<std::string> runFiles()
{
    return script::listRuns((std::filesystem::path(CORE_TEST_DATA) / "runs").string());
}

std::string testName(const testing::TestParamInfo<std::string> &info) { return script::runName(info.param); }

} // namespace

class ScriptedRun : public testing::TestWithParam<std::string>
{
};

TEST_P(ScriptedRun, GoesAsWritten)
{
    LinkedConverter converter;
    script::RecordingView view(converter);
    const script::Script s = script::load(GetParam());
    ASSERT_FALSE(s.steps.empty());
    for (const std::string &failure : script::replay(s, view))
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(Runs, ScriptedRun, testing::ValuesIn(runFiles()), testName);

TEST(ScriptedRuns, ThereAreScripts) { EXPECT_GE(runFiles().size(), 10u); }

// A script that expects what did not happen fails, with the line that said so.
TEST(ScriptedRuns, ReplayReportsWhatDiffers)
{
    LinkedConverter converter;
    script::RecordingView view(converter);
    const script::Script s = script::parse("wrong.run",
                                           "file a.txt \"abc\\r\\n\"\n"
                                           "start a.txt\n"
                                           "type \"x\"\n"
                                           "expect blocks \"+...........\"\n"
                                           "expect marks check\n"
                                           "expect lbtime \" 0:00:01\"\n"
                                           "type \"bc\"\n");
    const std::vector<std::string> failures = script::replay(s, view);
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0], "wrong.run:4: blocks are \"x...........\", expected \"+...........\"");
    EXPECT_EQ(failures[1], "wrong.run:5: marks are cross, expected check");
    EXPECT_EQ(failures[2], "wrong.run:6: lbtime is \"0:00:00\", expected \" 0:00:01\"");
    EXPECT_EQ(failures[3].rfind("wrong.run: end: message box never checked: none", 0), 0u) << failures[3];
}

// Each view call is a plain control call, and the ones a desktop toolkit nests inside
// others come in their place: the hint follows the word holder at once.
TEST(ScriptedRuns, PresentingAWordCallsTheViewInOrder)
{
    LinkedConverter converter;
    script::RecordingView view(converter);
    view.writeFile("a.txt", "ab\r\n");
    view.clickStart(view.pathOf("a.txt"));
    std::int32_t count = 0;
    const std::string glyphs = core::toUtf8(core::convertText(converter, u"ab", count).value());
    const std::vector<std::string> tail(view.calls.end() - 5, view.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "setBlockColour 12 16777215",
                        "setCaption lblianxi ab",
                        "setCaption Label1 ab",
                        "setCaption Label2 " + glyphs,
                        "drawScript Picture1 " + glyphs,
                    }));
}

// Ctrl+O alone starts a run, as a click on 开始练习 does, and is kept from the control
// with the focus; every other key and shift state is left to it.
TEST(ScriptedRuns, OnlyCtrlOStartsARun)
{
    using namespace core::shiftmask;
    struct Case { int key, shift; bool starts; };
    const Case cases[] = {
        {core::key::kO, kCtrl, true},
        {core::key::kO, 0, false},
        {core::key::kO, kShift, false},
        {core::key::kO, kCtrl | kShift, false},
        {core::key::kO, kCtrl | kAlt, false},   // AltGr
        {'P', kCtrl, false},
        {core::key::kReturn, kCtrl, false},
        {core::key::kNext, kCtrl, false},
    };
    for (const Case &c : cases) {
        LinkedConverter converter;
        script::RecordingView view(converter);
        int code = c.key;
        view.practice.Form_KeyDown(code, c.shift);
        EXPECT_EQ(view.requests.size(), c.starts ? 1u : 0u) << c.key << " shift " << c.shift;
        EXPECT_EQ(code, c.starts ? 0 : c.key) << c.key << " shift " << c.shift;
    }
}
