// A font description with the properties of the platform's standard font object: what
// the controls carry as their font and what the rotated font (CLogFont) is built from.
#ifndef TARNWICK_CORE_STDFONT_H
#define TARNWICK_CORE_STDFONT_H

#include "core/layout.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace core {

class StdFont
{
public:
    static constexpr std::int64_t kSizeScale = 10000;   // Size is fixed point, four decimals

    StdFont() = default;
    StdFont(std::u16string name, double points, std::int16_t weight = 400, std::int16_t charset = 0)
        : m_name(std::move(name)), m_weight(weight), m_charset(charset)
    {
        setSize(points);
    }
    explicit StdFont(const layout::Font &f)
        : StdFont(std::u16string(f.face), f.points, std::int16_t(f.weight), std::int16_t(f.charset))
    {
    }

    const std::u16string &Name() const { return m_name; }
    void setName(std::u16string name) { m_name = std::move(name); }
    // Points, kept as a whole number of ten-thousandths (ties to even).
    double Size() const { return double(m_size) / kSizeScale; }
    std::int64_t SizeFixed() const { return m_size; }
    void setSize(double points) { m_size = std::int64_t(std::nearbyint(points * kSizeScale)); }
    void setSizeFixed(std::int64_t tenThousandths) { m_size = tenThousandths; }
    // Bold is a view of the weight: setting it rewrites Weight to 700 or 400.
    bool Bold() const { return m_weight > 500; }
    void setBold(bool bold) { m_weight = bold ? 700 : 400; }
    bool Italic() const { return m_italic; }
    void setItalic(bool on) { m_italic = on; }
    bool Underline() const { return m_underline; }
    void setUnderline(bool on) { m_underline = on; }
    bool Strikethrough() const { return m_strikethrough; }
    void setStrikethrough(bool on) { m_strikethrough = on; }
    std::int16_t Weight() const { return m_weight; }
    void setWeight(std::int16_t weight) { m_weight = weight; }
    std::int16_t Charset() const { return m_charset; }
    void setCharset(std::int16_t charset) { m_charset = charset; }

    bool operator==(const StdFont &) const = default;

private:
    std::u16string m_name;
    std::int64_t m_size = 0;
    std::int16_t m_weight = 400;
    std::int16_t m_charset = 0;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethrough = false;
};

} // namespace core

#endif
