#include "whole_words.h"

#include <array>

namespace brontel {
namespace {

constexpr std::array<WordCodes, 7> kWholeWords{{
    {"bukvn", "B1QiA"},
    {"ii", "yI"},
    {"bukvri", "B1QirI"},
    {"kvke", "QiqaE"},
    {"nehv", "Zx-Q0-V"},
    {"nehvji", "Zx-Q0ijI"},
    {"welhvme", "wxl-Q0imX"},
}};

constexpr std::array<WordCodes, 10> kOneLetterWords{{
    {"!", "."},
    {".", "."},
    {"?", "."},
    {",", ","},
    {"a", "yA"},
    {"e", "yE"},
    {"i", "I"},
    {"o", "yo"},
    {"u", "yu"},
    {"v", "yo-V"},
}};

}  // namespace

std::span<const WordCodes> wholeWords() { return kWholeWords; }
std::span<const WordCodes> oneLetterWords() { return kOneLetterWords; }

std::optional<std::string_view> wholeWordCodes(std::string_view word) {
  for (const WordCodes &w : kWholeWords)
    if (w.word == word) return w.codes;
  if (word.size() != 1) return std::nullopt;
  for (const WordCodes &w : kOneLetterWords)
    if (w.word == word) return w.codes;
  return word;  // any other single byte stands for itself
}

}  // namespace brontel
