// One line of text drawn the way a top-aligned text call draws it: the top of the
// character cell at the origin, the line turned about that point. At the tutor's
// escapement of 2700 (a Qt rotation of -270 degrees) the text runs downwards and its
// cell lies to the left of the origin. Header-only, so the font's measuring tool draws
// the glyph codes with exactly this code too.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace platform {

inline void drawTopAlignedText(QPainter &painter, const QFont &font, QPointF origin, qreal rotation,
                               const QString &text)
{
    painter.save();
    painter.translate(origin);
    painter.rotate(rotation);
    painter.setFont(font);
    painter.drawText(QPointF(0, QFontMetricsF(font, painter.device()).ascent()), text);
    painter.restore();
}

} // namespace platform
