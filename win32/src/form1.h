// Form1, the main window: a view of the practice run (core::PracticeRun) made of Win32
// controls. Its handlers forward the controls' events to the run; the run's calls land
// on the controls, each as one plain control call.
#pragma once

#include "clogfont.h"
#include "controls.h"
#include "core/practicerun.h"
#include "screen.h"
#include "tablecontrols.h"

#include <windows.h>

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace win32 {

// The child windows' ids; the letter blocks lb1..lb12 are kBlockIds + 1 .. + 12.
enum ControlId : int
{
    kPicture2 = 10, kTxtInput, kPicture1, kLabel2, kImage1, kImage2, kImgAbout, kImgStart,
    kLbtime, kLbshudu, kLbZql, kLblianxi, kLabel1,
    kBlockIds = 100
};

// The main window's controls by their names in the core's table (core::layout::kMainControls).
inline constexpr table::IdByName kControlIds[] = {
    {"Picture2", kPicture2}, {"txtInput", kTxtInput}, {"Picture1", kPicture1}, {"Label2", kLabel2},
    {"Image1", kImage1}, {"Image2", kImage2}, {"ImgAbout", kImgAbout}, {"ImgStart", kImgStart},
    {"lbtime", kLbtime}, {"lbshudu", kLbshudu}, {"lbZql", kLbZql}, {"lblianxi", kLblianxi}, {"Label1", kLabel1},
    {"lb1", kBlockIds + 1}, {"lb2", kBlockIds + 2}, {"lb3", kBlockIds + 3}, {"lb4", kBlockIds + 4},
    {"lb5", kBlockIds + 5}, {"lb6", kBlockIds + 6}, {"lb7", kBlockIds + 7}, {"lb8", kBlockIds + 8},
    {"lb9", kBlockIds + 9}, {"lb10", kBlockIds + 10}, {"lb11", kBlockIds + 11}, {"lb12", kBlockIds + 12},
};
constexpr int controlId(std::string_view name) { return table::idOf(kControlIds, name); }
static_assert(table::numbersEvery(core::layout::kMainControls, kControlIds));

class Form1 : public core::View, private controls::Backdrop
{
public:
    // Creates the window (hidden) and runs its load handling. With `endsProgram`,
    // closing it ends the message loop.
    Form1(HINSTANCE instance, core::Services &services, bool endsProgram);
    ~Form1() override;
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;

    HWND hwnd() const { return m_hwnd; }
    HWND control(int id) const { return GetDlgItem(m_hwnd, id); }
    HWND block(int p) const { return control(kBlockIds + p); }
    core::PracticeRun &practice() { return m_run; }
    const Screen &screen() const { return m_screen; }
    CLogFont &rotFont() { return *RotFont; }
    // Timer1 and the catch-up of an early tick, as last set (SetTimer has no getter).
    bool isTimer1Running() const { return m_timer1; }
    int catchUpMs() const { return m_catchUpMs; }

    // Timer ids of Timer1 and of the catch-up (WM_TIMER on the main window).
    static constexpr UINT_PTR kTimer1 = 1, kCatchUp = 2;

    // core::View
    void setCaption(core::Caption label, const std::u16string &text) override;
    void setLabelVisible(core::Caption label, bool visible) override;
    void setBlockColour(int p, std::uint32_t bgr) override;
    void setMarkVisible(core::Mark mark, bool visible) override;
    void drawScript(core::Pane pane, const std::u16string &glyphs) override;
    void setInputText(const std::u16string &text) override;
    void setInputEnabled(bool enabled) override;
    void focusInput() override;
    void setTimer1(bool running) override;
    void setCatchUp(int ms) override;
    void showMessage(const std::u16string &text, core::MessageIcon icon) override;
    void requestFile(const core::OpenFileRequest &request) override;

private:
    static LRESULT CALLBACK formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK inputProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT handleInput(UINT msg, WPARAM wp, LPARAM lp);
    // A key down wherever the window has the keyboard, seen by the run before the
    // control: true when the run swallowed it (Ctrl+O).
    bool formKeyDown(WPARAM wp);
    static int shiftState();
    void paintBehind(HWND child, HDC dc) override;

    void createControls();
    void createInput(const core::layout::Control &c, int id);
    void restoreFocus();
    void Form_Load();
    void ImgAbout_Click();
    HWND namedControl(std::string_view name) const { return control(controlId(name)); }

    HINSTANCE m_instance;
    Screen m_screen;
    bool m_endsProgram;
    HWND m_hwnd = nullptr;
    HWND m_input = nullptr;
    WNDPROC m_editProc = nullptr;
    HBITMAP m_backdrop = nullptr;            // the background picture at the screen's scale
    std::vector<HBITMAP> m_pictures;         // the pictures' bitmaps
    table::Fonts m_fonts{m_screen, core::layout::kWindowFont};
    std::unique_ptr<CLogFont> RotFont;
    bool m_settingInput = false;             // setInputText: no change to report
    bool m_swallowChar = false;              // the last key down was swallowed: so is its character
    HWND m_focusedChild = nullptr;           // the control that had the keyboard when the window was deactivated
    bool m_timer1 = false;
    int m_catchUpMs = 0;
    core::PracticeRun m_run;
};

} // namespace win32
