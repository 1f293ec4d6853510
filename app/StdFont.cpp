/*
 * Stores the font size as fixed-point ten-thousandths of a point and turns the description into a
 * QFont.
 */
#include "StdFont.h"

#include <algorithm>
#include <cmath>

StdFont::StdFont(const QString &name, double points, int16_t weight, int16_t charset)
    : m_name(name), m_weight(weight), m_charset(charset)
{
    setSize(points);
}

void StdFont::setSize(double points)
{
    // For example, 9.75 points is stored as 97500.
    m_size = int64_t(std::nearbyint(points * kSizeScale));
}

QFont StdFont::toQFont() const
{
    QFont f(m_name);
    // A size or weight of zero or less keeps QFont's default. The charset is not used here.
    if (m_size > 0)
        f.setPointSizeF(Size());
    if (m_weight > 0)
        f.setWeight(QFont::Weight(std::clamp<int>(m_weight, 1, 1000)));
    f.setItalic(m_italic);
    f.setUnderline(m_underline);
    f.setStrikeOut(m_strikethrough);
    return f;
}
