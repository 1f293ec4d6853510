// A paint device that keeps what is painted on it as an SVG picture, so that the same
// drawing code that makes the windows' bitmaps also gives pictures a page can show sharp
// at any scale. Every fill and every pen's outline becomes a path (text too, as its
// glyphs' outlines: the picture needs no font); brushes are solid colours and linear or
// radial gradients. Anything else (a bitmap drawn into it) stops the generator.
#ifndef TUTOR_ART_VECTOR_H
#define TUTOR_ART_VECTOR_H

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>

#include <memory>

class VectorEngine;

class VectorPicture : public QPaintDevice
{
public:
    explicit VectorPicture(QSize size);
    ~VectorPicture() override;
    VectorPicture(const VectorPicture &) = delete;
    VectorPicture &operator=(const VectorPicture &) = delete;

    QPaintEngine *paintEngine() const override;
    // The picture as an SVG document of the device's size in pixels.
    QByteArray svg() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    std::unique_ptr<VectorEngine> engine_;
};

#endif
