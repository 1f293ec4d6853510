#include "core/textcheck.h"

#include "core/practicefile.h"

namespace core {

bool looksBinary(std::string_view bytes)
{
    const TextEncoding found = detectEncoding(bytes.substr(0, 64 * 1024), bytes.size() <= 64 * 1024);
    if (found.encoding == PracticeFile::Encoding::Utf16LE || found.encoding == PracticeFile::Encoding::Utf16BE)
        return false;
    std::size_t controls = 0;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == 0)
            return true;
        controls += b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v' && b != 0x1A;
    }
    return controls * 100 > bytes.size();
}

} // namespace core
