// Word-final forms: the last byte of a word, and the letter before a closing mark.
// Final rows only look back; they close the groups the initial and medial rows began,
// adding the tail a group still lacks. "d" "f" "q" "w" "x" "z", the apostrophe, digits
// and other signs have no row and are copied.
#include "rule_table.h"

namespace brontel {
namespace {

using enum Where;

constexpr Rule kRows[] = {
    {'!', Anywhere, {}, {}, "."},
    {',', Anywhere, {}, {}, ","},
    {'.', Anywhere, {}, {}, "."},
    {'?', Anywhere, {}, {}, "."},

    {'a', Anywhere, prev("'"), prev2Not("s"), "E"},  // k'a g'a h'a
    {'a', Anywhere, prev("bp"), {}, "aE"},
    {'a', Anywhere, {}, {}, "A"},

    {'b', Anywhere, {}, {}, "5"},
    {'c', Anywhere, {}, {}, "c"},

    {'e', Anywhere, prev("td"), {}, "A"},
    {'e', Anywhere, prev("bpkgh"), {}, "E"},
    {'e', Anywhere, {}, {}, "X"},

    {'g', Anywhere, prev("n"), {}, "N"},
    {'g', Anywhere, {}, {}, "g"},

    {'h', Anywhere, {}, {}, "h"},

    {'i', Anywhere, prev("z"), prev2("d"), "V"},
    {'i', Anywhere, prev("'"), prev2("s"), "#A"},
    {'i', Anywhere, prev("y"), prev2("s"), "A"},
    {'i', Anywhere, prev("bp"), {}, "iV"},
    {'i', Anywhere, prev("kgh"), {}, "V"},
    {'i', Anywhere, {}, {}, "I"},

    {'j', Anywhere, {}, {}, "j"},

    // Front k after e, unless a "te" stands at index 2 or later.
    {'k', UpToThird, prev("e"), {}, "7"},
    {'k', Anywhere, prev("e"), prev2Not("t"), "7"},
    {'k', Anywhere, prev("v"), prev2("h"), "7"},
    {'k', Anywhere, prev("u"), prev2("kgh"), "7"},
    {'k', Second, prev("v"), {}, "7"},
    {'k', Anywhere, {}, {}, "4"},

    {'l', Anywhere, {}, {}, "2"},
    {'m', Anywhere, {}, {}, "3"},
    {'n', Anywhere, {}, {}, "A"},

    {'o', Second, prev("cdfgjlmnrstxyz"), {}, "o"},
    {'o', Anywhere, prev("bp"), {}, ""},
    {'o', Anywhere, prev("'"), prev2Not("s"), ""},
    {'o', Anywhere, prev("'"), prev2("s"), "o"},
    {'o', Anywhere, prev("z"), prev2("d"), "o"},
    {'o', Anywhere, {}, {}, "O"},

    {'p', Anywhere, {}, {}, "p"},
    {'r', Anywhere, {}, {}, "rV"},
    {'s', Anywhere, {}, {}, "6"},
    {'t', Anywhere, {}, {}, "o-A"},

    {'u', Second, prev("cfjlmnrsxyz"), {}, "u"},
    {'u', Anywhere, prev("bp"), {}, ""},
    // ku gu hu: the k, g or h drew the u; the word loses its stems.
    {'u', Anywhere, prev("kgh"), {}, "", Act::DropStems},
    {'u', Anywhere, prev("'"), prev2("s"), "u"},
    {'u', Anywhere, prev("z"), prev2("d"), "u"},
    {'u', Second, prev("td"), {}, "o"},
    {'u', Anywhere, prev("td"), {}, "O"},
    {'u', Anywhere, {}, {}, "U"},

    {'v', Anywhere, prev("bp"), {}, ""},
    {'v', Anywhere, {}, {}, "o-V"},

    {'y', Anywhere, prev("cjs"), {}, ""},
    {'y', Anywhere, {}, {}, "Y"},
};

}  // namespace

constexpr RuleTable kFinalRules{kRows};

}  // namespace brontel
