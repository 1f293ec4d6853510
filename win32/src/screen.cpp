#include "screen.h"

#include "core/logfont.h"

#include <algorithm>

namespace win32 {

Screen Screen::primary()
{
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return Screen(dpi > 0 ? dpi : 96);
}

RECT Screen::rect(const core::layout::Rect &r) const
{
    // Right and bottom from the twips of the far edge, so that neighbours stay flush.
    return RECT{px(r.left), px(r.top), px(r.left + r.width), px(r.top + r.height)};
}

HFONT Screen::createFont(const core::layout::Font &font) const
{
    LOGFONTW lf{};
    lf.lfHeight = -core::emPixels(font, m_dpi);
    lf.lfWeight = font.weight;
    lf.lfCharSet = BYTE(font.charset);
    const std::size_t n = std::min<std::size_t>(font.face.size(), LF_FACESIZE - 1);
    std::copy_n(font.face.begin(), n, lf.lfFaceName);
    return CreateFontIndirectW(&lf);
}

} // namespace win32
