/*
 * printLine resolves the selected font, falling back to the stock font. It packs position, font,
 * rotation, colour and text into a TextRun, hands the run to the sink, and moves to the next line.
 */
#include "platform/devicecontext.h"
#include "platform/textdraw.h"

#include <QFontMetricsF>
#include <QPainter>

namespace platform {

void paintTextRun(QPainter &painter, const TextRun &run)
{
    painter.save();
    painter.setPen(run.colour);
    drawTopAlignedText(painter, run.font, run.origin, run.rotation, run.text);
    painter.restore();
}

DeviceContext::DeviceContext(FontHandle stockFont, Sink sink)
    : m_stock(stockFont), m_font(stockFont), m_sink(std::move(sink))
{
}

FontHandle DeviceContext::selectFont(FontHandle font)
{
    if (!fontObject(font))
        return 0;
    const FontHandle previous = m_font;
    m_font = font;
    return previous;
}

void DeviceContext::setStockFont(FontHandle font)
{
    // When the stock font is the selection, the new stock font becomes the selection too. A font
    // selected by other code stays selected.
    if (m_font == m_stock)
        m_font = font;
    m_stock = font;
}

void DeviceContext::printLine(const QString &text)
{
    // A selected font deleted meanwhile falls back to the pane's own.
    const FontObject *fo = fontObject(m_font);
    if (!fo)
        fo = fontObject(m_stock);
    TextRun run;
    run.origin = m_pos;
    run.font = fo ? fo->font : QFont();
    run.rotation = fo ? fo->qtRotation() : 0;
    run.colour = m_colour;
    run.text = text;
    const qreal lineHeight = QFontMetricsF(run.font).height();
    if (m_sink)
        m_sink(std::move(run));
    // x returns to 0, not to the run's starting x. y advances by the font's unrotated line height,
    // even for rotated text.
    m_pos = QPointF(0, m_pos.y() + lineHeight);
}

} // namespace platform
