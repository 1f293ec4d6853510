// The pane check sees ink the tutor's glyph pane would cut off, at its sides, at its
// top edge, where ink drawn before the start of the line is lost, and at its bottom.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "checks.h"

namespace {

const sorvane::WordRenderer &renderer() {
    static const sorvane::WordRenderer r(QStringLiteral(SORVANE_BUILT_FONT), QStringLiteral(SORVANE_NOTO_FONT));
    return r;
}

bool cutAtTop(const QByteArray &codes) {
    for (const QString &f : sorvane::checkPaneFit(renderer(), {codes}).failures)
        if (f.contains(QStringLiteral("above the pane's top")))
            return true;
    return false;
}

TEST(PaneFit, FailsOnInkBeforeTheStartOfTheLine) {
    ASSERT_TRUE(renderer().ok()) << qPrintable(renderer().error());
    // A mark first in the line has nothing to draw back over: its ink lies above the pane.
    EXPECT_TRUE(cutAtTop("1a"));
    EXPECT_TRUE(cutAtTop("0qa"));
}

TEST(PaneFit, WordStartsStayInsideThePane) {
    ASSERT_TRUE(renderer().ok()) << qPrintable(renderer().error());
    // g'a (its dot), and the initial pieces that once reached above the top edge.
    for (const QByteArray codes : {"(1a'B1-lA", "(1a'A", "cu", "wu", "FX", "yA"})
        EXPECT_TRUE(sorvane::checkPaneFit(renderer(), {codes}).failures.isEmpty()) << codes.constData();
}

TEST(PaneFit, FailsOnInkPastTheBottomWhenThePaneHasOne) {
    ASSERT_TRUE(renderer().ok()) << qPrintable(renderer().error());
    auto bottomCuts = [](const QByteArray &codes, int height) {
        const QStringList failures = sorvane::checkPaneFit(renderer(), {codes}, height).failures;
        return failures.size() == 1 && failures[0].contains(QStringLiteral("below the pane's bottom"));
    };
    // A word's ink ends within a few pixels of its last glyph's advance: tofohonggeri
    // (12 letters) draws some 218 px long, gisun 89, yA 35.
    for (const QByteArray codes : {"Do-wo-ho-nqa1rI", "q1isu-A", "yA"}) {
        const int length = int(renderer().codesWidth(codes));
        EXPECT_TRUE(bottomCuts(codes, length - 6)) << codes.constData();
        EXPECT_TRUE(sorvane::checkPaneFit(renderer(), {codes}, length + 6).failures.isEmpty()) << codes.constData();
    }
    EXPECT_TRUE(bottomCuts("Do-wo-ho-nqa1rI", sorvane::kTypedPaneHeight));
    EXPECT_TRUE(bottomCuts("Do-wo-ho-nqa1rI", sorvane::kTargetPaneHeight));
    EXPECT_TRUE(sorvane::checkPaneFit(renderer(), {"Do-wo-ho-nqa1rI"}).failures.isEmpty());  // open at the bottom
}

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
