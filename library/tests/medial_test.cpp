// Word-medial forms: groups that a consonant starts and the bytes after it complete.
#include <gtest/gtest.h>

#include "convert_text.h"

namespace {

TEST(Medial, BAndPCloseTheirGroupWhenTheVowelIsLast) {
  expectAll({
      {"abon", "yaB-A"}, {"abo", "yaB"},
      {"abo.", "yaB-."},  // with the mark the o is not the last byte
      {"ebv", "yBV"}, {"ebva", "yBiA"}, {"apu", "yaP1"}, {"apun", "yaP1-A"}, {"abe", "yaba1E"},
  });
}

TEST(Medial, RingedAndForkedPairs) {
  expectAll({
      {"asy", "yas#A"}, {"asya", "yas#A"}, {"asy.", "yas#."},
      {"acy", "ya^I"}, {"acya", "ya^iA"}, {"ajy", "ya*I"}, {"ajya", "ya*iA"},
  });
}

TEST(Medial, KGAndH) {
  expectAll({
      {"hergen", "q0arqa1A"}, {"gisun", "q1isu-A"},
      {"ega", "ygA"}, {"ege", "yqa1E"}, {"egi", "yq1iV"}, {"egla", "yq1lA"},
      {"aka", "yaaaA"}, {"nikan", "ZiaaaA"}, {"aki", "yaqiV"}, {"ehla", "ylA"},
      // a k before a consonant looks back: after hu gu ku hv or e it is front
      {"sukdun", "Su-ee>o-A"}, {"hvkte", "Ho-iqtA"}, {"tekde", "Taq>A"}, {"akla", "yaeelA"},
  });
}

TEST(Medial, NAndNg) {
  expectAll({{"ana", "yaeA"}, {"anda", "yaa<A"}, {"ange", "yanE"}, {"tanggv", "Dango-V"}});
}

TEST(Medial, ApostropheGroups) {
  expectAll({
      {"ag'ab", "ya(a1'5"}, {"ak'ao", "ya(a'O"}, {"ak'on", "ya)'A"},
      {"ats'oi", "ya@'o-I"}, {"ets'ia", "y@'#A"}, {"as'on", "yas'o-A"},
      {"ang'a", "ya(a1'E"},  // the apostrophe outranks the ng
  });
}

TEST(Medial, TDAndDz) {
  expectAll({
      {"ate", "yatA"}, {"ata", "yadA"}, {"atla", "yaoalA"}, {"atsa", "yaoaA"},
      {"atsy", "yaoa"},  // an s after t is drawn by the t, whatever follows
      {"adun", "ya>o-A"}, {"adan", "ya<aA"}, {"adla", "yalA"}, {"eten", "ytaA"},
      {"badzira", "ba$rA"}, {"abidza", "yabi!A"}, {"adzi", "ya$V"},
  });
}

TEST(Medial, VowelsAndOtherLetters) {
  expectAll({
      {"morin", "Mo-riA"}, {"coohai", "co-o-haI"}, {"aia", "yaiiA"}, {"elen", "ylxA"},
      {"atun", "yato-A"}, {"alun", "yalu-A"}, {"abvn", "yaBiA"}, {"alvn", "yalo-iA"},
      {"afa", "yafA"}, {"afi", "yawI"}, {"awa", "yawA"}, {"axa", "ya9A"}, {"aya", "yaYA"},
      {"aza", "yaRA"},
  });
}

TEST(Medial, BytesThatAreNoLetterAreCopied) {
  expectAll({{"ab,c", "yab,c"}, {"a1b", "ya15"}, {"aqa", "yaqA"}});
}

}  // namespace
