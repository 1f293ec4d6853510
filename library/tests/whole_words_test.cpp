// Words that convert as a whole: the fixed spellings and the one-byte words.
#include <gtest/gtest.h>

#include "convert_text.h"

namespace {

TEST(WholeWords, FixedSpellingsMatchOnlyTheBareWord) {
  const Case cases[] = {
      {"bukvn", "B1QiA"},
      {"ii", "yI"},
      {"bukvri", "B1QirI"},
      {"kvke", "QiqaE"},
      {"nehv", "Zx-Q0-V"},
      {"nehvji", "Zx-Q0ijI"},
      {"welhvme", "wxl-Q0imX"},
      {"BUKVN", "B1QiA"},    // lower-cased before the lookup
      {"ii,", "yiI,"},       // with a mark it is an ordinary word
      {"nehve", "Zxho-iX"},  // and so with a letter added
      {"bukv", "B1aao-V"},
  };
  for (const auto &c : cases) EXPECT_EQ(glyphs(c.text), c.codes) << c.text;
}

TEST(WholeWords, OneByteWords) {
  const Case cases[] = {
      {"!", "."}, {".", "."}, {"?", "."}, {",", ","}, {"a", "yA"},     {"e", "yE"},
      {"i", "I"}, {"o", "yo"}, {"u", "yu"}, {"v", "yo-V"}, {"A", "yA"}, {"b", "b"},
      {"k", "k"}, {"'", "'"}, {"8", "8"},   {"\xE9", "\xE9"},
      {"a,", "ya,"},  // two bytes with its mark: the letter takes its initial shape
      {"e!", "y."},
  };
  for (const auto &c : cases) EXPECT_EQ(glyphs(c.text), c.codes) << c.text;
}

}  // namespace
