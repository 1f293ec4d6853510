#include "score.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>

namespace sorvane {
namespace {

uint64_t shiftRows(uint64_t col, int dy) {
    if (dy >= 64 || dy <= -64)
        return 0;
    return dy >= 0 ? col << dy : col >> -dy;
}

uint64_t spreadRows(uint64_t col, int r) {
    uint64_t out = col;
    for (int d = 1; d <= r; ++d)
        out |= (col << d) | (col >> d);
    return out;
}

// Everything within 2 px (Euclidean) of the ink.
Ink dilate2(const Ink &ink) {
    static constexpr int kReach[] = {0, 1, 2, 1, 0};  // rows reached at column offsets -2..2
    Ink out;
    const int w = ink.width();
    out.cols.assign(size_t(w), 0);
    for (int x = 0; x < w; ++x)
        for (int dx = -2; dx <= 2; ++dx) {
            const int sx = x + dx;
            if (sx >= 0 && sx < w)
                out.cols[size_t(x)] |= spreadRows(ink.cols[size_t(sx)], kReach[dx + 2]);
        }
    return out;
}

// Ink of `a`, moved by (dx, dy), that falls on `mask`.
long hits(const Ink &a, const Ink &mask, int dx, int dy) {
    long n = 0;
    for (int x = 0; x < a.width(); ++x) {
        const int mx = x + dx;
        if (mx >= 0 && mx < mask.width())
            n += std::popcount(shiftRows(a.cols[size_t(x)], dy) & mask.cols[size_t(mx)]);
    }
    return n;
}

double fScore(double precision, double recall) {
    return precision + recall > 0 ? 2 * precision * recall / (precision + recall) : 0;
}

// Pads both renderings to one width with room for the shifts.
Ink padded(const Ink &ink, int width, int left) {
    Ink out;
    out.cols.assign(size_t(width), 0);
    std::copy(ink.cols.begin(), ink.cols.end(), out.cols.begin() + left);
    return out;
}

double bestShiftedF(const Ink &font, const Ink &ref, int maxDx, int maxDy) {
    const long fontInk = font.pixels(), refInk = ref.pixels();
    if (fontInk == 0 || refInk == 0)
        return fontInk == refInk ? 1.0 : 0.0;
    const int width = std::max(font.width(), ref.width()) + 2 * maxDx + 4;
    const Ink a = padded(font, width, maxDx + 2), b = padded(ref, width, maxDx + 2);
    const Ink da = dilate2(a), db = dilate2(b);
    double best = 0;
    for (int dx = -maxDx; dx <= maxDx; ++dx)
        for (int dy = -maxDy; dy <= maxDy; ++dy) {
            const double precision = double(hits(a, db, dx, dy)) / double(fontInk);
            const double recall = double(hits(b, da, -dx, -dy)) / double(refInk);
            best = std::max(best, fScore(precision, recall));
        }
    return best;
}

}  // namespace

double tolerantF(const Ink &font, const Ink &reference) {
    return bestShiftedF(font, reference, 4, 1);
}

double dtwF(const Ink &fontInk, const Ink &refInk) {
    const Ink font = fontInk.cropped(), ref = refInk.cropped();
    const int n = font.width(), m = ref.width();
    if (n == 0 || m == 0)
        return n == m ? 1.0 : 0.0;
    double best = 0;
    std::vector<uint32_t> acc(size_t(n) * size_t(m));
    for (int dy = -1; dy <= 1; ++dy) {
        std::vector<uint64_t> a(static_cast<size_t>(n)), spreadA(static_cast<size_t>(n)), spreadB(static_cast<size_t>(m));
        for (int i = 0; i < n; ++i) {
            a[size_t(i)] = shiftRows(font.cols[size_t(i)], dy);
            spreadA[size_t(i)] = spreadRows(a[size_t(i)], 2);
        }
        for (int j = 0; j < m; ++j)
            spreadB[size_t(j)] = spreadRows(ref.cols[size_t(j)], 2);
        auto cost = [&](int i, int j) {
            return uint32_t(std::popcount(a[size_t(i)] & ~spreadB[size_t(j)]) +
                            std::popcount(ref.cols[size_t(j)] & ~spreadA[size_t(i)]));
        };
        auto at = [&](int i, int j) -> uint32_t & { return acc[size_t(i) * size_t(m) + size_t(j)]; };
        constexpr uint32_t kFar = std::numeric_limits<uint32_t>::max() / 2;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j) {
                uint32_t before = 0;
                if (i > 0 || j > 0) {
                    before = kFar;
                    if (i > 0) before = std::min(before, at(i - 1, j));
                    if (j > 0) before = std::min(before, at(i, j - 1));
                    if (i > 0 && j > 0) before = std::min(before, at(i - 1, j - 1));
                }
                at(i, j) = before + cost(i, j);
            }
        // Walk the cheapest path back and lay both renderings out along it.
        Ink wa, wb;
        int i = n - 1, j = m - 1;
        while (true) {
            wa.cols.push_back(a[size_t(i)]);
            wb.cols.push_back(ref.cols[size_t(j)]);
            if (i == 0 && j == 0)
                break;
            if (i == 0) { --j; continue; }
            if (j == 0) { --i; continue; }
            const uint32_t diag = at(i - 1, j - 1), up = at(i - 1, j), left = at(i, j - 1);
            if (diag <= up && diag <= left) { --i; --j; }
            else if (up <= left) --i;
            else --j;
        }
        best = std::max(best, bestShiftedF(wa, wb, 0, 0));
    }
    return best;
}

}  // namespace sorvane
