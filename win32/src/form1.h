// Form1, the main window: a view of the practice run (core::PracticeRun) made of Win32
// controls. Its handlers forward the controls' events to the run; the run's calls land
// on the controls, each as one plain control call.
#pragma once

#include "clogfont.h"
#include "controls.h"
#include "core/practicerun.h"
#include "screen.h"
#include "tablecontrols.h"
#include "windowproc.h"

#include <windows.h>

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace win32 {

// The child windows' ids: each control's row of core::layout::kMainControls, from kFirstControlId on.
inline constexpr int kFirstControlId = 10;
constexpr int controlId(core::layout::Row r) { return kFirstControlId + int(core::layout::index(r)); }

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
    HWND control(core::layout::Row r) const { return GetDlgItem(m_hwnd, controlId(r)); }
    HWND block(int p) const { return core::layout::isBlock(p) ? control(core::layout::blockRow(p)) : nullptr; }
    core::PracticeRun &practice() { return m_run; }
    // Timer1 and the catch-up of an early tick, as last set (SetTimer has no getter).
    bool timer1Set() const { return m_timer1; }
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
    friend struct Dispatch<Form1>;
    static LRESULT CALLBACK inputProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    // The window's messages (its procedure: windowproc.h), each kind by a handler of its own.
    LRESULT handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void onActivate(WPARAM wp);
    void onPaint();
    bool onCommand(int id, int code);
    bool onTimer(UINT_PTR id);
    void onDestroy();
    LRESULT handleInput(UINT msg, WPARAM wp, LPARAM lp);
    // Copies the background picture's part `from` to (x, y) of `dc`.
    void drawBackdrop(HDC dc, int x, int y, const RECT &from) const;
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
