// Ordered rule tables for one letter position. Each row names a byte, an optional test
// of where the byte stands, up to two neighbour tests and the codes it emits; for a
// byte, the first row whose tests all hold decides. A byte that no row of its table
// names, or for which no row holds, is copied unchanged.
#ifndef BRONTEL_RULE_TABLE_H
#define BRONTEL_RULE_TABLE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "word_output.h"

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

class RuleTable {
 public:
  // Rows must be grouped by byte in ascending byte order; the index over them is built
  // at compile time, and a table out of order does not compile.
  template <std::size_t N>
  consteval explicit RuleTable(const Rule (&rows)[N]) : rows_(rows) {
    std::size_t r = 0;
    for (std::size_t b = 0; b < 256; ++b) {
      begin_[b] = static_cast<std::uint16_t>(r);
      while (r < N && static_cast<unsigned char>(rows[r].byte) == b) ++r;
    }
    begin_[256] = static_cast<std::uint16_t>(r);
    if (r != N) throw "rule rows are not in ascending byte order";
  }

  // Emits the codes for index i of the word into out.
  void apply(std::string_view word, std::size_t i, WordOutput &out) const;

  std::span<const Rule> rows() const { return {rows_, begin_[256]}; }

 private:
  const Rule *rows_;
  std::array<std::uint16_t, 257> begin_{};
};

extern const RuleTable kInitialRules;
extern const RuleTable kMedialRules;
extern const RuleTable kFinalRules;

}  // namespace brontel

#endif
