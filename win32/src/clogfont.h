// CLogFont: a font description plus a rotation, owning the one GDI font built from
// them. The glyph panes draw the Manchu script with it turned by 270 degrees.
//
// The font is a LOGFONTA made by CreateFontIndirectA: the character height from the
// description's points and the screen's LOGPIXELSY, escapement and orientation in
// tenths of a degree, an outline font whenever the text is turned. Numbers are rounded
// to the nearest integer with ties to the even one (-12.5 gives -12).
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace win32 {

// The font description (a standard font object's properties). Size is in points with
// four decimal places, held as ten-thousandths (36 pt = 360000).
struct StdFont
{
    std::u16string Name;
    std::int64_t Size = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    std::int16_t Weight = 400;
    std::int16_t Charset = 0;

    static std::int64_t points(double pt) { return std::int64_t(pt * 10000.0 + (pt < 0 ? -0.5 : 0.5)); }
};

class CLogFont
{
public:
    CLogFont() = default;
    ~CLogFont();
    CLogFont(const CLogFont &) = delete;
    CLogFont &operator=(const CLogFont &) = delete;

    // Stores a copy of `font` (or drops the description for nullptr) and builds the
    // font again. Throws std::overflow_error when the height, the escapement or the
    // character set does not fit its field; the old font is gone by then.
    void setLogFont(const StdFont *font);
    // The stored copy, or nullptr.
    StdFont *logFont() { return m_font ? &*m_font : nullptr; }

    // Degrees, counter-clockwise. A new value builds the font again (see setLogFont).
    void setRotation(float degrees);
    float rotation() const { return m_rotation; }

    // The font, or nullptr: before a description, or when GDI refused to make it.
    HFONT Handle() const { return m_handle; }

    // The record the font is built from, for `font` at `rotation` on a screen of `dpi`.
    static LOGFONTA record(const StdFont &font, float rotation, int dpi);

private:
    void release();
    HFONT build() const;

    std::optional<StdFont> m_font;
    HFONT m_handle = nullptr;
    float m_rotation = 0;
};

} // namespace win32
