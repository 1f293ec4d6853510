#include "ink.h"

#include <QImage>
#include <bit>

namespace sorvane {

long Ink::pixels() const {
    long n = 0;
    for (uint64_t c : cols)
        n += std::popcount(c);
    return n;
}

Ink Ink::cropped() const {
    int first = 0, last = width() - 1;
    while (first <= last && cols[size_t(first)] == 0)
        ++first;
    while (last >= first && cols[size_t(last)] == 0)
        --last;
    Ink out;
    if (first <= last)
        out.cols.assign(cols.begin() + first, cols.begin() + last + 1);
    return out;
}

Ink inkOf(const QImage &image) {
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    Ink ink;
    ink.cols.assign(size_t(gray.width()), 0);
    const int rows = std::min(gray.height(), kInkRows);
    for (int y = 0; y < rows; ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            if (line[x] < 128)
                ink.cols[size_t(x)] |= uint64_t(1) << y;
    }
    return ink;
}

}  // namespace sorvane
