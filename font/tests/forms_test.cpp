// Sorvane's contextual forms: drawn where standard shaping draws the piece otherwise and
// nowhere else, and with them the words of each mended group draw as HarfBuzz draws
// their Unicode spelling in Noto Sans Mongolian.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainterPath>

#include "brontel.h"
#include "checks.h"
#include "measurement.h"

namespace {

const sorvane::WordRenderer &renderer() {
    static const sorvane::WordRenderer r(QStringLiteral(SORVANE_BUILT_FONT), QStringLiteral(SORVANE_NOTO_FONT));
    return r;
}

QByteArray convert(const QByteArray &word) {
    int32_t count = 0;
    return QByteArray(fQuorrin(word.constData(), &count));
}

// Qt lays the codes out with a glyph drawn otherwise at `at` (a form), or with one drawn
// as the code's own glyph there (itself, or a stand-in that only carries the context).
TEST(ContextualForms, DrawnInTheirPlaceOnly) {
    ASSERT_TRUE(renderer().ok()) << qPrintable(renderer().error());
    struct Case {
        const char *codes;
        int at;
        bool form;
    };
    const Case cases[] = {
        {"ymxqaE", 5, true},      // emeke: the final e of -ke after an e
        {"]aba1qaE", 7, true},    // debeke: after the e of be
        {"Mu-qaE", 5, false},     // muke: after a u the ligature's tail
        {"SirqaE", 5, false},     // sirke: after a consonant too
        {"ymxqaE", 4, false},     // the bow's leg draws as itself
        {"ymxqaxe", 4, false},    // ... and -ke- inside a word
        {"FxQ", 2, true},         // feku
        {"ya>aB1Q", 5, false},    // endebuku: after bu's dot the ligature stays
        {"FxQ-", 2, false},       // ku inside a word
        {"FxQ0", 2, false},       // hu after an e
        {"Jo", 1, true},          // jo
        {"Jo-B-mbiV", 1, false},  // jobombi: the loop a longer word goes on from
        {"Su", 1, true},          // su
        {"Su-", 1, false},
        {"TawI", 2, true},        // tefi: f before the final i
        {"waA", 0, false},        // wan
        {"MumuQ0", 4, true},      // mumuhu: the bow after the u loop
        {"qa1exqiV", 7, true},    // geneki
        {"yalaqiV", 6, false},    // alaki: after the vowel a the masculine ki
    };
    for (const Case &c : cases) {
        const QByteArray codes(c.codes);
        const QList<quint32> glyphs = sorvane::layoutGlyphs(renderer().sorvaneFont(), codes);
        const QList<quint32> own = renderer().sorvane().glyphIndexesForString(QString::fromLatin1(codes));
        ASSERT_EQ(glyphs.size(), codes.size()) << c.codes;
        const QRawFont &f = renderer().sorvane();
        const bool drawnOtherwise = f.pathForGlyph(glyphs[c.at]) != f.pathForGlyph(own[c.at]);
        EXPECT_EQ(drawnOtherwise, c.form) << c.codes << " at " << c.at;
    }
}

// The words of each group, drawn as the tutor draws them, against standard shaping
// (tolerant ink F-score): the mended ones scored 0.78 to 0.89 with the code's own
// glyph; the words beside them that keep it must stay as they were.
TEST(ContextualForms, WordsDrawAsStandardShapingDraws) {
    ASSERT_TRUE(renderer().ok()) << qPrintable(renderer().error());
    struct Case {
        const char *word;
        double atLeast;
    };
    const Case cases[] = {
        {"emeke", 0.97},  {"eldeke", 0.96}, {"debeke", 0.96}, {"eke", 0.96},     // -ke after e
        {"feku", 0.98},   {"nimeku", 0.98}, {"elbeku", 0.98},                    // -eku
        {"jo", 0.98},     {"go", 0.98},     {"ju", 0.98},     {"su", 0.98},
        {"tu", 0.98},     {"du", 0.98},     {"fu", 0.92},                        // two letters
        {"tefi", 0.97},   {"gurifi", 0.97},                                      // -fi
        {"mumuhu", 0.96}, {"suksuhu", 0.95},                                     // -uhu
        {"geneki", 0.95}, {"gelfiyeken", 0.91},                                  // -eki, -eken
        {"muke", 0.98},   {"tucike", 0.98}, {"sirke", 0.98}, {"endebuku", 0.97}, // kept
        {"jobombi", 0.98}, {"alaki", 0.98},
    };
    for (const Case &c : cases) {
        const sorvane::WordScore s = sorvane::scoreWord(renderer(), c.word, convert(c.word));
        EXPECT_GE(s.f2, c.atLeast) << c.word << " (" << s.codes.constData() << ")";
    }
}

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
