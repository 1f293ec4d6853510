// Word-initial forms: the codes for index 0 of every word of two or more bytes.
// Several rows draw the first letter together with what follows it ("bo", "ts'", "g'a");
// the medial and final rows recognise those bytes by their neighbours and leave them out.
// "q" and every byte that is not a small letter have no row and are copied.
#include "rule_table.h"

namespace brontel {
namespace {

using enum Where;

constexpr Rule kRows[] = {
    {'a', Anywhere, {}, {}, "ya"},

    {'b', Anywhere, next("o"), {}, "B"},
    {'b', Anywhere, next("e"), {}, "ba1"},
    {'b', Anywhere, next("u"), {}, "B1"},
    {'b', NextIsLast, next("v"), {}, "BV"},
    {'b', Anywhere, next("v"), {}, "Bi"},
    {'b', Anywhere, {}, {}, "b"},

    {'c', NextIsLast, next("y"), {}, "^I"},
    {'c', Anywhere, next("y"), {}, "^i"},
    {'c', Anywhere, {}, {}, "c"},

    {'d', Anywhere, next("eu"), {}, "]"},
    {'d', Anywhere, next("z"), next2("i"), "$"},  // dz before i
    {'d', Anywhere, next("z"), {}, "!"},          // dz
    {'d', Anywhere, {}, {}, "["},

    {'e', Anywhere, {}, {}, "y"},

    {'f', Anywhere, next("ae"), {}, "F"},
    {'f', Anywhere, {}, {}, "w"},

    // g, h and k share their tests: g adds the dot "1", h the ring "0".
    {'g', Anywhere, next("aov"), {}, "G"},
    {'g', Anywhere, next("e"), {}, "qa1"},
    {'g', Anywhere, next("i"), {}, "q1i"},
    {'g', Anywhere, next("u"), {}, "Q1-"},
    {'g', Anywhere, next("'"), next2("a"), "(1a"},
    {'g', Anywhere, next("'"), next2("o"), ")1"},
    {'g', Anywhere, {}, {}, ""},

    {'h', Anywhere, next("aov"), {}, "H"},
    {'h', Anywhere, next("e"), {}, "q0a"},
    {'h', Anywhere, next("i"), {}, "q0i"},
    {'h', Anywhere, next("u"), {}, "Q0-"},
    {'h', Anywhere, next("'"), next2("a"), "(0a"},
    {'h', Anywhere, next("'"), next2("o"), ")0"},
    {'h', Anywhere, {}, {}, ""},

    {'i', Anywhere, {}, {}, "yi"},

    {'j', NextIsLast, next("y"), {}, "&I"},
    {'j', Anywhere, next("y"), {}, "&i"},
    {'j', Anywhere, {}, {}, "J"},

    {'k', Anywhere, next("aov"), {}, "K"},
    {'k', Anywhere, next("e"), {}, "qa"},
    {'k', Anywhere, next("i"), {}, "qi"},
    {'k', Anywhere, next("u"), {}, "Q-"},
    {'k', Anywhere, next("'"), next2("a"), "(a"},
    {'k', Anywhere, next("'"), next2("o"), ")"},
    {'k', Anywhere, {}, {}, ""},

    {'l', Anywhere, {}, {}, "L"},
    {'m', Anywhere, {}, {}, "M"},
    {'n', Anywhere, {}, {}, "Z"},
    {'o', Anywhere, {}, {}, "yo-"},

    {'p', Anywhere, next("o"), {}, "P"},
    {'p', Anywhere, next("e"), {}, "pa1"},
    {'p', Anywhere, next("u"), {}, "P1"},
    {'p', NextIsLast, next("v"), {}, "PV"},
    {'p', Anywhere, next("v"), {}, "Pi"},
    {'p', Anywhere, {}, {}, "p"},

    {'r', Anywhere, {}, {}, "r"},

    {'s', NextIsLast, next("y"), {}, "S#A"},
    {'s', Anywhere, next("y"), {}, "S#"},
    {'s', Anywhere, {}, {}, "S"},

    {'t', Anywhere, next("s"), next2("'"), "@"},  // ts'
    {'t', Anywhere, next("eu"), {}, "T"},
    {'t', Anywhere, {}, {}, "D"},

    {'u', Anywhere, {}, {}, "yu-"},
    {'v', Anywhere, {}, {}, "yo-i"},
    {'w', Anywhere, {}, {}, "w"},
    {'x', Anywhere, {}, {}, "W"},
    {'y', Anywhere, {}, {}, "Y"},
    {'z', Anywhere, {}, {}, "R"},
};

}  // namespace

constexpr RuleTable kInitialRules{kRows};

}  // namespace brontel
