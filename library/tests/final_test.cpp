// Word-final forms, closing marks, and the final u that takes back the stems.
#include <gtest/gtest.h>

#include "convert_text.h"

namespace {

// The final u takes over the k, g or h: "ku" gives Q, with 1 added for g and 0 for h. No expected
// result holds a "-", though "kuk" keeps "Q-7" in FrontAndBackK, so the u drops its word's stems.
// "angu" gives "yan", a word whose expected codes never held a stem.
TEST(Final, UAfterKGOrHDeletesEveryStemOfItsWord) {
  expectAll({
      {"ku", "Q"}, {"gu", "Q1"}, {"hu", "Q0"}, {"ku!", "Q."},
      {"egu", "yQ1"}, {"ehu", "yQ0"}, {"eku", "yQ"},
      {"tuku", "ToQ"}, {"horoku", "HoroQ"}, {"dulembuku", "]olxmB1Q"}, {"abuku", "yaB1Q"},
      {"tuku,", "ToQ,"},
      {"angu", "yan"},  // nothing to delete
  });
}

// These are the rows marked Where::Second. "atu" has its u third and gives O, where "tu" gives o.
TEST(Final, OAndUAtTheSecondByte) {
  expectAll({
      {"so", "So"}, {"go", "Go"}, {"do", "[o"}, {"to", "Do"}, {"ko", "KO"}, {"ho", "HO"},
      {"'o", "'O"}, {"tu", "To"}, {"du", "]o"}, {"nu", "Zu"}, {"lu", "Lu"}, {"bu", "B1"},
      {"ao", "yaO"}, {"au", "yaU"}, {"atu", "yatO"},
  });
}

// The final k gives either 7 or 4 depending on the bytes before it: "tek" gives 7 but "atek" gives
// 4, and "ovk" gives 4 but "vk" gives 7.
TEST(Final, FrontAndBackK) {
  expectAll({
      {"ek", "y7"}, {"tek", "Ta7"}, {"atek", "yata4"}, {"etek", "yta4"}, {"esek", "ysx7"},
      {"vk", "yo-i7"}, {"hvk", "Ho-i7"}, {"ovk", "yo-o-i4"}, {"kuk", "Q-7"}, {"abuk", "yaB1-4"},
  });
}

TEST(Final, VowelTails) {
  expectAll({
      {"amba", "yambaE"}, {"abka", "yabaaA"}, {"a'a", "ya'E"}, {"ts'a", "@'A"},
      {"ede", "y>A"}, {"ebe", "yba1E"}, {"eke", "yqaE"}, {"ere", "yrX"}, {"ae", "yaX"},
      {"ebi", "ybiV"}, {"eki", "yqiV"}, {"eri", "yrI"}, {"ts'i", "@'#A"}, {"asyi", "yas#A"},
      {"dzi", "$V"}, {"av", "yao-V"}, {"abv", "yaBV"}, {"ay", "yaY"}, {"acy", "ya^I"},
  });
}

TEST(Final, GroupsAfterTsAndDz) {
  expectAll({
      {"ts'u", "@'u"}, {"ts'o", "@'o"}, {"dzu", "!u"}, {"dzo", "!o"},
      {"o'o", "yo-'"}, {"as'o", "yas'o"},
  });
}

TEST(Final, Consonants) {
  expectAll({
      {"ang", "yaN"}, {"ang.", "yaN."}, {"ag", "yag"}, {"an", "yaA"},
      {"ebar", "ybarV"}, {"ebet", "yba1o-A"}, {"ebes", "yba16"}, {"ebel", "yba12"},
      {"ebem", "yba13"}, {"ebeb", "yba15"}, {"aj", "yaj"}, {"ah", "yah"}, {"ap", "yap"}, {"ac", "yac"},
      // no final rule of their own
      {"abx", "yabx"}, {"abd", "yabd"}, {"abz", "yabz"}, {"adz", "ya!z"},
  });
}

// Each of ?, ! and . at the end becomes '.', while a comma stays a comma. In "a,b" the comma sits
// inside the word, so it is copied and b takes its final form 5.
TEST(Final, ClosingMarks) {
  expectAll({
      {"ab?", "ya5."}, {"abc?!", "yabc.."}, {"ab,.", "yab,."}, {"!!", "!."}, {",.", ",."},
      {"a,b", "ya,5"},
  });
}

}  // namespace
