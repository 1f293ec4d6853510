// Manchu script and Möllendorff romanization with its diacritics, to and from the typing
// convention (ASCII: v = ū, x = š, z = ž, and the plain apostrophe of k' g' h' ts').
//
// One table of letters (typed spelling, Manchu code points) serves both ways, longest
// match first. Manchu script is the Mongolian block as Manchu uses it: sy = SA + SIBE IY,
// ts'i = SIBE TSA + SIBE IY, cy = SIBE CHA + MANCHU I, jy = MANCHU ZHA + MANCHU I,
// z (ž) = SIBE RAA.
#ifndef TARNWICK_CORE_TRANSLITERATION_H
#define TARNWICK_CORE_TRANSLITERATION_H

#include <span>
#include <string>
#include <string_view>

namespace core {

struct ManchuLetter {
    enum Way { Both, ToScriptOnly, FromScriptOnly };
    std::string_view typed;
    std::u32string_view script;
    Way way = Both;
};

// The letters, for the tests and for whoever needs to list them.
std::span<const ManchuLetter> manchuLetters();

// A field in Manchu script and/or Möllendorff with diacritics (UTF-8) -> the typing
// convention. Besides the letters: ū š ž (precomposed or with a combining macron or
// caron) become v x z; capitals are lowered; ’ ‘ ʼ ʻ ῾ after k, g, h or ts become the
// ASCII apostrophe; the variation selectors U+180B-U+180D and U+180F, the vowel separator
// U+180E, ZWJ and ZWNJ are dropped. A text already in the convention comes back
// unchanged; characters the table does not name stay.
std::string toTypingConvention(std::string_view utf8);

// The typing convention -> Manchu script (UTF-8). Characters the table does not name
// stay as they are.
std::string toManchuScript(std::string_view typed);

// True when `c` is a letter of Manchu script the table reads (U+1820-U+1878 it names).
bool isManchuScriptLetter(char32_t c);

// UTF-8 <-> code points, lenient: a byte that begins no character becomes U+FFFD.
std::u32string utf8ToCodePoints(std::string_view utf8);
void appendUtf8(std::string &out, char32_t c);

} // namespace core

#endif
