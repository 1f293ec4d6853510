#include "whole_words.h"

#include <array>
#include <cstdint>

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

// Most words are no whole word, and most of those differ from every whole word in
// their first byte or their length: for each first byte, bit n stands for a whole word
// of n bytes with that byte first.
consteval std::array<std::uint64_t, 256> lengthsByFirstByte() {
  std::array<std::uint64_t, 256> lengths{};
  for (const WordCodes &w : kWholeWords) {
    if (w.word.size() < 2 || w.word.size() >= 64) throw "whole words have 2 to 63 bytes";
    // A word's codes fit in the room the line reserves: four for each of its bytes.
    if (w.codes.size() > 4 * w.word.size()) throw "more than four codes a byte";
    lengths[static_cast<unsigned char>(w.word[0])] |= std::uint64_t{1} << w.word.size();
  }
  return lengths;
}
constexpr std::array<std::uint64_t, 256> kLengthsByFirstByte = lengthsByFirstByte();

// The codes of every one-byte word; a default entry (null data) stands for the byte itself.
consteval std::array<std::string_view, 256> oneByteCodes() {
  std::array<std::string_view, 256> codes{};
  for (const WordCodes &w : kOneLetterWords) {
    if (w.word.size() != 1 || w.codes.empty() || w.codes.size() > 4) throw "a one-letter word needs 1 to 4 codes";
    codes[static_cast<unsigned char>(w.word[0])] = w.codes;
  }
  return codes;
}
constexpr std::array<std::string_view, 256> kOneByteCodes = oneByteCodes();

}  // namespace

std::span<const WordCodes> wholeWords() { return kWholeWords; }
std::span<const WordCodes> oneLetterWords() { return kOneLetterWords; }

std::optional<std::string_view> wholeWordCodes(std::string_view word) {
  if (word.size() == 1) {
    const std::string_view codes = kOneByteCodes[static_cast<unsigned char>(word[0])];
    return codes.data() ? codes : word;  // any other single byte stands for itself
  }
  if (word.empty() || !(kLengthsByFirstByte[static_cast<unsigned char>(word[0])] >> (word.size() & 63) & 1) ||
      word.size() >= 64)
    return std::nullopt;
  for (const WordCodes &w : kWholeWords)
    if (w.word[0] == word[0] && w.word == word) return w.codes;
  return std::nullopt;
}

}  // namespace brontel
