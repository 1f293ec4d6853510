#include "render.h"

#include "platform/textdraw.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QtEndian>

namespace sorvane {
namespace {

QImage blank(int width, int height) {
    QImage img(std::max(width, 1), height, QImage::Format_Grayscale8);
    img.fill(255);
    return img;
}

// The tutor's own drawing of a glyph code string, with the tutor's own code: Qt's
// drawText (HarfBuzz shapes the codes, so the font's contextual marks take effect) on a
// painter turned as the tutor turns it (escapement 2700), with text antialiasing only.
void drawAsTutor(QPainter &p, const QFont &font, QPointF origin, const QString &text) {
    p.setRenderHint(QPainter::TextAntialiasing);
    platform::drawTopAlignedText(p, font, origin, -270.0, text);
}

}  // namespace

WordRenderer::WordRenderer(const QString &sorvanePath, const QString &notoPath) {
    sorvane_ = QRawFont(sorvanePath, kEmPx, QFont::PreferNoHinting);
    noto_ = QRawFont(notoPath, kEmPx, QFont::PreferNoHinting);
    if (!sorvane_.isValid() || !noto_.isValid()) {
        error_ = QStringLiteral("cannot load %1").arg(!sorvane_.isValid() ? sorvanePath : notoPath);
        return;
    }
    const QStringList sorvaneFamilies =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(sorvanePath));
    // The tutor's rotated font: 36 pt at 96 dpi, outlines only, proof quality.
    sorvaneFont_.setFamilies({sorvaneFamilies.value(0, QStringLiteral("Sorvane"))});
    sorvaneFont_.setPixelSize(int(kEmPx));
    sorvaneFont_.setWeight(QFont::Normal);
    sorvaneFont_.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferQuality));
    const int id = QFontDatabase::addApplicationFont(notoPath);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        error_ = QStringLiteral("cannot register %1").arg(notoPath);
        return;
    }
    notoFont_ = QFont(families.first());
    notoFont_.setPixelSize(int(kEmPx));
    notoFont_.setHintingPreference(QFont::PreferNoHinting);
    notoFont_.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    scale_ = noto_.unitsPerEm() / sorvane_.unitsPerEm();
    ok_ = true;
}

double WordRenderer::codesWidth(const QByteArray &codes) const {
    return QFontMetricsF(sorvaneFont_).horizontalAdvance(QString::fromLatin1(codes));
}

QImage WordRenderer::drawCodes(const QByteArray &codes, int startX) const {
    // Drawn down a column as in the pane, then laid back on its side: the column's
    // pixel (kInkRows - 1 - y, x) is the lying image's pixel (x, y).
    const int length = int(codesWidth(codes)) + startX + kStartX + 40;
    QImage column(kInkRows, length, QImage::Format_RGB32);
    column.fill(Qt::white);
    {
        QPainter p(&column);
        const double ascent = QFontMetricsF(sorvaneFont_, &column).ascent();
        drawAsTutor(p, sorvaneFont_, QPointF(kInkRows - (kBaseline - ascent), startX), QString::fromLatin1(codes));
    }
    const QImage gray = column.convertToFormat(QImage::Format_Grayscale8);
    QImage img = blank(length, kInkRows);
    for (int y = 0; y < kInkRows; ++y) {
        uchar *line = img.scanLine(y);
        for (int x = 0; x < length; ++x)
            line[x] = gray.constScanLine(x)[kInkRows - 1 - y];
    }
    return img;
}

QImage WordRenderer::drawUnicode(const QString &text) const {
    QTextLayout layout(text, notoFont_);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const double width = line.naturalTextWidth() * scale_;
    QImage img = blank(int(width) + 2 * kStartX + 40, kInkRows);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kStartX, kBaseline);
    p.scale(scale_, scale_);
    for (const QGlyphRun &run : line.glyphRuns())
        p.drawGlyphRun(QPointF(0, -line.ascent()), run);
    return img;
}

QImage WordRenderer::drawNotoGlyph(quint32 glyph, double dxUnits) const {
    const QRawFont &f = noto_;
    const double adv = f.advancesForGlyphIndexes(QList<quint32>{glyph}, QRawFont::UseDesignMetrics).value(0).x();
    QImage img = blank(int(adv * scale_) + 2 * kStartX + 60, kInkRows);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kStartX + dxUnits * kEmPx / f.unitsPerEm() * scale_, kBaseline);
    p.scale(scale_, scale_);
    QGlyphRun run;
    run.setRawFont(f);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(0, 0)});
    p.drawGlyphRun(QPointF(0, 0), run);
    return img;
}

QImage WordRenderer::drawInPane(const QByteArray &codes, int margin, int top) const {
    constexpr int kCellTopX = 50;
    QImage img(kPaneWidth + 2 * margin, top + int(codesWidth(codes)) + 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    drawAsTutor(p, sorvaneFont_, QPointF(margin + kCellTopX, top), QString::fromLatin1(codes));
    return img;
}

namespace {

// The glyph names of a font's 'post' table (format 2), by glyph index.
QByteArrayList postNames(const QRawFont &font) {
    const QByteArray post = font.fontTable("post");
    if (post.size() < 34 || qFromBigEndian<quint32>(post.constData()) != 0x00020000)
        return {};
    const auto *d = reinterpret_cast<const uchar *>(post.constData());
    const int count = qFromBigEndian<quint16>(d + 32);
    const uchar *indexes = d + 34;
    const uchar *names = indexes + 2 * count;
    const uchar *end = d + post.size();
    if (names > end)
        return {};
    // Pascal strings of the names beyond the 258 standard Macintosh ones.
    QByteArrayList custom;
    for (const uchar *s = names; s < end && s + 1 + *s <= end; s += 1 + *s)
        custom.append(QByteArray(reinterpret_cast<const char *>(s + 1), *s));
    QByteArrayList out;
    for (int g = 0; g < count; ++g) {
        const int idx = qFromBigEndian<quint16>(indexes + 2 * g);
        out.append(idx >= 258 && idx - 258 < custom.size() ? custom[idx - 258] : QByteArray());
    }
    return out;
}

}  // namespace

quint32 glyphByName(const QRawFont &font, const QByteArray &name) {
    const qsizetype g = postNames(font).indexOf(name);
    return g > 0 ? quint32(g) : 0;
}

QByteArrayList shapedGlyphNames(const WordRenderer &r, const QString &text) {
    const QByteArrayList names = postNames(r.noto());
    QTextLayout layout(text, r.notoFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QByteArrayList out;
    for (const QGlyphRun &run : layout.glyphRuns())
        for (quint32 g : run.glyphIndexes())
            out.append(names.value(g, QByteArray::number(g)));
    return out;
}

}  // namespace sorvane
