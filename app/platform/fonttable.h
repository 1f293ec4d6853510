// Font handles: 32-bit values naming fonts that live in one table, the way the
// tutor's drawing code expects to borrow, select and delete them. The table owns the
// Qt font and the angle behind each handle.
#pragma once

#include "core/logfont.h"

#include <QFont>
#include <cstdint>

namespace platform {

using FontHandle = uint32_t;  // 0 = no font

struct FontObject {
    QFont font;
    int32_t escapement = 0;  // tenths of a degree, counter-clockwise

    // The same angle as a QPainter rotation (degrees, clockwise on screen).
    qreal qtRotation() const { return -escapement / 10.0; }
};

// The Qt font a record asks for (without the angle).
QFont qFontFromLogFont(const core::LogFont &lf);

// A new handle for the record, or 0 when the request cannot be met.
FontHandle createFont(const core::LogFont &lf);

// Frees a handle made by createFont(). Returns false for 0 or an unknown handle.
bool deleteFont(FontHandle handle);

// The font behind a live handle, or nullptr.
const FontObject *fontObject(FontHandle handle);

// How many handles are alive right now.
int liveFontCount();

} // namespace platform
