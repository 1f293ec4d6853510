#include "convert.h"

#include <algorithm>

#include "rule_table.h"
#include "whole_words.h"
#include "word.h"
#include "word_output.h"

namespace brontel {
namespace {

const RuleTable &rulesAt(Position position) {
  switch (position) {
    case Position::Initial: return kInitialRules;
    case Position::Medial: return kMedialRules;
    case Position::Final: return kFinalRules;
  }
  return kMedialRules;
}

}  // namespace

void convertWord(std::string_view word, std::string &glyphs) {
  if (const auto codes = wholeWordCodes(word)) {
    glyphs.append(*codes);
    return;
  }
  WordOutput out(glyphs);
  for (std::size_t i = 0; i < word.size(); ++i) rulesAt(positionOf(word, i)).apply(word, i, out);
}

const std::string &LineConverter::convert(std::string_view text, std::int32_t *wordCount) {
  working_.assign(text);  // copied first: text may be the previous result
  for (char &c : working_)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (wordCount) *wordCount = static_cast<std::int32_t>(std::count(working_.begin(), working_.end(), ' ') + 1);

  glyphs_.clear();
  std::string_view rest = working_;
  for (;;) {
    const auto space = rest.find(' ');
    convertWord(rest.substr(0, space), glyphs_);
    if (space == std::string_view::npos) break;
    glyphs_.push_back(' ');
    rest.remove_prefix(space + 1);
  }
  return glyphs_;
}

}  // namespace brontel
