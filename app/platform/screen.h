// The screen as the font builder sees it: its vertical resolution in dots per inch.
#pragma once

namespace platform {

// Vertical logical dots per inch of the primary screen (96 without a screen).
int screenDpiY();

// Makes screenDpiY() answer `dpi` until called again with 0 (tests).
void overrideScreenDpiY(int dpi);

} // namespace platform
