// Conversion of romanized Manchu into glyph codes of the display font, one line at a
// time: lower-casing, cutting into words, and the letter rules of each word.
#ifndef BRONTEL_CONVERT_H
#define BRONTEL_CONVERT_H

#include <cstdint>
#include <string>
#include <string_view>

namespace brontel {

// Appends the glyph codes of one lower-cased word (no spaces) to glyphs.
void convertWord(std::string_view word, std::string &glyphs);

// Converts lines, keeping its buffers from one line to the next so that converting
// the input box at every keystroke allocates nothing once they have grown.
class LineConverter {
 public:
  // Converts one line; capitals A-Z count as a-z. Writes the number of space-separated
  // words (spaces + 1) to *wordCount, when given, before converting any word. The
  // converted words are separated by one space each. The result stays valid until the
  // next call; `text` may point into it.
  const std::string &convert(std::string_view text, std::int32_t *wordCount);

 private:
  std::string working_;
  std::string glyphs_;
};

}  // namespace brontel

#endif
