// The pane check sees ink the tutor's glyph pane would cut off, at its sides and at its
// top edge, where ink drawn before the start of the line is lost.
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

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
