// A device context for a glyph pane: a selected font, a current position in pixels
// and a text colour. Printing hands a finished text run to the pane, which keeps it
// and paints it whenever the pane is shown.
#pragma once

#include "platform/fonttable.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <functional>

class QPainter;

namespace platform {

struct TextRun {
    QPointF origin;     // where the top-left corner of the character cell goes
    QFont font;
    qreal rotation = 0; // QPainter degrees (clockwise), about the origin
    QColor colour;
    QString text;
};

// Paints a run the way a top-aligned text call does: the top of the character cell at
// the origin, the text turned about that point. At an escapement of 2700 the text runs
// downwards and its cell lies to the left of the origin.
void paintTextRun(QPainter &painter, const TextRun &run);

class DeviceContext {
public:
    using Sink = std::function<void(TextRun)>;

    DeviceContext(FontHandle stockFont, Sink sink);

    // Selects a font into the context and returns the one selected before. A handle that
    // names no live font is refused: the selection stays and 0 is returned.
    FontHandle selectFont(FontHandle font);
    FontHandle selectedFont() const { return m_font; }
    void setStockFont(FontHandle font);

    QPointF currentPosition() const { return m_pos; }
    void setCurrentX(qreal x) { m_pos.setX(x); }
    void setCurrentY(qreal y) { m_pos.setY(y); }

    void setTextColour(const QColor &c) { m_colour = c; }

    // Draws one line at the current position with the selected font, then moves to the
    // start of the next line.
    void printLine(const QString &text);

private:
    FontHandle m_stock;
    FontHandle m_font;
    QPointF m_pos;
    QColor m_colour = Qt::black;
    Sink m_sink;
};

} // namespace platform
