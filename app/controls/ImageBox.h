// An image: a picture shown at its own size, optionally inside a single-line border.
// It reacts to a click of the left mouse button and never takes the keyboard focus.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace controls {

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    const QPixmap &Picture() const { return m_picture; }
    // Sets the picture and sizes the image to it (a null picture keeps the size).
    void setPicture(const QPixmap &picture);

    bool BorderStyle() const { return m_border; }
    void setBorderStyle(bool singleLine);

    bool Visible() const { return !isHidden(); }

signals:
    void click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fitToPicture();

    QPixmap m_picture;
    bool m_border = false;
    bool m_pressed = false;
};

} // namespace controls
