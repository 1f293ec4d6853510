// Screen units: the window layout is in twips (1/1440 inch) and fonts in points, so a
// screen of any resolution shows the same window, scaled; at 96 dots per inch 15 twips
// make one pixel, at 192 (200 %) 7.5.
#pragma once

#include "core/layout.h"

#include <windows.h>

namespace win32 {

class Screen
{
public:
    // The screen's vertical resolution (LOGPIXELSY); the program is DPI-aware, so this is
    // the real one, not 96.
    static Screen primary();
    explicit Screen(int dpi) : m_dpi(dpi) {}

    int dpi() const { return m_dpi; }
    // Twips to pixels, to the nearest pixel.
    int px(int twips) const { return MulDiv(twips, m_dpi, 1440); }
    // Pixels of a picture or a drawing position made for 96 dots per inch.
    int scaled(int px96) const { return MulDiv(px96, m_dpi, 96); }
    RECT rect(const core::layout::Rect &r) const;
    // A window font (face, points, weight, character set) at this resolution, its height
    // minus the core's em height (core::emPixels); the caller deletes it.
    HFONT createFont(const core::layout::Font &font) const;

private:
    int m_dpi;
};

} // namespace win32
