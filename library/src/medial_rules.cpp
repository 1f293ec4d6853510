// Word-medial forms. A consonant often draws itself together with the vowel or sign
// after it; when that byte's own turn comes, its row finds the group through prev and
// prev2 and emits nothing. Rows that need "prev2" never hold at index 1. "q" and every
// byte that is not a small letter (the apostrophe, digits, marks inside a word) are copied.
#include "rule_table.h"

namespace brontel {
namespace {

using enum Where;

constexpr Rule kRows[] = {
    {'a', Anywhere, prev("'"), prev2("kgh"), ""},  // drawn by k'a g'a h'a
    {'a', Anywhere, {}, {}, "a"},

    {'b', NextIsLast, next("o"), {}, "B"},
    {'b', Anywhere, next("o"), {}, "B-"},
    {'b', Anywhere, next("e"), {}, "ba1"},
    {'b', NextIsLast, next("u"), {}, "B1"},
    {'b', Anywhere, next("u"), {}, "B1-"},
    {'b', NextIsLast, next("v"), {}, "BV"},
    {'b', Anywhere, next("v"), {}, "Bi"},
    {'b', Anywhere, {}, {}, "b"},

    {'c', NextIsLast, next("y"), {}, "^I"},
    {'c', Anywhere, next("y"), {}, "^i"},
    {'c', Anywhere, {}, {}, "c"},

    {'d', Anywhere, next("z"), next2("i"), "$"},
    {'d', Anywhere, next("z"), {}, "!"},
    {'d', Anywhere, next("ue"), {}, ">"},
    {'d', Anywhere, next("avio"), {}, "<"},
    {'d', Anywhere, {}, {}, ""},

    {'e', Anywhere, prev("pbkgh"), {}, ""},
    {'e', Anywhere, prev("td"), {}, "a"},
    {'e', Anywhere, {}, {}, "x"},

    {'f', Anywhere, next("ae"), {}, "f"},
    {'f', Anywhere, {}, {}, "w"},

    // The apostrophe comes first, then "ng", then the vowel after the g.
    {'g', Anywhere, next("'"), next2("a"), "(a1"},
    {'g', Anywhere, next("'"), next2("o"), ")1"},
    {'g', Anywhere, next("'"), {}, ""},
    {'g', Anywhere, prev("n"), {}, "n"},
    {'g', Anywhere, next("aov"), {}, "g"},
    {'g', Anywhere, next("e"), {}, "qa1"},
    {'g', Anywhere, next("u"), {}, "-Q1-"},
    {'g', Anywhere, next("i"), {}, "q1i"},
    {'g', Anywhere, {}, {}, "q1"},

    {'h', Anywhere, next("'"), next2("a"), "(a0"},
    {'h', Anywhere, next("'"), next2("o"), ")0"},
    {'h', Anywhere, next("'"), {}, ""},
    {'h', Anywhere, next("aov"), {}, "h"},
    {'h', Anywhere, next("e"), {}, "q0a"},
    {'h', Anywhere, next("u"), {}, "-Q0-"},
    {'h', Anywhere, next("i"), {}, "q0i"},
    {'h', Anywhere, {}, {}, ""},

    {'i', Anywhere, prev("y"), prev2("scj"), ""},  // drawn by sy cy jy
    {'i', Anywhere, prev("'"), prev2("s"), "#"},   // ts'i
    {'i', Anywhere, prev("z"), prev2("d"), ""},    // drawn by dz
    {'i', Anywhere, prev("kgh"), {}, ""},
    {'i', Anywhere, prev("aeou"), {}, "ii"},
    {'i', Anywhere, {}, {}, "i"},

    {'j', NextIsLast, next("y"), {}, "*I"},
    {'j', Anywhere, next("y"), {}, "*i"},
    {'j', Anywhere, {}, {}, "j"},

    // Every test of next comes before the look back at what stands before the k.
    {'k', Anywhere, next("'"), next2("a"), "(a"},
    {'k', Anywhere, next("'"), next2("o"), ")"},
    {'k', Anywhere, next("'"), {}, ""},
    {'k', Anywhere, next("aov"), {}, "aa"},
    {'k', Anywhere, next("e"), {}, "qa"},
    {'k', Anywhere, next("u"), {}, "Q-"},
    {'k', Anywhere, next("i"), {}, "qi"},
    {'k', Anywhere, prev("u"), prev2("hgk"), "q"},  // after hu gu ku
    {'k', Anywhere, prev("v"), prev2("h"), "q"},    // after hv
    {'k', Anywhere, prev("e"), {}, "q"},
    {'k', Anywhere, {}, {}, "ee"},

    {'l', Anywhere, {}, {}, "l"},
    {'m', Anywhere, {}, {}, "m"},

    {'n', Anywhere, next("g"), {}, ""},  // the g draws ng
    {'n', Anywhere, next("aeiouv"), {}, "e"},
    {'n', Anywhere, {}, {}, "a"},

    {'o', Anywhere, prev("'"), prev2Not("s"), ""},  // drawn by k'o g'o h'o
    {'o', Anywhere, prev("pb"), {}, ""},
    {'o', Anywhere, {}, {}, "o-"},

    {'p', NextIsLast, next("o"), {}, "P"},
    {'p', Anywhere, next("o"), {}, "P-"},
    {'p', Anywhere, next("e"), {}, "pa1"},
    {'p', NextIsLast, next("u"), {}, "P1"},
    {'p', Anywhere, next("u"), {}, "P1-"},
    {'p', NextIsLast, next("v"), {}, "PV"},
    {'p', Anywhere, next("v"), {}, "Pi"},
    {'p', Anywhere, {}, {}, "p"},

    {'r', Anywhere, {}, {}, "r"},

    {'s', Anywhere, prev("t"), {}, ""},  // drawn by ts
    {'s', NextIsLast, next("y"), {}, "s#A"},
    {'s', Anywhere, next("y"), {}, "s#"},
    {'s', Anywhere, {}, {}, "s"},

    {'t', Anywhere, next("s"), next2("'"), "@"},
    {'t', Anywhere, next("ue"), {}, "t"},
    {'t', Anywhere, next("avio"), {}, "d"},
    {'t', Anywhere, {}, {}, "oa"},

    {'u', Anywhere, prev("pbkgh"), {}, ""},
    {'u', Anywhere, prev("td"), {}, "o-"},
    {'u', Anywhere, {}, {}, "u-"},

    {'v', Anywhere, prev("bp"), {}, ""},
    {'v', Anywhere, {}, {}, "o-i"},

    {'w', Anywhere, {}, {}, "w"},
    {'x', Anywhere, {}, {}, "9"},

    {'y', Anywhere, prev("sjc"), {}, ""},
    {'y', Anywhere, {}, {}, "Y"},

    {'z', Anywhere, prev("d"), {}, ""},
    {'z', Anywhere, {}, {}, "R"},
};

}  // namespace

constexpr RuleTable kMedialRules{kRows};

}  // namespace brontel
