#include "vector.h"

#include <QBrush>
#include <QColor>
#include <QGradient>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPixmap>
#include <QTransform>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void unsupported(const char *what)
{
    std::fprintf(stderr, "art-generator: a vector picture cannot hold %s\n", what);
    std::exit(1);
}

// A coordinate with two decimals, without trailing zeros: 1/100 px is far below what a
// screen shows at the scales a page uses.
QByteArray number(qreal v)
{
    QByteArray s = QByteArray::number(v, 'f', 2);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s == "-0" ? QByteArray("0") : s;
}

QByteArray pathData(const QPainterPath &path)
{
    QByteArray d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += 'M' + number(e.x) + ' ' + number(e.y);
            break;
        case QPainterPath::LineToElement:
            d += 'L' + number(e.x) + ' ' + number(e.y);
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += 'C' + number(e.x) + ' ' + number(e.y) + ' ' + number(c2.x) + ' ' + number(c2.y) + ' '
                 + number(end.x) + ' ' + number(end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return d;
}

QByteArray rgb(const QColor &c)
{
    return QByteArray("#") + c.name(QColor::HexRgb).mid(1).toLatin1();
}

QByteArray matrix(const QTransform &t)
{
    return "matrix(" + number(t.m11()) + ' ' + number(t.m12()) + ' ' + number(t.m21()) + ' ' + number(t.m22()) + ' '
           + number(t.dx()) + ' ' + number(t.dy()) + ')';
}

} // namespace

class VectorEngine : public QPaintEngine
{
public:
    VectorEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPath(const QPainterPath &path) override
    {
        const QTransform t = state->transform();
        if (state->brush().style() != Qt::NoBrush)
            fill(t.map(path), state->brush(), t);
        stroke(path, t);
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        const QTransform t = state->transform();
        if (mode != PolylineMode) {
            path.closeSubpath();
            if (state->brush().style() != Qt::NoBrush)
                fill(t.map(path), state->brush(), t);
        }
        stroke(path, t);
    }

    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { unsupported("a bitmap"); }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        unsupported("a bitmap");
    }

    QByteArray body;

private:
    // A pen's outline, filled with its brush.
    void stroke(const QPainterPath &path, const QTransform &t)
    {
        const QPen pen = state->pen();
        if (pen.style() == Qt::NoPen)
            return;
        if (pen.isCosmetic())
            unsupported("a cosmetic pen");
        QPainterPathStroker stroker(pen);
        QPainterPath outline = stroker.createStroke(path);
        outline.setFillRule(Qt::WindingFill);
        fill(t.map(outline), pen.brush(), t);
    }

    // `path` in the picture's pixels; `t` takes the painter's coordinates (a gradient's)
    // there.
    void fill(const QPainterPath &path, const QBrush &brush, const QTransform &t)
    {
        if (path.isEmpty())
            return;
        QByteArray paint;
        switch (brush.style()) {
        case Qt::SolidPattern:
            paint = "fill=\"" + rgb(brush.color()) + '"';
            if (brush.color().alpha() != 255)
                paint += " fill-opacity=\"" + number(brush.color().alphaF()) + '"';
            break;
        case Qt::LinearGradientPattern:
        case Qt::RadialGradientPattern:
            paint = "fill=\"url(#g" + QByteArray::number(gradient(*brush.gradient(), brush.transform() * t)) + ")\"";
            break;
        default:
            unsupported("this brush");
        }
        if (state->opacity() != 1.0)
            paint += " opacity=\"" + number(state->opacity()) + '"';
        const QByteArray rule = path.fillRule() == Qt::WindingFill ? "" : " fill-rule=\"evenodd\"";
        body += "<path d=\"" + pathData(path) + "\" " + paint + rule + "/>\n";
    }

    // Writes the gradient; returns its number.
    int gradient(const QGradient &g, const QTransform &t)
    {
        if (g.coordinateMode() != QGradient::LogicalMode || g.spread() != QGradient::PadSpread)
            unsupported("a gradient in other than logical coordinates, padded");
        const int id = ++gradients_;
        const QByteArray common = "id=\"g" + QByteArray::number(id) + "\" gradientUnits=\"userSpaceOnUse\""
                                  + (t.isIdentity() ? QByteArray() : " gradientTransform=\"" + matrix(t) + '"');
        QByteArray element;
        if (g.type() == QGradient::LinearGradient) {
            const auto &l = static_cast<const QLinearGradient &>(g);
            body += "<linearGradient " + common + " x1=\"" + number(l.start().x()) + "\" y1=\"" + number(l.start().y())
                    + "\" x2=\"" + number(l.finalStop().x()) + "\" y2=\"" + number(l.finalStop().y()) + "\">";
            element = "linearGradient";
        } else if (g.type() == QGradient::RadialGradient) {
            const auto &r = static_cast<const QRadialGradient &>(g);
            body += "<radialGradient " + common + " cx=\"" + number(r.center().x()) + "\" cy=\"" + number(r.center().y())
                    + "\" r=\"" + number(r.radius()) + "\" fx=\"" + number(r.focalPoint().x()) + "\" fy=\""
                    + number(r.focalPoint().y()) + "\">";
            element = "radialGradient";
        } else {
            unsupported("a conical gradient");
        }
        for (const QGradientStop &stop : g.stops()) {
            body += "<stop offset=\"" + number(stop.first) + "\" stop-color=\"" + rgb(stop.second) + '"';
            if (stop.second.alpha() != 255)
                body += " stop-opacity=\"" + number(stop.second.alphaF()) + '"';
            body += "/>";
        }
        body += "</" + element + ">\n";
        return id;
    }

    int gradients_ = 0;
};

VectorPicture::VectorPicture(QSize size) : size_(size), engine_(std::make_unique<VectorEngine>()) {}

VectorPicture::~VectorPicture() = default;

QPaintEngine *VectorPicture::paintEngine() const { return engine_.get(); }

QByteArray VectorPicture::svg() const
{
    const QByteArray w = QByteArray::number(size_.width()), h = QByteArray::number(size_.height());
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' '
           + h + "\">\n" + engine_->body + "</svg>\n";
}

int VectorPicture::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        return qRound(size_.width() * 25.4 / 96);
    case PdmHeightMM:
        return qRound(size_.height() * 25.4 / 96);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
