// Scores of a word list and of each code, against HarfBuzz's shaping in Noto.
#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QMap>
#include <functional>

#include "render.h"

namespace sorvane {

using Converter = std::function<QByteArray(const QByteArray &word)>;

struct WordScore {
    QByteArray word, codes;
    double f2 = 0, dtw = 0;
};

struct CodeFigures {
    int words = 0;          // words of the list whose codes hold this code
    int goodWords = 0;      // ... of which DTW >= kGoodDtw
};

struct ListFigures {
    QList<WordScore> words;
    double f2Mean = 0, f2Median = 0, shareAbove090 = 0, shareAbove095 = 0, dtwMean = 0;
    QMap<char, CodeFigures> perCode;
};

constexpr double kGoodDtw = 0.97;

WordScore scoreWord(const WordRenderer &r, const QByteArray &word, const QByteArray &codes);
ListFigures measureList(const WordRenderer &r, const QByteArrayList &words, const Converter &convert);

// Codes that stand for one whole glyph of Noto Sans Mongolian, with that glyph's name.
struct WholeGlyph {
    char code;
    const char *notoGlyph;
};
const QList<WholeGlyph> &wholeGlyphCodes();
// A whole-glyph code drawn alone against its Noto glyph (tolerant F-score).
double scoreAlone(const WordRenderer &r, const WholeGlyph &g);

}  // namespace sorvane
