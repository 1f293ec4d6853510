// Word-initial forms, seen through whole words. Rows that draw the first letter
// together with the bytes after it must leave those bytes to emit nothing later.
#include <gtest/gtest.h>

#include "convert_text.h"

namespace {

TEST(Initial, Vowels) {
  expectAll({{"ab", "ya5"}, {"ei", "yI"}, {"ia", "yiA"}, {"oi", "yo-I"}, {"ui", "yu-I"}, {"va", "yo-iA"}});
}

TEST(Initial, BAndPDrawTheirVowel) {
  expectAll({
      {"bo", "B"}, {"be", "ba1E"}, {"bu", "B1"}, {"bi", "biV"}, {"ba", "baE"},
      {"po", "P"}, {"pe", "pa1E"}, {"pu", "P1"}, {"pi", "piV"},
      {"bv", "BV"}, {"bva", "BiA"}, {"pv", "PV"}, {"pva", "PiA"},
      {"bv,", "Bi,"},  // three bytes with its mark: not a two-byte word
  });
}

TEST(Initial, KGAndHBeforeEachVowel) {
  expectAll({
      {"ka", "KA"}, {"ga", "GA"}, {"ha", "HA"}, {"go", "Go"}, {"gv", "Go-V"},
      {"ke", "qaE"}, {"ge", "qa1E"}, {"he", "q0aE"},
      {"ki", "qiV"}, {"gi", "q1iV"}, {"hi", "q0iV"},
      {"ku", "Q"}, {"gu", "Q1"}, {"hu", "Q0"}, {"kun", "Q-A"},
  });
}

TEST(Initial, KGAndHWithApostrophe) {
  expectAll({
      {"k'a", "(a'E"}, {"g'a", "(1a'E"}, {"h'a", "(0a'E"},
      {"k'o", ")'"}, {"g'o", ")1'"}, {"h'o", ")0'"},
      // nothing at index 0 before any other byte
      {"g'e", "'X"}, {"k'i", "'I"}, {"h'u", "'U"}, {"gl", "2"}, {"kr", "rV"},
  });
}

TEST(Initial, RingedAndForkedPairs) {
  expectAll({
      {"cy", "^I"}, {"cya", "^iA"}, {"jy", "&I"}, {"jyi", "&iI"},
      {"sy", "S#A"}, {"sya", "S#A"}, {"ce", "cX"}, {"je", "JX"}, {"se", "SX"},
  });
}

TEST(Initial, TAndD) {
  expectAll({
      {"te", "TA"}, {"ta", "DA"}, {"ts", "D6"}, {"tsa", "DA"}, {"ts'a", "@'A"},
      {"de", "]A"}, {"du", "]o"}, {"da", "[A"},
      {"dz", "!z"}, {"dza", "!A"}, {"dzi", "$V"},
  });
}

TEST(Initial, OtherConsonants) {
  expectAll({
      {"fa", "FA"}, {"fi", "wI"}, {"wa", "wA"}, {"la", "LA"}, {"ma", "MA"}, {"na", "ZA"},
      {"ra", "rA"}, {"xa", "WA"}, {"ya", "YA"}, {"za", "RA"}, {"qa", "qA"},
  });
}

TEST(Initial, BytesThatAreNoLetterAreCopied) {
  expectAll({{",a", ",A"}, {"1a", "1A"}, {"'a", "'A"}, {"123", "123"}});
}

}  // namespace
