// Agreement of two renderings of one word: the font's codes against the shaped spelling.
#pragma once
#include "ink.h"

namespace sorvane {

// Tolerant ink F-score: precision is the share of `font` ink within 2 px of `reference`
// ink, recall the share of `reference` ink within 2 px of `font` ink; the best over
// shifts of up to +-4 px along the line and +-1 px across. 0 when either has no ink
// (1 when both have none).
double tolerantF(const Ink &font, const Ink &reference);

// The same tolerant F-score after pairing the pixel columns of both (cropped to their
// ink) by dynamic time warping: longer or shorter stems between letters cost nothing,
// a missing, extra or misplaced tooth, loop, tail, dot or ring still does.
double dtwF(const Ink &font, const Ink &reference);

}  // namespace sorvane
