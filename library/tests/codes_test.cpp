// The glyph codes as a set: the tables name exactly the codes the display font draws,
// and real words come out in those codes only.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "convert_text.h"
#include "rule_table.h"
#include "whole_words.h"

namespace {

// The 73 codes of the display font that the rules may emit.
const std::string kFontCodes =
    "!#$&()*,-.<>@[]^"
    "012345679"
    "ABDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijlmnopqrstuwxy";

// The distinct bytes of s, in order.
std::string distinct(std::string_view s) {
  const std::set<char> bytes(s.begin(), s.end());
  return {bytes.begin(), bytes.end()};
}

TEST(Codes, TheTablesNameExactlyTheFontCodes) {
  ASSERT_EQ(distinct(kFontCodes).size(), 73u);
  std::string named;
  for (const auto &w : brontel::wholeWords()) named += w.codes;
  for (const auto &w : brontel::oneLetterWords()) named += w.codes;
  for (const auto *table : {&brontel::kInitialRules, &brontel::kMedialRules, &brontel::kFinalRules})
    for (const auto &rule : table->rows()) named += rule.codes;
  EXPECT_EQ(distinct(named), distinct(kFontCodes));
}

TEST(Codes, RealWordsComeOutInFontCodes) {
  std::ifstream list(BRONTEL_TEST_DATA "/manchu-basic.txt");
  ASSERT_TRUE(list) << "word list missing";
  // Besides the font codes only the apostrophe and a word-final z pass through.
  const std::string allowed = kFontCodes + "'z";
  int words = 0;
  for (std::string word; std::getline(list, word); ++words) {
    const std::string codes = glyphs(word);
    EXPECT_FALSE(codes.empty()) << word;
    const auto bad = codes.find_first_not_of(allowed);
    EXPECT_EQ(bad, std::string::npos) << word << " -> " << codes;
  }
  EXPECT_EQ(words, 500);
}

}  // namespace
