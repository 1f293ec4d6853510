// The code pages text crosses in, with a codec of the project's own so that every
// edition (Linux, Windows, WebAssembly) decodes the same bytes to the same text:
//  - the system's 8-bit code page, the Chinese one: GBK, read and written as its
//    superset GB18030 (one, two and four bytes per character). The romanized text passed
//    to the converter, the glyph codes it returns, and practice files written on Chinese
//    Windows are in it;
//  - UTF-8 and UTF-16 for practice files saved by other editors.
// A byte sequence that is no character decodes to U+FFFD; a character the code page
// lacks (a lone surrogate) encodes to '?'.
#ifndef TARNWICK_CORE_CODEPAGE_H
#define TARNWICK_CORE_CODEPAGE_H

#include <string>
#include <string_view>

namespace core {

std::string toAnsi(std::u16string_view text);
std::u16string fromAnsi(std::string_view bytes);

// UTF-8. `valid`, when given, is set to whether every byte was part of a character.
std::u16string fromUtf8(std::string_view bytes, bool *valid = nullptr);
std::string toUtf8(std::u16string_view text);
// True when `bytes` is UTF-8, allowing a character cut at its very end.
bool isUtf8Prefix(std::string_view bytes);

} // namespace core

#endif
