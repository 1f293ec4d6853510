#include "checks.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QMap>
#include <QPainter>
#include <QSet>
#include <QTextLayout>
#include <cmath>
#include <limits>

#include "ink.h"

namespace sorvane {

QByteArray ruleCodes() {
    QByteArray codes("!#$&()*,-.<>@[]^012345679");
    for (char c = 'A'; c <= 'Z'; ++c)
        if (c != 'C')
            codes += c;
    for (char c = 'a'; c <= 'y'; ++c)
        if (c != 'k' && c != 'v')
            codes += c;
    return codes;
}

QByteArray copiedBytes() { return QByteArray("'8z?: "); }

CheckResult checkCoverageAndName(const WordRenderer &r) {
    CheckResult res;
    const QRawFont &f = r.sorvane();
    if (f.familyName() != QLatin1String("Sorvane"))
        res.failures << QStringLiteral("family name is \"%1\", not \"Sorvane\"").arg(f.familyName());
    const QByteArray codes = ruleCodes();
    if (codes.size() != 73)
        res.failures << QStringLiteral("%1 rule codes listed, not 73").arg(codes.size());
    for (char c : codes + copiedBytes())
        if (!f.supportsCharacter(QChar::fromLatin1(c)))
            res.failures << QStringLiteral("no glyph for \"%1\"").arg(QChar::fromLatin1(c));
    for (char mark : QByteArray("01'")) {
        const double adv = r.codesWidth(QByteArray(1, mark));
        if (std::abs(adv) > 1e-6)
            res.failures << QStringLiteral("mark \"%1\" advances %2 px").arg(QChar::fromLatin1(mark)).arg(adv);
    }
    res.notes << QStringLiteral("%1 rule codes and %2 copied bytes have glyphs; family \"%3\"")
                     .arg(codes.size()).arg(copiedBytes().size()).arg(f.familyName());
    return res;
}

namespace {

bool zeroWidth(char c) { return c == '0' || c == '1' || c == '\''; }
bool joins(char c) { return c != ',' && c != '.' && c != ' '; }

// Junctions left with a small gap: the ku/gu/hu loop ends without a stem (as Noto's
// final ligature does), so an r straight after it does not reach it. Every other pair
// of codes that meets in the words must join.
const QSet<QByteArray> &knownGaps() {
    static const QSet<QByteArray> gaps{"Qr"};
    return gaps;
}

}  // namespace

int inkPieces(const Ink &ink) {
    const int w = ink.width();
    std::vector<uint64_t> seen(size_t(w), 0);
    int count = 0;
    std::vector<std::pair<int, int>> stack;
    for (int x0 = 0; x0 < w; ++x0)
        for (int y0 = 0; y0 < kInkRows; ++y0) {
            const uint64_t bit = uint64_t(1) << y0;
            if (!(ink.cols[size_t(x0)] & bit) || (seen[size_t(x0)] & bit))
                continue;
            ++count;
            seen[size_t(x0)] |= bit;
            stack.assign(1, {x0, y0});
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                for (int nx = x - 1; nx <= x + 1; ++nx)
                    for (int ny = y - 1; ny <= y + 1; ++ny) {
                        if (nx < 0 || nx >= w || ny < 0 || ny >= kInkRows)
                            continue;
                        const uint64_t b = uint64_t(1) << ny;
                        if ((ink.cols[size_t(nx)] & b) && !(seen[size_t(nx)] & b)) {
                            seen[size_t(nx)] |= b;
                            stack.push_back({nx, ny});
                        }
                    }
            }
        }
    return count;
}

bool inkJoins(const Ink &first, const Ink &second, const Ink &together) {
    return inkPieces(together) < inkPieces(first) + inkPieces(second);
}

