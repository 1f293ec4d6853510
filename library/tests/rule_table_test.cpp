// The rule tables as the conversion reads them (bit columns built at compile time) pick
// the same row as reading the written rows one by one, first match first.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "rule_table.h"

namespace {

using brontel::Look;
using brontel::Rule;
using brontel::RuleTable;
using brontel::Where;

// The neighbour test as the rows state it: before the start fails the row, past the end
// reads as 0, which no list holds.
bool sees(const Look &look, std::string_view word, std::size_t i) {
  if (look.offset == 0) return true;
  const auto j = static_cast<std::ptrdiff_t>(i) + look.offset;
  if (j < 0) return false;
  const int b = static_cast<std::size_t>(j) < word.size() ? static_cast<unsigned char>(word[static_cast<std::size_t>(j)]) : 0;
  const bool listed = b != 0 && look.bytes.find(static_cast<char>(b)) != std::string_view::npos;
  return listed != look.none;
}

bool standsRight(Where where, std::string_view word, std::size_t i) {
  switch (where) {
    case Where::Anywhere: return true;
    case Where::NextIsLast: return i + 2 == word.size();
    case Where::Second: return i == 1;
    case Where::UpToThird: return i <= 2;
  }
  return false;
}

int firstHoldingRow(const RuleTable &table, std::string_view word, std::size_t i) {
  const auto rows = table.rows();
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Rule &rule = rows[r];
    if (rule.byte == word[i] && standsRight(rule.where, word, i) && sees(rule.first, word, i) &&
        sees(rule.second, word, i))
      return static_cast<int>(r);
  }
  return -1;
}

// Checks every index of word, standing alone at the end of a line and between two other
// words (whose bytes the rows must not see).
void expectSameRows(const RuleTable &table, const char *name, const std::string &word) {
  for (const std::string &line : {std::string(2, '\0') + word + std::string(2, '\0'), "ab " + word + " cd"}) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(line.data()) + line.find(word, 2);
    for (std::size_t i = 0; i < word.size(); ++i)
      ASSERT_EQ(table.decidingRow({bytes, word.size()}, i), firstHoldingRow(table, word, i))
          << name << " table, \"" << word << "\" at " << i << " in \"" << line << '"';
  }
}

TEST(RuleTable, CompiledTablesPickTheRowReadingTheRowsPicks) {
  // Syllables and signs that the rows look for, and some bytes they do not know.
  const char *pieces[] = {"ts'", "dz", "sy", "cy", "jy", "k'", "g'", "h'", "ng", "te", "ku", "hv", "a", "e", "i", "o",
                          "u",   "v",  "b",  "p",  "k",  "g",  "h",  "t",  "d",  "s",  "c",  "j",  "y", "z", "n", "m",
                          "l",   "r",  "f",  "w",  "x",  "q",  "'",  ",",  ".",  "?",  "!",  "-",  "0", "\xC1"};
  std::mt19937 random(7);
  const struct {
    const RuleTable *table;
    const char *name;
  } tables[] = {{&brontel::kInitialRules, "initial"}, {&brontel::kMedialRules, "medial"}, {&brontel::kFinalRules, "final"}};
  for (int n = 0; n < 20000; ++n) {
    std::string word;
    const auto count = 1 + random() % 6;
    for (unsigned k = 0; k < count; ++k) word += pieces[random() % std::size(pieces)];
    for (const auto &t : tables) expectSameRows(*t.table, t.name, word);
  }
}

}  // namespace
