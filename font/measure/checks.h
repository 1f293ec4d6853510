// Structural checks of Sorvane: glyph coverage, name, zero-width marks, stem joins, pane fit.
#pragma once
#include <QByteArrayList>
#include <QStringList>

#include "ink.h"
#include "render.h"

namespace sorvane {

// The 73 codes the converter's rule tables name.
QByteArray ruleCodes();
// Bytes the converter copies unchanged that reach the font in practice.
QByteArray copiedBytes();

struct CheckResult {
    QStringList failures;  // empty when the check passes
    QStringList notes;     // figures worth printing either way
};

// Number of 8-connected pieces of ink.
int inkPieces(const Ink &ink);
// Two renderings join when drawn together they make fewer pieces than drawn apart.
bool inkJoins(const Ink &first, const Ink &second, const Ink &together);

// The glyphs of `codes` as Qt's own layout gives them in `font` (Sorvane's contextual
// glyphs in place), one per code.
QList<quint32> layoutGlyphs(const QFont &font, const QByteArray &codes);

CheckResult checkCoverageAndName(const WordRenderer &r);
// Every pair of glyphs that meets in `codeStrings` as Qt lays them out (the font's
// contextual forms in place, zero-width marks skipped) joins its stem to the next one's
// (their ink touches), except the few known gaps.
CheckResult checkStemJoins(const WordRenderer &r, const QByteArrayList &codeStrings);
// Laid out by Qt's own text drawing with the font "Sorvane", every word keeps one glyph
// per code, in order, each placed at the previous one's advance: no kerning, no
// ligature. A code may be drawn by a contextual glyph of the font (a mark's variant, a
// piece's form), and whatever glyph draws a mark has no advance. A font with a GSUB
// table must see Qt use it somewhere in the words.
CheckResult checkQtLayout(const WordRenderer &r, const QString &sorvanePath,
                          const QByteArrayList &codeStrings);
// Drawn as the tutor draws it, every word's ink stays inside the 61-px pane: across it
// (x = 0..60) and below its top edge (y >= 0), where the tutor's pane would cut off ink
// drawn before the start of the line. With a `paneHeight` the ink must also end above
// the pane's bottom edge (y < paneHeight); 0 leaves the pane open at the bottom.
CheckResult checkPaneFit(const WordRenderer &r, const QByteArrayList &codeStrings, int paneHeight = 0);

}  // namespace sorvane