QList<quint32> layoutGlyphs(const QFont &font, const QByteArray &codes) {
    QTextLayout layout(QString::fromLatin1(codes), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

namespace {

// Glyphs of Sorvane lying on their side, each at the sum of the advances before it;
// `shown` says which of them draw.
Ink glyphInk(const QRawFont &f, const QList<quint32> &glyphs, const QList<bool> &shown) {
    const auto advances = f.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    QList<quint32> drawn;
    QList<QPointF> at;
    double x = WordRenderer::kStartX;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        if (shown[i]) {
            drawn << glyphs[i];
            at << QPointF(x, WordRenderer::kBaseline);
        }
        x += advances[i].x();
    }
    QImage img(int(x) + 2 * WordRenderer::kStartX + 40, kInkRows, QImage::Format_Grayscale8);
    img.fill(255);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QGlyphRun run;
    run.setRawFont(f);
    run.setGlyphIndexes(drawn);
    run.setPositions(at);
    p.drawGlyphRun(QPointF(0, 0), run);
    p.end();
    return inkOf(img);
}

}  // namespace

CheckResult checkStemJoins(const WordRenderer &r, const QByteArrayList &codeStrings) {
    // The pairs of glyphs that meet in the words, as Qt lays them out (so with the
    // contextual forms), zero-width glyphs skipped; named by their codes.
    QMap<QPair<quint32, quint32>, QByteArray> pairs;
    for (const QByteArray &codes : codeStrings) {
        const QList<quint32> glyphs = layoutGlyphs(r.sorvaneFont(), codes);
        if (glyphs.size() != codes.size())
            continue;  // checkQtLayout reports it
        qsizetype last = -1;
        for (qsizetype i = 0; i < codes.size(); ++i) {
            if (zeroWidth(codes[i]))
                continue;
            if (last >= 0 && joins(codes[last]) && joins(codes[i]))
                pairs.insert({glyphs[last], glyphs[i]}, QByteArray() + codes[last] + codes[i]);
            last = i;
        }
    }
    // Two glyphs join when their ink, drawn one after the other, makes one piece less
    // than the two drawn apart.
    CheckResult res;
    QStringList known;
    QSet<QString> failed;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        const QList<quint32> both{it.key().first, it.key().second};
        if (!inkJoins(glyphInk(r.sorvane(), both, {true, false}), glyphInk(r.sorvane(), both, {false, true}),
                      glyphInk(r.sorvane(), both, {true, true}))) {
            const QString msg = QStringLiteral("\"%1\"").arg(QString::fromLatin1(it.value()));
            if (knownGaps().contains(it.value()))
                known << msg;
            else
                failed.insert(msg);
        }
    }
    res.failures = QStringList(failed.cbegin(), failed.cend());
    std::sort(res.failures.begin(), res.failures.end());
    known.removeDuplicates();
    res.notes << QStringLiteral("%1 glyph pairs meet in the words; known gaps: %2")
                     .arg(pairs.size()).arg(known.isEmpty() ? QStringLiteral("none") : known.join(u' '));
    for (QString &f : res.failures)
        f.prepend(QStringLiteral("stem gap where codes meet: "));
    return res;
}

