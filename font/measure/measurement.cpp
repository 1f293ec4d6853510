#include "measurement.h"

#include <algorithm>
#include <set>

#include "romanize.h"
#include "score.h"

namespace sorvane {

WordScore scoreWord(const WordRenderer &r, const QByteArray &word, const QByteArray &codes) {
    const Ink font = inkOf(r.drawCodes(codes));
    const Ink ref = inkOf(r.drawUnicode(manchuUnicode(word)));
    return {word, codes, tolerantF(font, ref), dtwF(font, ref)};
}

ListFigures measureList(const WordRenderer &r, const QByteArrayList &words, const Converter &convert) {
    ListFigures fig;
    std::vector<double> f2s;
    for (const QByteArray &w : words) {
        WordScore s = scoreWord(r, w, convert(w));
        f2s.push_back(s.f2);
        fig.f2Mean += s.f2;
        fig.dtwMean += s.dtw;
        fig.shareAbove090 += s.f2 >= 0.90;
        fig.shareAbove095 += s.f2 >= 0.95;
        for (char c : std::set<char>(s.codes.begin(), s.codes.end())) {
            CodeFigures &cf = fig.perCode[c];
            ++cf.words;
            cf.goodWords += s.dtw >= kGoodDtw;
        }
        fig.words.append(std::move(s));
    }
    const double n = std::max<double>(1, double(words.size()));
    fig.f2Mean /= n;
    fig.dtwMean /= n;
    fig.shareAbove090 /= n;
    fig.shareAbove095 /= n;
    if (!f2s.empty()) {
        std::sort(f2s.begin(), f2s.end());
        const size_t mid = f2s.size() / 2;
        fig.f2Median = f2s.size() % 2 ? f2s[mid] : (f2s[mid - 1] + f2s[mid]) / 2;
    }
    return fig;
}

const QList<WholeGlyph> &wholeGlyphCodes() {
    // What each of these codes is, as read from the rules and from Noto's shaping of
    // the same words (GLYPHS.md): a positional form or a ligature, drawn whole.
    static const QList<WholeGlyph> table{
        {'y', "u185D.ini"}, {'a', "u1820.med"}, {'A', "u1820.fin"}, {'x', "u185D.med"},
        {'X', "u185D.fin"}, {'i', "u1873.med"}, {'I', "u1873.fin"}, {'O', "u1823.fin"},
        {'U', "u1860.fin"}, {'Z', "u1828.ini"}, {'e', "u1828.med"}, {'n', "u1829.med"},
        {'N', "u1829.fin"}, {'b', "u182A.med"}, {'5', "u182A.fin"}, {'p', "u1866.med"},
        {'K', "u1874.ini"}, {'G', "u1864.ini"}, {'H', "u1865.ini"}, {'g', "u1864.med"},
        {'h', "u1865.med"}, {'Q', "u1874_1860.fin"}, {'4', "u1874.fin"},
        {'7', "u1874.finFem"}, {')', "u183A_1823.fin"}, {'D', "u1868.iniV1"}, {'T', "u1868.ini"},
        {'d', "u1868.medV1"}, {'t', "u1868.med"}, {'[', "u1869.ini"}, {']', "u1869.iniV1"},
        {'<', "u1869.med"}, {'>', "u1869.medV1"}, {'L', "u182F.ini"}, {'l', "u182F.med"},
        {'2', "u182F.fin"}, {'M', "u182E.ini"}, {'m', "u182E.med"}, {'3', "u182E.fin"},
        {'S', "u1830.ini"}, {'s', "u1830.med"}, {'6', "u1830.fin"}, {'W', "u1867.ini"},
        {'9', "u1867.med"}, {'c', "u1834.med"}, {'J', "u1835.ini"}, {'j', "u1835.med"},
        {'Y', "u1836.med"}, {'r', "u1875.med"}, {'F', "u1876.ini"}, {'f', "u1876.med"},
        {'w', "u1838.med"}, {'R', "u1870.med"}, {'@', "u186E.ini"}, {'!', "u186F.ini"},
        {'^', "u1871.med"}, {'&', "u1877.ini"}, {'*', "u1877.med"}, {',', "u1808"},
        {'.', "u1809"},
    };
    return table;
}

double scoreAlone(const WordRenderer &r, const WholeGlyph &g) {
    const quint32 glyph = glyphByName(r.noto(), g.notoGlyph);
    if (glyph == 0)
        return 0;
    return tolerantF(inkOf(r.drawCodes(QByteArray(1, g.code))), inkOf(r.drawNotoGlyph(glyph)));
}

}  // namespace sorvane
