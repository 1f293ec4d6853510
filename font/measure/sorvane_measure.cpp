// sorvane_measure: how closely Sorvane, drawn code by code as the tutor draws it, matches
// HarfBuzz's shaping of the same words in Noto Sans Mongolian; and whether the font holds
// together (coverage, zero-width marks, stem joins, fit in the glyph pane).
//
//   sorvane_measure --sorvane S.ttf --noto N.ttf [--recipe R] [--words FILE] [--check]
//                   [--worst N] [--sheet FILE.png] [--pictures DIR word...] [--score word...]
//   sorvane_measure --pane-fit PRACTICE_FILE...
//
// The word file defaults to the shared word list beside the repository; the environment
// variable SORVANE_WORDS overrides it. With --check the exit code is 1 when a figure
// misses its bar and 77 (skipped) when the word file is absent. With --pane-fit it only
// draws every word of the practice files given and exits 1 when one leaves the glyph
// pane at a side, the top or the bottom.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

#include "brontel.h"
#include "checks.h"
#include "measurement.h"
#include "pictures.h"
#include "romanize.h"
#include "word_list.h"

using namespace sorvane;

namespace {

constexpr int kSkipped = 77;

// What the font must reach on the measured words.
constexpr double kBarF2Mean = 0.994, kBarF2Median = 0.97, kBarShare090 = 0.995, kBarDtwMean = 0.995;
constexpr double kBarAlone = 0.95, kBarCodeShare = 0.40;
constexpr int kCodeMinWords = 10;

QByteArray convert(const QByteArray &word) {
    int32_t count = 0;
    return QByteArray(fQuorrin(word.constData(), &count));
}

void print(const QString &s) { std::printf("%s\n", qPrintable(s)); }

QString codeName(char c) { return QStringLiteral("\"%1\"").arg(QChar::fromLatin1(c)); }

// Every word of the practice files (a word a line), drawn as the tutor draws it, inside
// both glyph panes: 61 px across and 177 px down, the shorter pane's length.
int checkPracticeFilesFit(const WordRenderer &r, const QStringList &files) {
    int words = 0, failures = 0;
    for (const QString &path : files) {
        QByteArrayList fileWords;
        if (!practiceFileWords(path, &fileWords)) {
            print(QStringLiteral("FAIL %1: cannot read it").arg(path));
            ++failures;
            continue;
        }
        words += int(fileWords.size());
        for (const QByteArray &word : fileWords) {
            for (const QString &why : checkPaneFit(r, {convert(word)}, kTypedPaneHeight).failures) {
                print(QStringLiteral("FAIL %1: \"%2\": %3").arg(QFileInfo(path).fileName(), QString::fromLatin1(word), why));
                ++failures;
            }
        }
    }
    print(QStringLiteral("%1 words of %2 practice files drawn in the glyph pane (%3 x %4 px): %5")
              .arg(words).arg(files.size()).arg(kPaneWidth).arg(kTypedPaneHeight)
              .arg(failures ? QStringLiteral("%1 cut off").arg(failures) : QStringLiteral("all fit")));
    return failures || files.isEmpty() ? 1 : 0;
}

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Measures the Manchu display font Sorvane against Noto Sans Mongolian."));
    cli.addHelpOption();
    cli.addOptions({
        {"sorvane", "Sorvane font file.", "ttf", QStringLiteral(SORVANE_BUILT_FONT)},
        {"noto", "Noto Sans Mongolian font file.", "ttf", QStringLiteral(SORVANE_NOTO_FONT)},
        {"words", "Word list (default: $SORVANE_WORDS or the shared list).", "file"},
        {"recipe", "Which lines of the word list to measure.", "file", QStringLiteral(SORVANE_RECIPE)},
        {"check", "Fail (exit 1) when a figure misses its bar; exit 77 without a word list."},
        {"worst", "How many of the worst words to list.", "n", "15"},
        {"sheet", "Write a sheet of all glyphs.", "png"},
        {"pictures", "Write side-by-side pictures of the words given as arguments.", "dir"},
        {"score", "Only score the words given as arguments."},
        {"lessons", "Folder of practice files (\"NN name.txt\", a word a line) whose words must fit the pane too.", "dir",
         QStringLiteral(SORVANE_LESSONS_DIR)},
        {"pane-fit", "Only check that every word of the practice files given as arguments fits the glyph pane."},
        {"code", "Measure only the words whose codes hold these codes in a row (e.g. 1, or q1).", "codes"},
        {"brief", "Print only the four word figures on one line."},
    });
    cli.process(app);

