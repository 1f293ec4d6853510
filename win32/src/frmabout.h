// frmAbout: the About window, modal over the main window, closed by its button 好
// (the default and the cancel button: Enter and Esc close it too) or its frame.
#pragma once

#include "core/controls.h"
#include "screen.h"

#include <windows.h>

namespace win32::frmAbout {

// Shows the window, built afresh, and returns when it is closed.
void show(HINSTANCE instance, HWND owner, const Screen &screen);

// The id of each control: its row of core::layout::kAboutControls from kFirstId on; the
// push button is the dialog's IDOK.
inline constexpr int kFirstId = 200, kImageFrameId = 299;
constexpr int controlId(core::layout::AboutRow r)
{
    return core::layout::control(r).kind == core::layout::Kind::PushButton ? IDOK
                                                                          : kFirstId + int(core::layout::index(r));
}

} // namespace win32::frmAbout