CheckResult checkQtLayout(const WordRenderer &r, const QString &sorvanePath,
                          const QByteArrayList &codeStrings) {
    CheckResult res;
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(sorvanePath));
    if (!families.contains(QStringLiteral("Sorvane"))) {
        res.failures << QStringLiteral("Qt does not register %1 as \"Sorvane\"").arg(sorvanePath);
        return res;
    }
    const QFont &font = r.sorvaneFont();
    double worst = 0;
    int substituted = 0, forms = 0;
    QSet<quint32> markGlyphs;
    for (const QByteArray &codes : codeStrings) {
        const QString text = QString::fromLatin1(codes);
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QList<quint32> glyphs;
        QList<QPointF> positions;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            if (run.rawFont().familyName() != QLatin1String("Sorvane"))
                res.failures << QStringLiteral("Qt draws part of \"%1\" with %2").arg(text, run.rawFont().familyName());
            glyphs += run.glyphIndexes();
            positions += run.positions();
        }
        const QList<quint32> plain = r.sorvane().glyphIndexesForString(text);
        if (glyphs.size() != plain.size()) {
            res.failures << QStringLiteral("Qt joins or splits glyphs in \"%1\"").arg(text);
            continue;
        }
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const bool mark = codes[i] == '0' || codes[i] == '1';
            if (mark)
                markGlyphs.insert(glyphs[i]);
            if (glyphs[i] != plain[i])
                ++(mark ? substituted : forms);
        }
        const auto advances = r.sorvane().advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        for (qsizetype i = 1; i < positions.size(); ++i)
            worst = std::max(worst, std::abs(positions[i].x() - positions[i - 1].x() - advances[i - 1].x()));
    }
    // Hinted layouts round each advance to whole pixels; anything more is kerning.
    if (worst > 0.5 + 1e-6)
        res.failures << QStringLiteral("Qt moves glyphs by up to %1 px against their advances").arg(worst);
    const QList<quint32> marks(markGlyphs.cbegin(), markGlyphs.cend());
    const auto markAdvances = r.sorvane().advancesForGlyphIndexes(marks, QRawFont::UseDesignMetrics);
    for (qsizetype i = 0; i < marks.size(); ++i)
        if (std::abs(markAdvances[i].x()) > 1e-6)
            res.failures << QStringLiteral("mark glyph %1 advances %2 px").arg(marks[i]).arg(markAdvances[i].x());
    if (!r.sorvane().fontTable("GSUB").isEmpty() && substituted + forms == 0)
        res.failures << QStringLiteral("the font has contextual glyphs but Qt uses none of them");
    res.notes << QStringLiteral("Qt's own layout: one glyph per code, advances kept (largest difference %1 px); "
                                "%2 marks drawn by a contextual variant, %3 mark glyphs in use; "
                                "%4 other codes drawn by a contextual form")
                     .arg(worst, 0, 'f', 2).arg(substituted).arg(marks.size()).arg(forms);
    return res;
}

CheckResult checkPaneFit(const WordRenderer &r, const QByteArrayList &codeStrings, int paneHeight) {
    constexpr int kMargin = 24;
    CheckResult res;
    int low = kPaneWidth, high = 0, highest = std::numeric_limits<int>::max(), lowest = 0;
    for (const QByteArray &codes : codeStrings) {
        const QImage img = r.drawInPane(codes, kMargin, kMargin).convertToFormat(QImage::Format_Grayscale8);
        int first = img.width(), last = -1, top = -1, bottom = -1;
        for (int y = 0; y < img.height(); ++y) {
            const uchar *line = img.constScanLine(y);
            for (int x = 0; x < img.width(); ++x)
                if (line[x] < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
        }
        if (last < 0)
            continue;
        low = std::min(low, first - kMargin);
        high = std::max(high, last - kMargin);
        highest = std::min(highest, top);
        lowest = std::max(lowest, bottom - kMargin);
        if (first < kMargin || last >= kMargin + kPaneWidth)
            res.failures << QStringLiteral("ink outside the pane: codes \"%1\" span x = %2..%3")
                                .arg(QString::fromLatin1(codes)).arg(first - kMargin).arg(last - kMargin);
        if (top < kMargin)
            res.failures << QStringLiteral("ink above the pane's top, cut off there: codes \"%1\" start at y = %2")
                                .arg(QString::fromLatin1(codes)).arg(top - kMargin);
        if (paneHeight > 0 && bottom - kMargin >= paneHeight)
            res.failures << QStringLiteral("ink below the pane's bottom (y = %1), cut off there: codes \"%2\" end at y = %3")
                                .arg(paneHeight).arg(QString::fromLatin1(codes)).arg(bottom - kMargin);
    }
    res.notes << QStringLiteral("ink of all %1 words drawn as in the pane between x = %2 and %3 (pane 0..%4), "
                                "from y = %5 down to y = %6 (pane top 0%7)")
                     .arg(codeStrings.size()).arg(low).arg(high).arg(kPaneWidth - 1).arg(highest - kMargin)
                     .arg(lowest).arg(paneHeight > 0 ? QStringLiteral(", bottom %1").arg(paneHeight) : QString());
    return res;
}

}  // namespace sorvane