    const WordRenderer r(cli.value("sorvane"), cli.value("noto"));
    if (!r.ok()) {
        std::fprintf(stderr, "sorvane_measure: %s\n", qPrintable(r.error()));
        return 2;
    }
    if (cli.isSet("pane-fit"))
        return checkPracticeFilesFit(r, cli.positionalArguments());
    if (cli.isSet("sheet"))
        writeSheet(r, ruleCodes() + copiedBytes(), {"B1", "a1", "q1", "Q1", "P1", "(1", "q0", "Q0"},
                   cli.value("sheet"));
    if (cli.isSet("pictures")) {
        QDir().mkpath(cli.value("pictures"));
        QList<QPair<QByteArray, QByteArray>> all;
        for (const QString &w : cli.positionalArguments()) {
            const QByteArray word = w.toLatin1();
            all.append({word, convert(word)});
            writeWordPicture(r, word, all.last().second, cli.value("pictures") + u'/' + w + QStringLiteral(".png"));
        }
        writeWordMontage(r, all, cli.value("pictures") + QStringLiteral("/all-words.png"));
    }
    if (cli.isSet("score")) {
        for (const QString &w : cli.positionalArguments()) {
            const WordScore s = scoreWord(r, w.toLatin1(), convert(w.toLatin1()));
            print(QStringLiteral("%1  f2 %2  dtw %3  %4   Noto: %5").arg(w, -16).arg(s.f2, 0, 'f', 3).arg(s.dtw, 0, 'f', 3)
                      .arg(QString::fromLatin1(s.codes), -14)
                      .arg(QString::fromLatin1(shapedGlyphNames(r, manchuUnicode(w.toLatin1())).join(' '))));
        }
    }
    if (cli.isSet("sheet") || cli.isSet("pictures") || cli.isSet("score"))
        return 0;

