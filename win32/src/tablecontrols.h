// What the core's table of a window's controls (core/controls.h) says of a control, in
// Win32's terms: its picture's bitmap, a label's style, a picture's place and frame, and
// whether it is shown and enabled.
#pragma once

#include "controls.h"
#include "core/controls.h"
#include "screen.h"

#include <windows.h>

#include <span>
#include <utility>
#include <vector>

namespace win32::table {

using core::layout::Control;

// The bitmap resource (IDB_*) of a picture, 0 for none.
int bitmapId(core::layout::Picture picture);
// The picture's bitmap from the resources (a DIB section), or nullptr; the caller deletes it.
HBITMAP loadPicture(HINSTANCE instance, core::layout::Picture picture);

// A label's colour, alignment and auto-size in `font`. A letter block shows one step of
// its column: its height stops a pixel short of the pitch, so the ground shows between
// neighbours.
controls::LabelStyle labelStyle(const Control &c, HFONT font, const Screen &screen);

// The control's picture at its own size, scaled to the screen, its top-left corner at the
// control's; clickable for a button. With a border, the picture lies a pixel inside a
// single-line black frame (a STATIC control of id `frameId`).
HWND createPicture(HWND parent, int id, const Control &c, HBITMAP bitmap, const Screen &screen, int frameId = 0);

// Window styles of the control's starting state (WS_VISIBLE, WS_DISABLED).
DWORD stateStyle(const Control &c);
// Hides or disables a control made visible and enabled, as the table starts it.
void applyState(HWND hwnd, const Control &c);

// The fonts of a window's controls: each made once for all the controls that share it,
// deleted with the window. A control without a font of its own takes the window's.
class Fonts
{
public:
    Fonts(const Screen &screen, const core::layout::Font &windowFont) : m_screen(screen), m_window(windowFont) {}
    ~Fonts();
    Fonts(const Fonts &) = delete;
    Fonts &operator=(const Fonts &) = delete;

    HFONT of(const core::layout::Font *font);

private:
    const Screen &m_screen;
    const core::layout::Font &m_window;
    std::vector<std::pair<const core::layout::Font *, HFONT>> m_made;
};

} // namespace win32::table
