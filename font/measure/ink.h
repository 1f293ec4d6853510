// A binarised rendering held column by column: bit y of a column is the pixel in row y.
#pragma once
#include <cstdint>
#include <vector>

class QImage;

namespace sorvane {

constexpr int kInkRows = 64;  // every rendering of a word fits 64 rows

struct Ink {
    std::vector<uint64_t> cols;

    int width() const { return int(cols.size()); }
    long pixels() const;
    // Columns from the first to the last one with ink (empty when there is none).
    Ink cropped() const;
};

// Pixels darker than 50 % count as ink; rows beyond kInkRows are ignored.
Ink inkOf(const QImage &gray);

}  // namespace sorvane
