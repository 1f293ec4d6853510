// What a scripted run cannot reach in reasonable time: the space count of a word of any
// length, and counters at their limit.
#include "core/codepage.h"
#include "linkedconverter.h"
#include "recordingview.h"

#include <gtest/gtest.h>

// Only the plain space refuses a word; the count stops at 32767 like the run's counters.
TEST(PracticeRun, CountSpaces)
{
    const std::pair<std::u16string, int> cases[] = {
        {u"", 0}, {u"manju", 0}, {u"ab cd", 1}, {u" a  b ", 4}, {u"a\tb", 0},
        {u"a\u3000b", 0}, {u"a\u00A0b", 0}, {std::u16string(40000, u' '), 32767},
    };
    for (const auto &[text, spaces] : cases)
        EXPECT_EQ(core::PracticeRun::CountSpaces(text), spaces) << core::toUtf8(text);
}

// The words shown, the keystrokes and the right words stop at 32767 (a run of that many
// words), instead of turning negative.
TEST(PracticeRun, CountersStopAt32767)
{
    LinkedConverter converter;
    script::RecordingView view(converter);
    view.writeFile("a.txt", "abc\r\ndef\r\n");
    view.clickStart(view.pathOf("a.txt"));
    view.practice.Types = view.practice.ATypes = view.practice.RightTypes = 32767;
    for (const char16_t c : std::u16string(u"abc"))
        view.typeChar(c);
    EXPECT_EQ(view.practice.Temp, u"def");
    EXPECT_EQ(view.practice.Types, 32767);
    EXPECT_EQ(view.practice.ATypes, 32767);
    EXPECT_EQ(view.practice.RightTypes, 32767);
}
