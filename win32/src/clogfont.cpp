/*
 * Builds GDI handles for the core's rotated font: the screen's vertical DPI through a desktop DC,
 * and an HFONT from the core's font record.
 */
#include "clogfont.h"

#include <cstring>

namespace win32 {

int GdiFonts::screenDpiY()
{
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    // LOGPIXELSY gives the screen's pixels per logical inch vertically; the DC is released before
    // returning.
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(desktop, dc);
    return dpi;
}

HFONT GdiFonts::createFont(const core::LogFont &r)
{
    LOGFONTA lf{};
    lf.lfHeight = r.lfHeight;
    lf.lfWidth = r.lfWidth;
    lf.lfEscapement = r.lfEscapement;
    lf.lfOrientation = r.lfOrientation;
    lf.lfWeight = r.lfWeight;
    lf.lfItalic = r.lfItalic;
    lf.lfUnderline = r.lfUnderline;
    lf.lfStrikeOut = r.lfStrikeOut;
    lf.lfCharSet = r.lfCharSet;
    lf.lfOutPrecision = r.lfOutPrecision;
    lf.lfClipPrecision = r.lfClipPrecision;
    lf.lfQuality = r.lfQuality;
    lf.lfPitchAndFamily = r.lfPitchAndFamily;
    // The face name is copied as one whole fixed-size array, so both records must hold the same
    // number of slots.
    static_assert(sizeof lf.lfFaceName == sizeof r.lfFaceName);
    std::memcpy(lf.lfFaceName, r.lfFaceName, sizeof lf.lfFaceName);
    return CreateFontIndirectA(&lf);
}

} // namespace win32
