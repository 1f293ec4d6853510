// CLogFont: a font description plus a rotation, owning the one GDI font built from
// them. The glyph panes draw the Manchu script with it turned by 270 degrees.
//
// The font is made by CreateFontIndirectA from the record the core computes from the
// description, the rotation and the screen's LOGPIXELSY (core::logFontRecord).
#pragma once

#include "core/stdfont.h"

#include <windows.h>

#include <optional>

namespace win32 {

class CLogFont
{
public:
    CLogFont() = default;
    ~CLogFont();
    CLogFont(const CLogFont &) = delete;
    CLogFont &operator=(const CLogFont &) = delete;

    // Stores a copy of `font` (or drops the description for nullptr) and builds the
    // font again. Throws core::OverflowError when the height, the escapement or the
    // character set does not fit its field; the old font is gone by then.
    void setLogFont(const core::StdFont *font);
    // The stored copy, or nullptr.
    core::StdFont *logFont() { return m_font ? &*m_font : nullptr; }

    // Degrees, counter-clockwise. A new value builds the font again (see setLogFont).
    void setRotation(float degrees);
    float rotation() const { return m_rotation; }

    // The font, or nullptr: before a description, or when GDI refused to make it.
    HFONT Handle() const { return m_handle; }

private:
    void release();
    HFONT build() const;

    std::optional<core::StdFont> m_font;
    HFONT m_handle = nullptr;
    float m_rotation = 0;
};

} // namespace win32
