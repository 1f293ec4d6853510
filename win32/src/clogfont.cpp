#include "clogfont.h"

#include "core/codepage.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace win32 {

namespace {

// The nearest integer, ties to even, as a 32-bit field; overflow is an error.
LONG nearestLong(double value, const char *field)
{
    const double r = std::nearbyint(value);   // the default rounding mode: ties to even
    if (!(r >= double(std::numeric_limits<LONG>::min()) && r <= double(std::numeric_limits<LONG>::max())))
        throw std::overflow_error(std::string("CLogFont: ") + field + " does not fit in 32 bits");
    return LONG(r);
}

// The screen's vertical resolution, read from the desktop window's device context.
int screenDpi()
{
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(desktop, dc);
    return dpi;
}

} // namespace

CLogFont::~CLogFont() { release(); }

void CLogFont::release()
{
    if (m_handle)
        DeleteObject(m_handle);
    m_handle = nullptr;
}

LOGFONTA CLogFont::record(const StdFont &font, float rotation, int dpi)
{
    LOGFONTA lf{};
    // Points times dots per inch in fixed point, negated: a character (em) height.
    const std::int64_t product = font.Size * dpi;   // ten-thousandths
    lf.lfHeight = nearestLong(-double(product) / 10000.0 / 72.0, "the height");
    lf.lfWidth = 0;
    lf.lfEscapement = nearestLong(double(rotation) * 10.0, "the escapement");
    lf.lfOrientation = lf.lfEscapement;
    lf.lfWeight = font.Weight;
    lf.lfItalic = font.Italic ? 255 : 0;
    lf.lfUnderline = font.Underline ? 255 : 0;
    lf.lfStrikeOut = font.Strikethrough ? 255 : 0;
    if (font.Charset < 0 || font.Charset > 255)
        throw std::overflow_error("CLogFont: the character set lies outside 0 to 255");
    // Turned by a whole number of degrees that is no multiple of 360?
    const double degrees = std::nearbyint(double(rotation));
    const bool turned = std::fmod(degrees, 360.0) != 0;
    lf.lfCharSet = BYTE(font.Charset);
    if (lf.lfCharSet == OEM_CHARSET && turned)
        lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = turned ? OUT_TT_ONLY_PRECIS : OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = 0;
    // The face name in the 8-bit code page; one that does not fit GDI's field with its
    // NUL loses characters at its end (whole ones).
    std::u16string name = font.Name;
    std::string face = core::toAnsi(name);
    while (face.size() > sizeof lf.lfFaceName - 1) {
        name.pop_back();
        face = core::toAnsi(name);
    }
    std::memcpy(lf.lfFaceName, face.data(), face.size());
    return lf;
}

HFONT CLogFont::build() const
{
    const LOGFONTA lf = record(*m_font, m_rotation, screenDpi());
    return CreateFontIndirectA(&lf);
}

void CLogFont::setLogFont(const StdFont *font)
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
