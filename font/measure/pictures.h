// Pictures to look at: a word in both renderings side by side, and a sheet of all glyphs.
#pragma once
#include <QList>
#include <QPair>
#include <QString>

#include "render.h"

namespace sorvane {

// Four columns, written top to bottom as the tutor shows them: Sorvane's codes, Noto
// shaped by HarfBuzz, both overlaid (Sorvane red, Noto blue, both dark), and the codes
// in a 61-px pane as the tutor draws them.
bool writeWordPicture(const WordRenderer &r, const QByteArray &word, const QByteArray &codes,
                      const QString &file);
// The same pictures of several words (word, codes) on one sheet, six to a row.
bool writeWordMontage(const WordRenderer &r, const QList<QPair<QByteArray, QByteArray>> &words,
                      const QString &file);
// Every code lying on its side with its advance marked, in rows; then the marks after
// the pieces they follow (`pairs`, e.g. "q1"), drawn as the tutor draws them, so each
// contextual variant of a mark shows in place.
bool writeSheet(const WordRenderer &r, const QByteArray &codes, const QByteArrayList &pairs, const QString &file);

}  // namespace sorvane
