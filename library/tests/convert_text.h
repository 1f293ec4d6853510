// Test helpers around the exported conversion.
#ifndef BRONTEL_TESTS_CONVERT_TEXT_H
#define BRONTEL_TESTS_CONVERT_TEXT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "brontel.h"

// A copy of fQuorrin's result for text.
inline std::string glyphs(const std::string &text, std::int32_t *wordCount = nullptr) {
  return fQuorrin(text.c_str(), wordCount);
}

// One romanized text and the glyph codes it must give.
struct Case {
  const char *text;
  const char *codes;
};

inline void expectAll(std::initializer_list<Case> cases) {
  for (const auto &c : cases) EXPECT_EQ(glyphs(c.text), c.codes) << c.text;
}

#endif
