#include "clogfont.h"

#include "core/logfont.h"

#include <cstring>

namespace win32 {

namespace {

// The screen's vertical resolution, read from the desktop window's device context.
int screenDpi()
{
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(desktop, dc);
    return dpi;
}

// The core's record as GDI's structure, field by field.
LOGFONTA toLogFontA(const core::LogFont &r)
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
    static_assert(sizeof lf.lfFaceName == sizeof r.lfFaceName);
    std::memcpy(lf.lfFaceName, r.lfFaceName, sizeof lf.lfFaceName);
    return lf;
}

} // namespace

CLogFont::~CLogFont() { release(); }

void CLogFont::release()
{
    if (m_handle)
        DeleteObject(m_handle);
    m_handle = nullptr;
}

HFONT CLogFont::build() const
{
    const LOGFONTA lf = toLogFontA(core::logFontRecord(*m_font, m_rotation, screenDpi()));
    return CreateFontIndirectA(&lf);
}

void CLogFont::setLogFont(const core::StdFont *font)
{
    release();
    if (!font) {
        m_font.reset();
        return;
    }
    m_font = *font;
    m_handle = build();
}

void CLogFont::setRotation(float degrees)
{
    if (degrees == m_rotation)
        return;
    m_rotation = degrees;
    release();
    if (m_font)
        m_handle = build();
}

} // namespace win32
