// Draws a word twice: Sorvane's glyph codes as the tutor draws them (Qt's drawText on a
// turned painter, shaped by HarfBuzz, so the font's contextual marks apply), and the
// Unicode spelling shaped by Qt (HarfBuzz) in Noto Sans Mongolian, at the same glyph
// size, on the same baseline and from the same start.
#pragma once
#include <QByteArrayList>
#include <QFont>
#include <QImage>
#include <QRawFont>
#include <QString>

#include "ink.h"

namespace sorvane {

constexpr double kEmPx = 48.0;  // 36 pt at 96 dpi

// The glyph panes of the main window, in pixels: the target word's pane is 61 x 181,
// the typed word's 81 x 177. Both draw from x = 50, y = 0, so a word fits both when it
// fits 61 across and 177 down.
constexpr int kPaneWidth = 61;
constexpr int kTargetPaneHeight = 181;
constexpr int kTypedPaneHeight = 177;

class WordRenderer {
public:
    // Loads both font files; ok() says whether they could be used.
    WordRenderer(const QString &sorvanePath, const QString &notoPath);
    bool ok() const { return ok_; }
    QString error() const { return error_; }

    const QRawFont &sorvane() const { return sorvane_; }
    const QRawFont &noto() const { return noto_; }
    const QFont &notoFont() const { return notoFont_; }
    // Sorvane as the tutor's rotated font asks for it (48 px).
    const QFont &sorvaneFont() const { return sorvaneFont_; }
    // Noto's units per em over Sorvane's: how much smaller Sorvane draws Noto's outlines.
    double scale() const { return scale_; }

    // Lying on the side, as the fonts are designed; black on white, kInkRows high. The
    // codes are drawn down a column exactly as the tutor draws them, then laid back.
    QImage drawCodes(const QByteArray &codes, int startX = kStartX) const;
    QImage drawUnicode(const QString &text) const;
    QImage drawNotoGlyph(quint32 glyph, double dxUnits = 0) const;
    // Advance of the codes in pixels, as Qt lays them out.
    double codesWidth(const QByteArray &codes) const;

    // As the tutor draws into its 61-px glyph pane: Qt's drawText with the font "Sorvane"
    // at 48 px, turned by 270 degrees, the top of the character cell at x = 50 and the
    // start of the line at y = 0. The image is `margin` px wider on both sides and has
    // `top` rows above the pane's top edge, so ink that would fall outside the pane (and
    // be cut off there) stays visible.
    QImage drawInPane(const QByteArray &codes, int margin, int top = 0) const;

    static constexpr int kBaseline = 48;   // row of the baseline in drawCodes/drawUnicode
    static constexpr int kStartX = 8;      // pen start

private:
    QRawFont sorvane_, noto_;
    QFont sorvaneFont_, notoFont_;
    double scale_ = 0.8;
    bool ok_ = false;
    QString error_;
};

// Glyph index of a glyph name in a font's 'post' table (format 2), 0 if it is not there.
quint32 glyphByName(const QRawFont &font, const QByteArray &name);
// Names of the glyphs HarfBuzz picks in Noto for a Unicode text, in order.
QByteArrayList shapedGlyphNames(const WordRenderer &r, const QString &text);

}  // namespace sorvane
