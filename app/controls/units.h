// Form geometry is kept in twips (1/1440 inch, 15 to a pixel at 96 dpi) and colours in
// the 0x00BBGGRR form; these turn them into Qt's device-independent pixels and QColor.
#pragma once

#include "core/layout.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <cmath>
#include <cstdint>

namespace controls {

// A rectangle given in twips, in pixels (core::layout::pixels).
inline QRect twipsRect(int left, int top, int width, int height)
{
    using core::layout::pixels;
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

// Gives a control its name (also its Qt object name) and its place in the form.
template <typename T>
T *placed(T *control, const char *name, const QRect &rect)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    return control;
}

inline QColor bgrColor(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline uint32_t toBgr(const QColor &c)
{
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

} // namespace controls
