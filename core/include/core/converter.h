// The converter library's entry point as the run calls it.
#ifndef TARNWICK_CORE_CONVERTER_H
#define TARNWICK_CORE_CONVERTER_H

#include <cstdint>
#include <string>

namespace core {

// The converter library's entry point as the run calls it: 8-bit text in the code page
// (codepage.h) in, glyph codes out.
class Converter
{
public:
    virtual ~Converter() = default;
    // The glyph code string of `text` (NUL-terminated), or nullptr when the library
    // cannot be used; `wordCount` receives the word count.
    virtual const char *fQuorrin(const char *text, std::int32_t *wordCount) = 0;
    // A failure to report once (why the library cannot be used), then empty.
    virtual std::u16string takeFailure() = 0;
};

} // namespace core

#endif
