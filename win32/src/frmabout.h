// frmAbout: the About window, modal over the main window, closed by its button 好
// (the default and the cancel button: Enter and Esc close it too) or its frame.
#pragma once

#include "screen.h"

#include <windows.h>

namespace win32::frmAbout {

// Shows the window, built afresh, and returns when it is closed.
void show(HINSTANCE instance, HWND owner, const Screen &screen);

// Ids of its controls (cmdOK is IDOK).
enum : int { kLabel2 = 201, kLabel1, kImage1, kImage1Frame, kLblDescription };

} // namespace win32::frmAbout
