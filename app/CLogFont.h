// A font description plus a rotation, owning the one font handle built from them.
// The tutor draws its Manchu glyph strings with a CLogFont turned by 270 degrees, so
// that the script, which the display font draws lying on its side, runs downwards.
#pragma once

#include "StdFont.h"
#include "platform/logfont.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

// Raised when a height, an escapement or a character set does not fit its field.
class OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// Fills the font request record for a description at a rotation (degrees,
// counter-clockwise) on a screen of dpiY vertical dots per inch. Throws OverflowError.
platform::LogFontA fillLogFont(const StdFont &font, float rotation, int dpiY);

class CLogFont {
public:
    CLogFont() = default;
    ~CLogFont();
    CLogFont(const CLogFont &) = delete;
    CLogFont &operator=(const CLogFont &) = delete;

    // Stores a copy of NewFont (nullptr drops the description) and rebuilds the handle.
    void setLogFont(const StdFont *NewFont);
    // The stored copy, or nullptr. Changes made through it reach the handle only at the
    // next rebuild.
    StdFont *LogFont() const { return m_font.get(); }

    // Rebuilds the handle when the angle differs from the stored one.
    void setRotation(float NewVal);
    float Rotation() const { return m_rotation; }

    // The current font handle, 0 when there is none. Never builds anything.
    uint32_t Handle() const { return m_handle; }

private:
    uint32_t build() const;
    void dropHandle();

    std::unique_ptr<StdFont> m_font;
    uint32_t m_handle = 0;
    float m_rotation = 0;
};
