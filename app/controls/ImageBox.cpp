#include "controls/ImageBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

static constexpr int kBorderInset = 2;  // a single-line border takes two pixels a side

ImageBox::ImageBox(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    fitToPicture();
    update();
}

void ImageBox::setBorderStyle(bool singleLine)
{
    m_border = singleLine;
    fitToPicture();
    update();
}

void ImageBox::fitToPicture()
{
    if (m_picture.isNull())
        return;
    const int inset = m_border ? 2 * kBorderInset : 0;
    resize(m_picture.deviceIndependentSize().toSize() + QSize(inset, inset));
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int inset = m_border ? kBorderInset : 0;
    if (!m_picture.isNull())
        p.drawPixmap(inset, inset, m_picture);
    if (m_border) {
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    }
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit click();
}

} // namespace controls
