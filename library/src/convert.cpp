#include "convert.h"

#include <cstring>

#include "packed_codes.h"
#include "whole_words.h"

namespace brontel {
namespace {

constexpr bool isCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }

// Eight bytes at a time: every byte's top bit, and each byte repeated in all eight.
constexpr std::uint64_t kHigh = 0x8080808080808080u;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
constexpr std::uint64_t each(unsigned char b) { return 0x0101010101010101u * b; }

// The eight bytes with A-Z made a-z; all other bytes, those above 0x7F too, unchanged.
constexpr std::uint64_t lowerCased(std::uint64_t eight) {
  const std::uint64_t low7 = eight & kLow7;  // no carry leaves a byte below
  const std::uint64_t fromA = low7 + each(0x80 - 'A');      // top bit: low7 >= 'A'
  const std::uint64_t pastZ = low7 + each(0x80 - 'Z' - 1);  // top bit: low7 > 'Z'
  const std::uint64_t capitals = fromA & ~pastZ & ~eight & kHigh;
  return eight | (capitals >> 2);  // 0x80 >> 2 is the 0x20 between A and a
}

// How many of the eight bytes are spaces.
constexpr std::size_t spacesIn(std::uint64_t eight) {
  const std::uint64_t x = eight ^ each(' ');  // a space is now a zero byte
  const std::uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);  // top bit: the byte is 0
  return static_cast<std::size_t>(((zero >> 7) * each(1)) >> 56);  // the sum of the eight bits
}

static_assert(lowerCased(0x415A5B40617A80C1u) == 0x617A5B40617A80C1u);  // "AZ[@az" and two high bytes
static_assert(spacesIn(0x2020002120A02000u) == 4);

}  // namespace

char *convertWord(WordBytes word, char *out) {
  if (const auto codes = wholeWordCodes({reinterpret_cast<const char *>(word.bytes), word.size})) {
    std::memcpy(out, codes->data(), codes->size());
    return out + codes->size();
  }
  return applyLetterRules(word, out);
}

std::string_view LineConverter::convert(std::string_view text, std::int32_t *wordCount) {
  const std::size_t n = text.size();
  // Lower-cased into the working copy first: text may be the previous result. Two zero
  // bytes stand before the line and two after it, where the rules may read.
  if (working_.size() < n + 4) working_.resize(n + 4);
  auto *const line = reinterpret_cast<unsigned char *>(working_.data()) + 2;
  std::size_t spaces = 0, j = 0;
  for (; j + 8 <= n; j += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + j, 8);
    spaces += spacesIn(eight);
    eight = lowerCased(eight);
    std::memcpy(line + j, &eight, 8);
  }
  for (; j < n; ++j) {
    const auto c = static_cast<unsigned char>(text[j]);
    line[j] = static_cast<unsigned char>(isCapital(c) ? c + ('a' - 'A') : c);
    spaces += c == ' ';
  }
  line[-2] = line[-1] = line[n] = line[n + 1] = 0;
  if (wordCount) *wordCount = static_cast<std::int32_t>(spaces + 1);

  // Every byte gives at most four codes; three more bytes let the last codes be written
  // four bytes at a time, and one holds the closing zero.
  if (glyphs_.size() < kMaxCodesPerByte * n + 4) glyphs_.resize(kMaxCodesPerByte * n + 4);
  char *const begin = glyphs_.data();
  char *out = begin;
  const unsigned char *word = line;
  const unsigned char *const end = line + n;
  for (;;) {
    const auto *space = static_cast<const unsigned char *>(std::memchr(word, ' ', static_cast<std::size_t>(end - word)));
    const unsigned char *wordEnd = space ? space : end;
    out = convertWord({word, static_cast<std::size_t>(wordEnd - word)}, out);
    if (!space) break;
    *out++ = ' ';
    word = space + 1;
  }
  *out = '\0';
  return {begin, static_cast<std::size_t>(out - begin)};
}

}  // namespace brontel
