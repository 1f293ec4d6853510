// Ordered rule tables for one letter position. Each row names a byte, an optional test
// of where the byte stands, up to two neighbour tests and the codes it emits; for a
// byte, the first row whose tests all hold decides. A byte that no row of its table
// names, or for which no row holds, is copied unchanged.
//
// The rows are written as below, with the neighbour lists as text; at compile time each
// table turns them into the form the conversion reads (see RuleTable).
#ifndef BRONTEL_RULE_TABLE_H
#define BRONTEL_RULE_TABLE_H

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "packed_codes.h"

namespace brontel {

enum class Where : unsigned char {
  Anywhere,
  NextIsLast,  // the byte after this one is the word's last (at index 0: a two-byte word)
  Second,      // index 1
  UpToThird,   // index 1 or 2
};

// The neighbour `offset` bytes away is one of `bytes` (with `none`: is none of them).
// A neighbour before the start of the word fails the whole row, negated or not; the
// one just past the end reads as 0, which no list holds. Offset 0: no test.
struct Look {
  signed char offset = 0;
  std::string_view bytes{};
  bool none = false;
};

constexpr Look prev(std::string_view b) { return {-1, b}; }
constexpr Look prev2(std::string_view b) { return {-2, b}; }
constexpr Look prev2Not(std::string_view b) { return {-2, b, true}; }
constexpr Look next(std::string_view b) { return {1, b}; }
constexpr Look next2(std::string_view b) { return {2, b}; }

enum class Act : unsigned char {
  Append,     // append the codes
  DropStems,  // append nothing; delete every "-" the word has emitted so far
};

struct Rule {
  char byte;
  Where where;
  Look first;
  Look second;
  std::string_view codes;
  Act act = Act::Append;
};

// A word as the rows read it: its bytes and its length. The two bytes before it and the
// two after it must be readable, and the one just after it must be a space or a zero
// (as in a line, or at its end); no neighbour list holds either, so that byte reads as
// the zero a test past the end sees.
struct WordBytes {
  const unsigned char *bytes;
  std::size_t size;
};

// What the deciding row of a byte does; a byte no row holds for is copied.
struct alignas(8) Outcome {
  PackedCodes codes;
  Act act = Act::Append;
};

// The rows of one position, turned at compile time into bit columns so that finding the
// first row that holds takes a few table reads and no search: for each neighbour offset
// and each byte standing there, the set of rows whose tests at that offset hold for it;
// likewise the rows that may hold at an index. The rows of a byte hold where all these
// sets meet, and the lowest of them decides.
class RuleTable {
 public:
  static constexpr std::size_t kMaxRows = 128;  // row bits in two 64-bit words
  static constexpr std::size_t kMaxRowsPerByte = 16;

  // Rows must be grouped by byte in ascending byte order; a table out of order does not
  // compile.
  template <std::size_t N>
  consteval explicit RuleTable(const Rule (&rows)[N]) : rows_(rows), rowCount_(N) {
    if (N > kMaxRows) throw "too many rows for one table";
    // Each byte's rows get consecutive bits within one word, and consecutive outcomes
    // followed by the copy of the byte.
    std::array<unsigned char, N> wordOf{}, bitOf{};
    std::size_t r = 0, word = 0, used = 0;
    for (std::size_t b = 0; b < 256; ++b) {
      const std::size_t first = r;
      while (r < N && static_cast<unsigned char>(rows[r].byte) == b) ++r;
      const std::size_t count = r - first;
      if (count > kMaxRowsPerByte) throw "too many rows for one byte";
      if (used + count > 64) ++word, used = 0;
      if (word >= kWords) throw "the rows do not fit in the row bits";
      byByte_[b] = {static_cast<unsigned char>(word), static_cast<unsigned char>(used),
                    static_cast<std::uint16_t>((1u << count) - 1), static_cast<std::uint16_t>(first + b),
                    static_cast<std::uint16_t>(first)};
      for (std::size_t k = first; k < r; ++k) {
        wordOf[k] = static_cast<unsigned char>(word), bitOf[k] = static_cast<unsigned char>(used++);
        outcomes_[k + b] = {PackedCodes(rows[k].codes), rows[k].act};
      }
      outcomes_[r + b] = {PackedCodes(static_cast<char>(b)), Act::Append};
    }
    if (r != N) throw "rule rows are not in ascending byte order";

    // A row holds for every byte at an offset it does not test; at one it tests, for the
    // bytes of its list (or, negated, for all others). x = 0 is what a test past the
    // end reads, and no list holds it.
    for (std::size_t slot = 0; slot < 4; ++slot) {
      std::array<std::uint64_t, kWords> untested{};
      for (std::size_t k = 0; k < N; ++k)
        if (!testAt(rows[k], kOffsets[slot])) untested[wordOf[k]] |= std::uint64_t{1} << bitOf[k];
      for (std::size_t w = 0; w < kWords; ++w) seen_[slot][w].fill(untested[w]);
      for (std::size_t k = 0; k < N; ++k) {
        const Look *look = testAt(rows[k], kOffsets[slot]);
        if (!look) continue;
        auto &column = seen_[slot][wordOf[k]];
        const std::uint64_t bit = std::uint64_t{1} << bitOf[k];
        for (char c : look->bytes)
          // A space or a zero stands just past a word; a list holding one would tell
          // them apart from a byte that is not there.
          if (c == ' ' || c == '\0') throw "a neighbour list holds a space or a zero";
        if (look->none) {
          for (std::size_t x = 0; x < 256; ++x)
            if (look->bytes.find(static_cast<char>(x)) == std::string_view::npos) column[x] |= bit;
        } else {
          for (char c : look->bytes) column[static_cast<unsigned char>(c)] |= bit;
        }
      }
    }
    // NextIsLast is a test of two neighbours: the next byte is in the word (not the zero
    // or space past its end) and the one after it is past the end (read as 0).
    for (std::size_t k = 0; k < N; ++k) {
      if (rows[k].where != Where::NextIsLast) continue;
      const std::uint64_t bit = std::uint64_t{1} << bitOf[k];
      seen_[2][wordOf[k]][0] &= ~bit;
      seen_[2][wordOf[k]][' '] &= ~bit;
      for (std::size_t x = 1; x < 256; ++x) seen_[3][wordOf[k]][x] &= ~bit;
    }
    for (std::size_t k = 0; k < N; ++k)
      for (std::size_t index = 0; index < 4; ++index)
        if (mayHoldAt(rows[k], index)) atIndex_[index][wordOf[k]] |= std::uint64_t{1} << bitOf[k];
  }

