// Words that convert as a whole, before any letter rule: a few words with fixed
// spellings, and the words of one byte.
#ifndef BRONTEL_WHOLE_WORDS_H
#define BRONTEL_WHOLE_WORDS_H

#include <optional>
#include <span>
#include <string_view>

namespace brontel {

struct WordCodes {
  std::string_view word;
  std::string_view codes;
};

// Words with a fixed spelling, tested in this order; only the bare word matches.
std::span<const WordCodes> wholeWords();
// The one-byte words that are not copied unchanged.
std::span<const WordCodes> oneLetterWords();

// The codes of a word that converts as a whole, or nothing when the letter rules apply
// (words of two or more bytes that are not whole words, and the empty word).
std::optional<std::string_view> wholeWordCodes(std::string_view word);

}  // namespace brontel

#endif
