// CLogFont: a font description plus a rotation, owning the one font handle built from
// them. The tutor draws its Manchu glyph strings with one turned by 270 degrees, so that
// the script, which the display font draws lying on its side, runs downwards.
//
// The handle is made from the core's record (logFontRecord); an edition supplies only
// how a record becomes a handle, as a type with
//   using Handle = ...;                        // Handle{} is no font
//   static int screenDpiY();                   // the screen's vertical resolution
//   static Handle createFont(const LogFont &); // Handle{} when refused
//   static void deleteFont(Handle);
// and names the result CLogFont.
#ifndef TARNWICK_CORE_ROTATEDFONT_H
#define TARNWICK_CORE_ROTATEDFONT_H

#include "core/logfont.h"
#include "core/stdfont.h"

#include <optional>

namespace core {

template <class FontApi>
class RotatedFont
{
public:
    using FontHandle = typename FontApi::Handle;

    RotatedFont() = default;
    ~RotatedFont() { dropHandle(); }
    RotatedFont(const RotatedFont &) = delete;
    RotatedFont &operator=(const RotatedFont &) = delete;

    // Stores a copy of `font` (nullptr drops the description) and builds the handle
    // again. Throws OverflowError when the height, the escapement or the character set
    // does not fit its field; the old handle is gone by then.
    void setLogFont(const StdFont *font)
    {
        dropHandle();
        if (!font) {
            m_font.reset();
            return;
        }
        m_font = *font;
        m_handle = build();
    }
    // The stored copy, or nullptr. Changes made through it reach the handle only at the
    // next rebuild.
    StdFont *LogFont() { return m_font ? &*m_font : nullptr; }
    const StdFont *LogFont() const { return m_font ? &*m_font : nullptr; }

    // Degrees, counter-clockwise. A new value builds the handle again (see setLogFont).
    void setRotation(float degrees)
    {
        if (degrees == m_rotation)
            return;
        m_rotation = degrees;
        dropHandle();
        if (m_font)
            m_handle = build();
    }
    float Rotation() const { return m_rotation; }

    // The current handle, none before a description or when the platform refused it.
    // Never builds anything.
    FontHandle Handle() const { return m_handle; }

private:
    FontHandle build() const { return FontApi::createFont(logFontRecord(*m_font, m_rotation, FontApi::screenDpiY())); }
    void dropHandle()
    {
        if (m_handle != FontHandle{})
            FontApi::deleteFont(m_handle);
        m_handle = FontHandle{};
    }

    std::optional<StdFont> m_font;
    FontHandle m_handle{};
    float m_rotation = 0;
};

} // namespace core

#endif