  // What index i of the word gets: the outcome of the first row that holds, or the copy.
  const Outcome &decide(WordBytes word, std::size_t i) const {
    const ByteRows &g = byByte_[word.bytes[i]];
    return outcomes_[g.firstOutcome + static_cast<unsigned>(std::countr_zero(holdingRows(word, i, g)))];
  }

  // The index in rows() of the row that decides index i of the word, or -1 when no row
  // holds and the byte is copied.
  int decidingRow(WordBytes word, std::size_t i) const {
    const ByteRows &g = byByte_[word.bytes[i]];
    const int k = std::countr_zero(holdingRows(word, i, g));
    return (g.mask >> k) & 1 ? g.firstRow + k : -1;
  }

  std::span<const Rule> rows() const { return {rows_, rowCount_}; }

 private:
  static constexpr std::size_t kWords = kMaxRows / 64;
  static constexpr int kOffsets[4] = {-2, -1, 1, 2};

  struct ByteRows {
    unsigned char word;          // which word of the row bits holds this byte's rows
    unsigned char shift;         // the bit of its first row
    std::uint16_t mask;          // one bit for each of its rows
    std::uint16_t firstOutcome;  // its rows' outcomes, then the copy
    std::uint16_t firstRow;      // the index of its first row in rows()
  };

  // One bit for each of the byte's rows that holds at index i, in order, and above them
  // the bit that stands for the copy.
  std::uint32_t holdingRows(WordBytes word, std::size_t i, const ByteRows &g) const {
    const unsigned char *at = word.bytes + i;
    // Neighbours before the start are read, but atIndex_ leaves out the rows that would
    // look there. Two bytes on, at the last index, stands the next word: that one is
    // read as the zero past the end.
    const unsigned n2 = at[2] & (0u - static_cast<unsigned>(i + 2 < word.size));  // without a branch
    const std::uint64_t holding = seen_[0][g.word][at[-2]] & seen_[1][g.word][at[-1]] & seen_[2][g.word][at[1]] &
                                  seen_[3][g.word][n2] & atIndex_[i < 3 ? i : 3][g.word];
    return static_cast<std::uint32_t>((holding >> g.shift) & g.mask) | (g.mask + 1u);
  }

  // The rule's test of the neighbour at `offset`, or null when it has none there.
  static constexpr const Look *testAt(const Rule &rule, int offset) {
    for (const Look *look : {&rule.first, &rule.second})
      if (look->offset < -2 || look->offset > 2) throw "a row looks further than two bytes away";
    if (rule.first.offset != 0 && rule.first.offset == rule.second.offset) throw "a row tests one neighbour twice";
    if (rule.first.offset == offset) return &rule.first;
    if (rule.second.offset == offset) return &rule.second;
    return nullptr;
  }

  // Whether the rule may hold at `index` (3: any index from 3 on): it stands right, and
  // every neighbour it reads before the byte is inside the word.
  static constexpr bool mayHoldAt(const Rule &rule, std::size_t index) {
    for (const Look &look : {rule.first, rule.second})
      if (look.offset < 0 && index < static_cast<std::size_t>(-look.offset)) return false;
    switch (rule.where) {
      case Where::Anywhere:
      case Where::NextIsLast: return true;  // a test of the neighbours, in seen_
      case Where::Second: return index == 1;
      case Where::UpToThird: return index <= 2;
    }
    return false;
  }

  const Rule *rows_;
  std::size_t rowCount_;
  std::array<ByteRows, 256> byByte_{};
  std::array<std::array<std::array<std::uint64_t, 256>, kWords>, 4> seen_{};  // offsets -2 -1 +1 +2
  std::array<std::array<std::uint64_t, kWords>, 4> atIndex_{};  // index 0, 1, 2, 3 and on
  std::array<Outcome, kMaxRows + 256> outcomes_{};
};

extern const RuleTable kInitialRules;
extern const RuleTable kMedialRules;
extern const RuleTable kFinalRules;

// Writes the codes of a word of two or more bytes, each index by the table of its
// position, at out, and returns their end. out has room for four codes a byte and three
// bytes more. A shorter word writes nothing: it converts as a whole.
char *applyLetterRules(WordBytes word, char *out);

}  // namespace brontel

#endif
