// A practice run: the practice variables and every operation on them.
//
// An edition forwards its control events here (the click on ImgStart, the change and
// the key down of txtInput, the ticks of Timer1) and shows what the run tells its View.
// Operations that are nested in the desktop toolkit (setting lblianxi's caption updates
// the hint, emptying txtInput runs its change handler) are ordinary steps here.
#ifndef TARNWICK_CORE_PRACTICERUN_H
#define TARNWICK_CORE_PRACTICERUN_H

#include "core/keys.h"
#include "core/practicefile.h"
#include "core/services.h"
#include "core/view.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace core {

class PracticeRun
{
public:
    PracticeRun(View &view, Services &services);
    ~PracticeRun();
    PracticeRun(const PracticeRun &) = delete;
    PracticeRun &operator=(const PracticeRun &) = delete;

    // ---- Events of the window ----
    // The window's load handling: the start values of the practice variables.
    void Form_Load();
    // Click on ImgStart: asks the view for a file (requestFile).
    void ImgStart_Click();
    // A key went down anywhere in the main window, before the control with the focus
    // (if any) sees it. Ctrl+O does what a click on ImgStart does, also before the first
    // run, while the input box is disabled; it is swallowed (keyCode set to 0). Every
    // other key is left to the control.
    void Form_KeyDown(int &keyCode, int shift);
    // The key that starts a run: Ctrl+O, with neither Shift nor Alt (AltGr is Ctrl+Alt).
    static bool isStartKey(int keyCode, int shift);
    // The Open File dialog's answer: the chosen file's full path, or empty for a cancel
    // (which starts the last run's file again). Only a file that opens resets the run and
    // starts it; a refused or unopenable one is reported and leaves the run as it was.
    void fileChosen(const std::u16string &path);
    // txtInput's text changed (by the learner; `text` is its new text).
    void txtInput_Change(const std::u16string &text);
    // A key went down in txtInput, whose text is still `text`. Setting keyCode to 0
    // swallows the key: the box must not act on it.
    void txtInput_KeyDown(int &keyCode, int shift, const std::u16string &text);
    // Timer1 ticked; the catch-up of an early tick is due.
    void Timer1_Timer();
    void clockCatchUp();

    // Presents the next word, or finishes the run at the end of the file.
    void Lianxi();

    // True while a practice file is open for reading.
    bool isPracticeFileOpen() const { return m_file != nullptr; }

    // ---- Practice variables ----
    std::u16string Fname;      // path of the practice file
    std::u16string Temp;       // the current target word
    std::int16_t Jishu = 0;    // characters in txtInput as last counted
    std::u16string oldInput;   // txtInput as last accepted
    float Times = 0;           // clock start, seconds since midnight; 0 = not started
    std::int16_t Types = 0;    // words presented in this run
    std::int16_t ATypes = 0;   // characters typed in this run
    std::int16_t RightTypes = 0;  // words typed right in this run
    std::int16_t Lianxicishu = 0; // presentations per word
    std::int16_t nowLianXiCiShu = 0;
    bool bHelp = false;        // hint switched on with F1
    bool bOver2 = false;       // practice file exhausted
    std::u16string GlyphStr;   // glyph code string last drawn
    std::int32_t WordCount = 0;  // receives the converter's word count; never read

    static std::int16_t CountSpaces(const std::u16string &text);

private:
    void resetRun();   // counters, clock, input and blocks of a new run
    void showScript(const std::u16string &text, Pane pane);
    void setBlock(int p, std::uint32_t colour);
    void setAllBlocks(std::uint32_t colour);
    void setLblianxi(const std::u16string &caption);
    void setTimer1(bool running);
    void closeRunControls();
    void stopRun();
    void finishRun();
    void closeFile();

    View &m_view;
    Services &m_services;
    std::unique_ptr<PracticeFile> m_file;
    std::u16string m_lblianxi;
    bool m_timer1 = false;
};

// The converter's answer for `text` in UTF-16: the text crosses as an 8-bit copy in the
// code page and the glyph codes come back the same way. nullopt when the converter
// cannot be used.
std::optional<std::u16string> convertText(Converter &converter, const std::u16string &text,
                                          std::int32_t &wordCount);

} // namespace core

#endif
