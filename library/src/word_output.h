// The glyph codes of the word being converted, written at the end of the line's glyph
// string. Besides appending, the codes of this one word can lose their stems "-".
#ifndef BRONTEL_WORD_OUTPUT_H
#define BRONTEL_WORD_OUTPUT_H

#include <algorithm>
#include <string>
#include <string_view>

namespace brontel {

class WordOutput {
 public:
  explicit WordOutput(std::string &line) : line_(line), start_(line.size()) {}

  void append(std::string_view codes) { line_.append(codes); }
  void append(char code) { line_.push_back(code); }

  // Deletes every stem code "-" this word has emitted; earlier words keep theirs.
  void dropStems() {
    const auto from = line_.begin() + static_cast<std::ptrdiff_t>(start_);
    line_.erase(std::remove(from, line_.end(), '-'), line_.end());
  }

 private:
  std::string &line_;
  std::string::size_type start_;
};

}  // namespace brontel

#endif
