// A word of romanized Manchu as the rule tables see it: its bytes, the position of
// each index, and the neighbours a rule may read.
#ifndef BRONTEL_WORD_H
#define BRONTEL_WORD_H

#include <cstddef>
#include <string_view>

namespace brontel {

enum class Position : unsigned char { Initial, Medial, Final };

// The marks that may close a word: "," "." "?" "!".
constexpr bool isPunctuation(char b) { return b == ',' || b == '.' || b == '?' || b == '!'; }

// Position of index i in a word of two or more bytes. Index 0 is always initial. The
// last index is final, and so is the one before it when the word ends in a mark, so
// that the letter before the mark takes its final shape.
constexpr Position positionOf(std::string_view word, std::size_t i) {
  if (i == 0) return Position::Initial;
  const std::size_t finalFrom = word.size() - (isPunctuation(word.back()) ? 2 : 1);
  return i >= finalFrom ? Position::Final : Position::Medial;
}

// The byte `offset` places from index i: -1 before the start of the word, 0 past its
// end (a zero equals no letter and no mark).
constexpr int neighbour(std::string_view word, std::size_t i, int offset) {
  const auto j = static_cast<std::ptrdiff_t>(i) + offset;
  if (j < 0) return -1;
  if (static_cast<std::size_t>(j) >= word.size()) return 0;
  return static_cast<unsigned char>(word[static_cast<std::size_t>(j)]);
}

}  // namespace brontel

#endif
