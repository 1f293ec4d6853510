#include "rule_table.h"

#include <algorithm>

#include "word.h"

namespace brontel {
namespace {

// Emits the codes of index i by the table of its position. `wordStart` is where the
// word's codes begin, for a row that deletes the word's stems.
char *emit(const RuleTable &table, WordBytes word, std::size_t i, char *out, char *wordStart) {
  const Outcome &outcome = table.decide(word, i);
  if (outcome.act == Act::DropStems) return std::remove(wordStart, out, '-');
  return outcome.codes.writeTo(out);
}

}  // namespace

char *applyLetterRules(WordBytes word, char *out) {
  if (word.size < 2) return out;
  char *const wordStart = out;
  // The positions as positionOf gives them, with the final part found once a word.
  const std::size_t finalIndex = finalFrom({reinterpret_cast<const char *>(word.bytes), word.size});
  for (std::size_t i = 0; i < word.size; ++i) {
    const RuleTable &table = i == 0 ? kInitialRules : i < finalIndex ? kMedialRules : kFinalRules;
    out = emit(table, word, i, out, wordStart);
  }
  return out;
}

}  // namespace brontel
