// What a practice run shows.
//
// The run (practicerun.h) decides everything; an edition (the Qt window, the Win32
// window, the web page) implements View with its own controls (and services.h with its
// own clock, files and converter). Each View call maps onto one plain control call: none of
// them may call back into the run, except requestFile (below), which may answer through
// PracticeRun::fileChosen before it returns. Text is UTF-16 throughout.
#ifndef TARNWICK_CORE_VIEW_H
#define TARNWICK_CORE_VIEW_H

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The controls the run speaks of, each named as its row of the main window's table
// (controls.h maps every one to its row). Each list below makes its enum here and its
// rows there.
#define TARNWICK_ENUMERATOR(name) name,
// Labels whose caption the run sets. lblianxi holds the target word off-screen, Label1
// is the hint, Label2 the hidden holder of the last glyph code string.
#define TARNWICK_CAPTIONS(X) X(lbtime) X(lbshudu) X(lbZql) X(Label1) X(lblianxi) X(Label2)
enum class Caption { TARNWICK_CAPTIONS(TARNWICK_ENUMERATOR) };
// The glyph panes: Picture1 the target word, Picture2 the typed text.
#define TARNWICK_PANES(X) X(Picture1) X(Picture2)
enum class Pane { TARNWICK_PANES(TARNWICK_ENUMERATOR) };
// Image1 the check mark, Image2 the cross.
#define TARNWICK_MARKS(X) X(Image1) X(Image2)
enum class Mark { TARNWICK_MARKS(TARNWICK_ENUMERATOR) };

// Timer1's interval: the clock and the speed are shown once a second.
inline constexpr int kTimer1IntervalMs = 1000;
enum class MessageIcon { None, Exclamation, Critical };
// The icons' names, as scripts and the page write them.
inline constexpr std::string_view kIconNames[] = {"none", "exclamation", "critical"};
constexpr std::string_view iconName(MessageIcon icon) { return kIconNames[std::size_t(icon)]; }

// Colours of the letter blocks lb1..lb12, 0x00BBGGRR.
namespace blockcolour {
inline constexpr std::uint32_t kNeutral = 0xFFFFFF;  // white
inline constexpr std::uint32_t kRight = 0x00C000;    // green
inline constexpr std::uint32_t kWrong = 0x0000FF;    // red
} // namespace blockcolour

// The Open File dialog of starting a run.
struct OpenFileRequest
{
    std::u16string initialFolder;                 // the program's folder
    std::u16string defaultExtension = u"*.txt";
    std::u16string filter = u"练习文件(*.txt)|*.txt";  // "description|pattern"
};

class View
{
public:
    virtual ~View() = default;

    virtual void setCaption(Caption label, const std::u16string &text) = 0;
    // Label1 (the hint) and lblianxi are shown and hidden; the others always show.
    virtual void setLabelVisible(Caption label, bool visible) = 0;
    // Block p (1..12) takes colour `bgr`.
    virtual void setBlockColour(int p, std::uint32_t bgr) = 0;
    virtual void setMarkVisible(Mark mark, bool visible) = 0;
    // Clears the pane and draws `glyphs` (a glyph code string, possibly empty) with the
    // display font turned by layout::kScriptTurnDegrees, the pen at layout::kScriptX, kScriptY.
    virtual void drawScript(Pane pane, const std::u16string &glyphs) = 0;

    // The input box. Setting its text is no typing: the edition must not report it back
    // as a change.
    virtual void setInputText(const std::u16string &text) = 0;
    virtual void setInputEnabled(bool enabled) = 0;
    virtual void focusInput() = 0;

    // Timer1: started (again from now) with kTimer1IntervalMs, or stopped. Each tick
    // calls PracticeRun::Timer1_Timer.
    virtual void setTimer1(bool running) = 0;
    // The catch-up of an early tick: one call of PracticeRun::clockCatchUp after `ms`
    // milliseconds; 0 cancels a pending one.
    virtual void setCatchUp(int ms) = 0;

    // A message box with an OK button and the caption "Velmora". Nothing in the run
    // waits for its answer.
    virtual void showMessage(const std::u16string &text, MessageIcon icon) = 0;
    // Shows the Open File dialog. The edition answers with PracticeRun::fileChosen,
    // before this call returns (a modal dialog) or later (a page's dialog). Either way
    // the run asks it as the last step of a start (PracticeRun::ImgStart_Click), with
    // nothing of its own left to do after it, and does all the start's work in
    // fileChosen; a run that calls it must keep it so.
    virtual void requestFile(const OpenFileRequest &request) = 0;
};

} // namespace core

#endif
