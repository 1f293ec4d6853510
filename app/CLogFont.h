// A font description plus a rotation, owning the one font handle built from them.
// The tutor draws its Manchu glyph strings with a CLogFont turned by 270 degrees, so
// that the script, which the display font draws lying on its side, runs downwards. The
// handle is made from the core's font request record (core::logFontRecord), which
// raises core::OverflowError for a field that does not fit.
#pragma once

#include "core/stdfont.h"

#include <cstdint>
#include <memory>

class CLogFont {
public:
    CLogFont() = default;
    ~CLogFont();
    CLogFont(const CLogFont &) = delete;
    CLogFont &operator=(const CLogFont &) = delete;

    // Stores a copy of NewFont (nullptr drops the description) and rebuilds the handle.
    void setLogFont(const core::StdFont *NewFont);
    // The stored copy, or nullptr. Changes made through it reach the handle only at the
    // next rebuild.
    core::StdFont *LogFont() const { return m_font.get(); }

    // Rebuilds the handle when the angle differs from the stored one.
    void setRotation(float NewVal);
    float Rotation() const { return m_rotation; }

    // The current font handle, 0 when there is none. Never builds anything.
    uint32_t Handle() const { return m_handle; }

private:
    uint32_t build() const;
    void dropHandle();

    std::unique_ptr<core::StdFont> m_font;
    uint32_t m_handle = 0;
    float m_rotation = 0;
};
