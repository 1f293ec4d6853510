// Replays a scripted run against one edition, through its Driver.
#ifndef TARNWICK_CORE_TESTING_REPLAY_H
#define TARNWICK_CORE_TESTING_REPLAY_H

#include "core/controls.h"
#include "core/practicerun.h"
#include "script.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace script {

// What the view shows at one moment, read from the edition's own controls.
struct ViewState
{
    // Every caption the run sets, by core::Caption.
    std::array<std::u16string, std::size(core::layout::kCaptionRows)> captions;
    std::u16string &caption(core::Caption c) { return captions[std::size_t(c)]; }
    const std::u16string &caption(core::Caption c) const { return captions[std::size_t(c)]; }
    bool label1Visible = false;
    std::array<std::uint32_t, 12> blocks{};   // 0x00BBGGRR
    bool check = false, cross = false;        // Image1, Image2 shown
    std::u16string picture1, picture2;        // glyph code string each pane shows
    std::u16string input;
    bool inputEnabled = false;
    bool timer1 = false;                      // Timer1 running
    int catchUpMs = 0;                        // pending catch-up, 0 = none
};

struct Message
{
    std::u16string text;
    core::MessageIcon icon;
};

// One edition as a script sees it. Times are seconds since midnight.
class Driver
{
public:
    virtual ~Driver() = default;
    // The full path of a file called `name` in the edition's folder of practice files,
    // in the edition's own spelling (as its Open File dialog would answer).
    virtual std::u16string pathOf(const std::string &name) = 0;
    // Writes a practice file there.
    virtual void writeFile(const std::string &name, const std::string &bytes) = 0;
    virtual void setClock(float secondsSinceMidnight) = 0;
    // Clicks ImgStart; the Open File dialog answers `path`, or is cancelled when empty.
    virtual void clickStart(const std::u16string &path) = 0;
    // Presses Ctrl+O wherever the keyboard focus is in the main window (the input box
    // during a run, the window itself before it); the Open File dialog answers `path`,
    // or is cancelled when empty.
    virtual void pressOpenKey(const std::u16string &path) = 0;
    // Types one character into txtInput, as a key press.
    virtual void typeChar(char16_t c) = 0;
    // Presses a key (core::key codes) in txtInput.
    virtual void pressKey(int keyCode) = 0;
    // Timer1 ticks; the pending catch-up comes due.
    virtual void fireTimer1() = 0;
    virtual void fireCatchUp() = 0;
    virtual ViewState state() = 0;
    // The message boxes shown since the last call, oldest first.
    virtual std::vector<Message> takeMessages() = 0;
    // The run behind the view, for its practice variables.
    virtual const core::PracticeRun &run() = 0;
    // The glyph code string of romanized `word`, as the edition's converter gives it.
    virtual std::u16string glyphsOf(const std::u16string &word) = 0;
};

// The clock of a script starts here: "at T" sets it to kClockBase + T.
inline constexpr float kClockBase = 36000.0f;   // 10:00:00

// Replays `s`; returns the failures ("name:line: what"), empty when the run went as
// written. Messages left unchecked at the end fail too.
std::vector<std::string> replay(const Script &s, Driver &driver);

std::u16string utf16(const std::string &utf8);
std::string utf8(const std::u16string &text);

} // namespace script

#endif
