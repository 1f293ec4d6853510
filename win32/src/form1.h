// Form1, the main window: a view of the practice run (core::PracticeRun) made of Win32
// controls. Its handlers forward the controls' events to the run; the run's calls land
// on the controls, each as one plain control call.
#pragma once

#include "clogfont.h"
#include "controls.h"
#include "core/practicerun.h"
#include "screen.h"

#include <windows.h>

#include <array>
#include <memory>
#include <vector>

namespace win32 {

// The child windows' ids; the letter blocks lb1..lb12 are kBlockIds + 1 .. + 12.
enum ControlId : int
{
    kPicture2 = 10, kTxtInput, kPicture1, kLabel2, kImage1, kImage2, kImgAbout, kImgStart,
    kLbtime, kLbshudu, kLbZql, kLblianxi, kLabel1,
    kBlockIds = 100
};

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
    void paintBehind(HWND child, HDC dc) override;

    void createControls();
    void restoreFocus();
    void Form_Load();
    void ImgAbout_Click();
    HWND captionWindow(core::Caption label) const;
    HFONT font(const core::layout::Font &f);

    HINSTANCE m_instance;
    Screen m_screen;
    bool m_endsProgram;
    HWND m_hwnd = nullptr;
    HWND m_input = nullptr;
    WNDPROC m_editProc = nullptr;
    HBITMAP m_backdrop = nullptr;            // the background picture at the screen's scale
    std::array<HBITMAP, 4> m_pictures{};     // ImgStart, ImgAbout, Image1, Image2
    std::vector<HFONT> m_fonts;
    std::unique_ptr<CLogFont> RotFont;
    bool m_settingInput = false;             // setInputText: no change to report
    bool m_swallowChar = false;              // the last key down was swallowed: so is its character
    HWND m_focusedChild = nullptr;           // the control that had the keyboard when the window was deactivated
    bool m_timer1 = false;
    int m_catchUpMs = 0;
    core::PracticeRun m_run;
};

} // namespace win32
