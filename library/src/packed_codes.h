// The codes of one table row, at most four, packed so that they are written with one
// four-byte store.
#ifndef BRONTEL_PACKED_CODES_H
#define BRONTEL_PACKED_CODES_H

#include <array>
#include <cstring>
#include <string_view>

namespace brontel {

// No row emits more than four codes for its byte; the output of a line is reserved on
// that bound (see LineConverter), and a row with more does not compile.
inline constexpr std::size_t kMaxCodesPerByte = 4;

struct PackedCodes {
  std::array<char, kMaxCodesPerByte> bytes{};
  unsigned char size = 0;

  constexpr PackedCodes() = default;
  consteval explicit PackedCodes(std::string_view codes) {
    if (codes.size() > bytes.size()) throw "more than four codes for one byte";
    for (std::size_t k = 0; k < codes.size(); ++k) bytes[k] = codes[k];
    size = static_cast<unsigned char>(codes.size());
  }
  constexpr explicit PackedCodes(char byte) : bytes{byte}, size(1) {}

  // Writes the codes at out, which must have room for four bytes (the bytes past the
  // codes are overwritten by what follows); returns the end of the codes.
  char *writeTo(char *out) const {
    std::memcpy(out, bytes.data(), bytes.size());
    return out + size;
  }
};

}  // namespace brontel

#endif
