#include "pictures.h"

#include <QPainter>
#include <QTransform>

#include "romanize.h"

namespace sorvane {
namespace {

QImage upright(const QImage &lying) {
    return lying.transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage wordPicture(const WordRenderer &r, const QByteArray &word, const QByteArray &codes) {
    const QImage a = upright(r.drawCodes(codes));
    const QImage b = upright(r.drawUnicode(manchuUnicode(word)));
    // The pane as the tutor draws it: 61 px wide, framed in grey; the rows above its top
    // edge show in light grey what the pane would cut off there.
    constexpr int kAbove = 8;
    QImage pane = r.drawInPane(codes, 1, kAbove).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < kAbove; ++y)
        for (int x = 0; x < pane.width(); ++x)
            if (qGray(pane.pixel(x, y)) < 128)
                pane.setPixel(x, y, qRgb(170, 170, 170));
    const int h = std::max({a.height(), b.height(), pane.height()}), w = a.width();
    QImage out(3 * w + 60 + pane.width(), h + 30, QImage::Format_RGB32);
    out.fill(Qt::white);
    QImage overlay(w, h, QImage::Format_RGB32);
    overlay.fill(Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inA = y < a.height() && qGray(a.pixel(x, y)) < 128;
            const bool inB = y < b.height() && x < b.width() && qGray(b.pixel(x, y)) < 128;
            if (inA || inB)
                overlay.setPixel(x, y, inA && inB ? qRgb(40, 0, 60) : inA ? qRgb(230, 0, 0) : qRgb(0, 90, 255));
        }
    QPainter p(&out);
    p.drawImage(0, 30, a);
    p.drawImage(w + 20, 30, b);
    p.drawImage(2 * w + 40, 30, overlay);
    p.drawImage(3 * w + 60, 30 - kAbove, pane);
    p.drawText(2, 12, QString::fromLatin1(word));
    p.drawText(2, 26, QString::fromLatin1(codes));
    p.setPen(Qt::gray);
    p.drawRect(3 * w + 60, 30, pane.width() - 1, pane.height() - kAbove - 1);
    p.end();
    return out.scaled(out.size() * 2);
}

bool writeWordPicture(const WordRenderer &r, const QByteArray &word, const QByteArray &codes,
                      const QString &file) {
    return wordPicture(r, word, codes).save(file);
}

bool writeWordMontage(const WordRenderer &r, const QList<QPair<QByteArray, QByteArray>> &words,
                      const QString &file) {
    constexpr int kPerRow = 6;
    QList<QImage> pics;
    int cellW = 0, cellH = 0;
    for (const auto &[word, codes] : words) {
        pics.append(wordPicture(r, word, codes));
        cellW = std::max(cellW, pics.last().width());
        cellH = std::max(cellH, pics.last().height());
    }
    const int rows = int((pics.size() + kPerRow - 1) / kPerRow);
    QImage out(std::max(1, std::min<int>(int(pics.size()), kPerRow) * (cellW + 10)), std::max(1, rows * (cellH + 10)),
               QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    for (int i = 0; i < pics.size(); ++i)
        p.drawImage((i % kPerRow) * (cellW + 10), (i / kPerRow) * (cellH + 10), pics[i]);
    return out.save(file);
}

bool writeSheet(const WordRenderer &r, const QByteArray &codes, const QByteArrayList &pairs, const QString &file) {
    constexpr int kPerRow = 8, kCellW = 110, kCellH = 90;
    QByteArrayList cells;
    for (char c : codes)
        cells << QByteArray(1, c);
    cells += pairs;
    const int rows = int((cells.size() + kPerRow - 1) / kPerRow);
    QImage out(kPerRow * kCellW, rows * kCellH, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    for (int i = 0; i < cells.size(); ++i) {
        const int cx = (i % kPerRow) * kCellW, cy = (i / kPerRow) * kCellH;
        const QByteArray &cell = cells[i];
        const int adv = int(std::lround(r.codesWidth(cell)));
        // A mark draws back over the piece before it: start it further right.
        const int start = WordRenderer::kStartX + (adv == 0 ? 30 : 0);
        const QImage glyph = r.drawCodes(cell, start);
        p.setPen(QColor(200, 200, 255));
        p.drawRect(cx, cy, kCellW - 1, kCellH - 1);
        p.drawImage(cx + 20, cy + 20, glyph.copy(0, 0, std::min(glyph.width(), kCellW - 22), glyph.height()));
        p.setPen(Qt::blue);  // pen start and advance on the baseline
        const int base = cy + 20 + WordRenderer::kBaseline;
        p.drawLine(cx + 20 + start, base, cx + 20 + start, base + 6);
        p.drawLine(cx + 20 + start + adv, base, cx + 20 + start + adv, base + 6);
        p.setPen(Qt::black);
        p.drawText(cx + 4, cy + 14, QStringLiteral("\"%1\" %2px").arg(QString::fromLatin1(cell)).arg(adv));
    }
    p.end();
    return out.scaled(out.size() * 2).save(file);
}

}  // namespace sorvane
