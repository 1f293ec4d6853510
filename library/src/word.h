// A word of romanized Manchu as the rule tables see it: the position of each index.
#ifndef BRONTEL_WORD_H
#define BRONTEL_WORD_H

#include <cstddef>
#include <string_view>

namespace brontel {

enum class Position : unsigned char { Initial, Medial, Final };

// The marks that may close a word: "," "." "?" "!".
constexpr bool isPunctuation(char b) { return b == ',' || b == '.' || b == '?' || b == '!'; }

// The first final index of a word of two or more bytes: the last index is final, and so
// is the one before it when the word ends in a mark, so that the letter before the mark
// takes its final shape.
constexpr std::size_t finalFrom(std::string_view word) {
  return word.size() - (isPunctuation(word.back()) ? 2 : 1);
}

// Position of index i in a word of two or more bytes. Index 0 is always initial; the
// indexes from finalFrom on are final.
constexpr Position positionOf(std::string_view word, std::size_t i) {
  if (i == 0) return Position::Initial;
  return i >= finalFrom(word) ? Position::Final : Position::Medial;
}

}  // namespace brontel

#endif
