// Romanized Manchu to Unicode: the longest spelling wins, apostrophes belong to letters.
#include <gtest/gtest.h>

#include "romanize.h"

namespace {

struct Case {
    const char *typed;
    const char16_t *manchu;
};

TEST(ManchuUnicode, MapsLettersLongestSpellingFirst) {
    const Case cases[] = {
        {"manju", u"\u182E\u1820\u1828\u1835\u1860"},
        {"tanggv", u"\u1868\u1820\u1829\u1864\u1861"},          // ng, then g; v = ū
        {"ts'ang", u"\u186E\u1820\u1829"},
        {"ts'i", u"\u186E\u185F"},                               // ts'i takes SIBE IY
        {"tsa", u"\u1868\u1830\u1820"},                          // ts without apostrophe is t + s
        {"sycuwan", u"\u1830\u185F\u1834\u1860\u1838\u1820\u1828"},
        {"syi", u"\u1830\u185F"},
        {"cy", u"\u1871\u1873"},
        {"jyi", u"\u1877\u1873"},
        {"dzi", u"\u186F\u1873"},
        {"g'abula", u"\u186C\u1820\u182A\u1860\u182F\u1820"},
        {"k'o", u"\u183A\u1823"},
        {"h'a", u"\u186D\u1820"},
        {"xoz", u"\u1867\u1823\u1870"},
        {"a'e", u"\u1820\u185D"},                               // a stray apostrophe is dropped
        {"bi,", u"\u182A\u1873\u1808"},
        {"bi?", u"\u182A\u1873\u1809"},
        {"", u""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sorvane::manchuUnicode(c.typed), QString::fromUtf16(c.manchu)) << c.typed;
}

}  // namespace
