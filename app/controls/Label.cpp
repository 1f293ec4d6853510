#include "controls/Label.h"

#include "platform/qfont.h"

namespace controls {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString &caption)
{
    // Also a caption equal to the one held notifies: handlers rely on running at every
    // setting (the hint follows the word holder even when the same word comes again).
    QLabel::setText(caption);
    if (m_autoSize)
        fitToCaption();
    emit change();
}

QColor Label::ForeColor() const { return palette().color(QPalette::WindowText); }

void Label::setForeColor(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    setWordWrap(!on);
    if (on)
        fitToCaption();
}

void Label::setStdFont(const core::StdFont &font)
{
    m_font = font;
    setFont(platform::toQFont(font));
    if (m_autoSize)
        fitToCaption();
}

void Label::fitToCaption()
{
    const QSize hint = sizeHint();
    setGeometry(QRect(pos(), hint));
}

} // namespace controls
