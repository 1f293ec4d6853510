// Fuzz target for fQuorrin. Besides running under the sanitizers it checks what holds
// for every line: the caller's text is left alone, the word count and the spaces agree,
// each byte gives at most four codes, every word converts on its own, and capitals
// convert as small letters.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "brontel.h"

namespace {

void require(bool holds, const char *what, const std::string &text) {
  if (holds) return;
  std::fprintf(stderr, "fQuorrin: %s for a line of %zu bytes\n", what, text.size());
  std::abort();
}

std::string convert(const std::string &text, std::int32_t *wordCount = nullptr) {
  return fQuorrin(text.c_str(), wordCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // The library sees NUL-terminated text: everything after a zero byte is not there.
  std::string text(reinterpret_cast<const char *>(data), size);
  text.resize(std::strlen(text.c_str()));
  const std::string original = text;

  std::int32_t words = -1;
  const std::string codes = convert(text, &words);
  require(text == original, "the caller's text changed", text);

  std::size_t spaces = 0;
  for (char c : text) spaces += c == ' ';
  require(words == static_cast<std::int32_t>(spaces) + 1, "word count is not spaces + 1", text);
  std::size_t codeSpaces = 0;
  for (char c : codes) codeSpaces += c == ' ';
  require(codeSpaces == spaces, "the codes hold another number of spaces", text);
  require(codes.size() <= 4 * text.size(), "more than four codes for a byte", text);

  std::string joined;
  std::string_view rest = text;
  for (;;) {
    const auto space = rest.find(' ');
    joined += convert(std::string(rest.substr(0, space)));
    if (space == std::string_view::npos) break;
    joined += ' ';
    rest.remove_prefix(space + 1);
  }
  require(joined == codes, "a word converts differently inside the line", text);

  std::string upper = text;
  for (char &c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  require(convert(upper) == codes, "capitals convert differently", text);
  return 0;
}