    QString wordFile = cli.value("words");
    if (wordFile.isEmpty())
        wordFile = qEnvironmentVariableIsSet("SORVANE_WORDS") ? qEnvironmentVariable("SORVANE_WORDS")
                                                               : QStringLiteral(SORVANE_DEFAULT_WORDS);
    if (!QFileInfo::exists(wordFile)) {
        print(QStringLiteral("SKIPPED: no word list at %1 (set SORVANE_WORDS to measure)").arg(wordFile));
        return cli.isSet("check") ? kSkipped : 0;
    }
    QString error;
    QByteArrayList words = wordsFromRecipe(cli.value("recipe"), wordFile, &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "sorvane_measure: %s\n", qPrintable(error));
        return 2;
    }

    if (cli.isSet("code")) {
        const QByteArray code = cli.value("code").toLatin1();
        QByteArrayList some;
        for (const QByteArray &w : words)
            if (convert(w).contains(code))
                some << w;
        words = some;
    }
    QStringList misses;
    auto bar = [&](bool ok, const QString &what) {
        if (!ok)
            misses << what;
        return ok ? "" : "   <-- below the bar";
    };

    const ListFigures fig = measureList(r, words, convert);
    if (cli.isSet("brief")) {
        std::printf("%d words  f2 mean %.4f  median %.4f  >=0.90 %.1f %%  dtw %.4f\n", int(words.size()),
                    fig.f2Mean, fig.f2Median, 100 * fig.shareAbove090, fig.dtwMean);
        return 0;
    }
    print(QStringLiteral("Sorvane against Noto Sans Mongolian (HarfBuzz), %1 px, %2 words of %3")
              .arg(kEmPx).arg(words.size()).arg(QFileInfo(wordFile).fileName()));
    std::printf("  tolerant ink F-score (2 px): mean %.4f%s\n", fig.f2Mean, bar(fig.f2Mean >= kBarF2Mean, "F-score mean"));
    std::printf("                               median %.4f%s\n", fig.f2Median, bar(fig.f2Median >= kBarF2Median, "F-score median"));
    std::printf("  words with F >= 0.90: %.1f %%%s   (>= 0.95: %.1f %%)\n", 100 * fig.shareAbove090,
                bar(fig.shareAbove090 >= kBarShare090, "share >= 0.90"), 100 * fig.shareAbove095);
    std::printf("  column-aligned (DTW) F-score: mean %.4f%s\n", fig.dtwMean, bar(fig.dtwMean >= kBarDtwMean, "DTW mean"));

    QList<WordScore> worst = fig.words;
    std::sort(worst.begin(), worst.end(), [](const WordScore &a, const WordScore &b) { return a.f2 < b.f2; });
    print(QStringLiteral("  worst words (F, DTW, codes):"));
    for (qsizetype i = 0; i < std::min<qsizetype>(worst.size(), cli.value("worst").toInt()); ++i)
        print(QStringLiteral("    %1 %2 %3  %4").arg(QString::fromLatin1(worst[i].word), -18)
                  .arg(worst[i].f2, 0, 'f', 3).arg(worst[i].dtw, 0, 'f', 3).arg(QString::fromLatin1(worst[i].codes)));

    print(QStringLiteral("Each whole-glyph code alone against its Noto glyph (bar %1):").arg(kBarAlone));
    QStringList alone;
    double lowest = 1;
    for (const WholeGlyph &g : wholeGlyphCodes()) {
        const double s = scoreAlone(r, g);
        lowest = std::min(lowest, s);
        if (s < kBarAlone)
            misses << QStringLiteral("code %1 alone %2 against %3").arg(codeName(g.code)).arg(s, 0, 'f', 3).arg(g.notoGlyph);
        alone << QStringLiteral("%1 %2").arg(QChar::fromLatin1(g.code)).arg(s, 0, 'f', 3);
    }
    for (qsizetype i = 0; i < alone.size(); i += 8)
        print(QStringLiteral("    ") + alone.mid(i, 8).join(QStringLiteral("   ")));
    std::printf("  lowest %.3f\n", lowest);

    print(QStringLiteral("Share of each code's words with DTW >= %1 (bar %2 for codes in >= %3 words):")
              .arg(kGoodDtw).arg(kBarCodeShare).arg(kCodeMinWords));
    QStringList shares;
    for (auto it = fig.perCode.cbegin(); it != fig.perCode.cend(); ++it) {
        const double share = double(it->goodWords) / it->words;
        shares << QStringLiteral("%1 %2/%3").arg(QChar::fromLatin1(it.key())).arg(share, 0, 'f', 2).arg(it->words);
        if (it->words >= kCodeMinWords && share < kBarCodeShare)
            misses << QStringLiteral("code %1: %2 of its %3 words at DTW >= %4")
                          .arg(codeName(it.key())).arg(share, 0, 'f', 2).arg(it->words).arg(kGoodDtw);
    }
    for (qsizetype i = 0; i < shares.size(); i += 8)
        print(QStringLiteral("    ") + shares.mid(i, 8).join(QStringLiteral("   ")));

    print(QStringLiteral("Structure:"));
    QByteArrayList codeStrings, paneCodeStrings;
    for (const WordScore &s : fig.words)
        codeStrings << s.codes;
    paneCodeStrings = codeStrings;
    const QDir lessons(cli.value("lessons"));
    for (const QFileInfo &lesson : lessons.entryInfoList({QStringLiteral("[0-9][0-9] *.txt")}, QDir::Files)) {
        QByteArrayList lessonWords;
        practiceFileWords(lesson.filePath(), &lessonWords);
        for (const QByteArray &w : lessonWords)
            paneCodeStrings << convert(w);
    }
    for (const CheckResult &c : {checkCoverageAndName(r), checkQtLayout(r, cli.value("sorvane"), codeStrings),
                                 checkStemJoins(r, codeStrings), checkPaneFit(r, paneCodeStrings)}) {
        for (const QString &n : c.notes)
            print(QStringLiteral("  ") + n);
        for (const QString &f : c.failures)
            print(QStringLiteral("  FAIL ") + f);
        misses << c.failures;
    }

    if (misses.isEmpty()) {
        print(QStringLiteral("All figures meet the bar."));
        return 0;
    }
    print(QStringLiteral("%1 figure(s) miss the bar:").arg(misses.size()));
    for (const QString &m : misses.mid(0, 40))
        print(QStringLiteral("  ") + m);
    return cli.isSet("check") ? 1 : 0;
}
