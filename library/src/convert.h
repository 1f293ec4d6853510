// Conversion of romanized Manchu into glyph codes of the display font, one line at a
// time: lower-casing, cutting into words, and the letter rules of each word.
#ifndef BRONTEL_CONVERT_H
#define BRONTEL_CONVERT_H

#include <cstdint>
#include <string>
#include <string_view>

#include "rule_table.h"

namespace brontel {

// Writes the glyph codes of one lower-cased word (no spaces) at out and returns their
// end. out has room for four codes a byte and three bytes more; the bytes around the
// word are as WordBytes describes.
char *convertWord(WordBytes word, char *out);

// Converts lines, keeping its buffers from one line to the next so that converting
// the input box at every keystroke allocates nothing once they have grown.
class LineConverter {
 public:
  // Converts one line; capitals A-Z count as a-z. Writes the number of space-separated
  // words (spaces + 1) to *wordCount, when given, before converting any word. The
  // converted words are separated by one space each. The result is followed by a zero
  // byte and stays valid until the next call; `text` may point into it.
  std::string_view convert(std::string_view text, std::int32_t *wordCount);

 private:
  std::string working_;  // the lower-cased line between two zero bytes on each side; only grows
  std::string glyphs_;   // room for the longest result so far; only grows
};

}  // namespace brontel

#endif
