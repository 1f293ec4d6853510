/*
 * Implements the glyph pane. The device context's sink stores each printed run in m_runs and
 * schedules a repaint. paintEvent fills the back colour, then replays every stored run in order.
 * The setters keep the context's stock font and text colour in step with the pane's own.
 */
#include "controls/PictureBox.h"

#include "core/logfont.h"
#include "platform/qfont.h"
#include "platform/screen.h"

#include <QPainter>

namespace controls {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent),
      m_back(palette().color(QPalette::Base)),
      m_fore(palette().color(QPalette::Text)),
      m_dc(0, [this](platform::TextRun run) { addRun(std::move(run)); })
{
    // paintEvent fills the whole rect itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    m_dc.setTextColour(m_fore);
}

PictureBox::~PictureBox() { platform::deleteFont(m_stockFont); }

void PictureBox::setStdFont(const core::StdFont &font)
{
    // Made first: a font whose record does not fit (core::OverflowError) changes nothing.
    const platform::FontHandle handle = platform::createFont(core::logFontRecord(font, 0, platform::screenDpiY()));
    m_font = font;
    setFont(platform::toQFont(font));
    // The old handle is freed only after the new one exists. setStockFont then carries the
    // selection over if the pane's own font was selected.
    platform::deleteFont(m_stockFont);
    m_stockFont = handle;
    m_dc.setStockFont(m_stockFont);
}

void PictureBox::setBackColor(const QColor &c)
{
    m_back = c;
    update();
}

void PictureBox::setForeColor(const QColor &c)
{
    m_fore = c;
    // Only runs printed from now on take the new colour, and no repaint is needed. Stored runs
    // keep the colour they were made with.
    m_dc.setTextColour(c);
}

void PictureBox::cls()
{
    m_runs.clear();
    m_dc.setCurrentX(0);
    m_dc.setCurrentY(0);
    update();
}

void PictureBox::addRun(platform::TextRun run)
{
    m_runs.push_back(std::move(run));
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_back);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const auto &run : m_runs)
        platform::paintTextRun(p, run);
}

} // namespace controls
