// The scores on small drawn fixtures: a stem with teeth, like a word lying on its side.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "checks.h"
#include "score.h"

namespace {

using sorvane::Ink;

// A stem from x = 8 to 8 + length at rows 30..33, with 4-px teeth down to row 48
// at the given columns and 3x3 dots at row 20.
Ink word(int length, std::initializer_list<int> teeth, std::initializer_list<int> dots = {}) {
    QImage img(length + 40, sorvane::kInkRows, QImage::Format_Grayscale8);
    img.fill(255);
    QPainter p(&img);
    p.fillRect(8, 30, length, 4, Qt::black);
    for (int t : teeth)
        p.fillRect(t, 30, 4, 18, Qt::black);
    for (int d : dots)
        p.fillRect(d, 20, 3, 3, Qt::black);
    return sorvane::inkOf(img);
}

TEST(TolerantF, ForgivesSmallShiftsButNotAMissingTooth) {
    const Ink ref = word(100, {20, 50, 80});
    EXPECT_DOUBLE_EQ(sorvane::tolerantF(ref, ref), 1.0);
    EXPECT_DOUBLE_EQ(sorvane::tolerantF(word(100, {23, 53, 83}), ref), 1.0);  // within the 4-px search
    EXPECT_LT(sorvane::tolerantF(word(100, {20, 80}), ref), 0.97);
    EXPECT_LT(sorvane::tolerantF(word(100, {30, 60, 90}), ref), 0.95);      // 10 px off
    EXPECT_EQ(sorvane::tolerantF(Ink{}, ref), 0.0);
}

TEST(DtwF, ForgivesLongerStemsButSeesMissingAndExtraPieces) {
    const Ink ref = word(100, {20, 50, 80}, {52});
    const Ink stretched = word(130, {20, 65, 110}, {67});  // same letters, longer stems between
    EXPECT_LT(sorvane::tolerantF(stretched, ref), 0.9);
    EXPECT_GT(sorvane::dtwF(stretched, ref), 0.97);
    EXPECT_LT(sorvane::dtwF(word(100, {20, 35, 50, 80}, {52}), ref), 0.97);  // extra tooth
    // A lost dot weighs little in a long word; in a short one it shows.
    EXPECT_LT(sorvane::dtwF(word(100, {20, 50, 80}), ref), 1.0);
    EXPECT_LT(sorvane::dtwF(word(12, {12}), word(12, {12}, {14})), 0.97);
    EXPECT_DOUBLE_EQ(sorvane::dtwF(ref, ref), 1.0);
}

TEST(InkJoins, TellsTouchingStemsFromAGap) {
    auto bar = [](int from, int to) {
        QImage img(80, sorvane::kInkRows, QImage::Format_Grayscale8);
        img.fill(255);
        QPainter(&img).fillRect(from, 30, to - from, 4, Qt::black);
        return sorvane::inkOf(img);
    };
    auto both = [](const Ink &a, const Ink &b) {
        Ink out = a;
        for (size_t i = 0; i < out.cols.size(); ++i)
            out.cols[i] |= b.cols[i];
        return out;
    };
    EXPECT_TRUE(sorvane::inkJoins(bar(10, 40), bar(40, 70), both(bar(10, 40), bar(40, 70))));
    EXPECT_FALSE(sorvane::inkJoins(bar(10, 38), bar(40, 70), both(bar(10, 38), bar(40, 70))));
    EXPECT_EQ(sorvane::inkPieces(both(bar(10, 20), bar(30, 40))), 2);
}

}  // namespace
