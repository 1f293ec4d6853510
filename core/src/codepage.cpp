#include "core/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace core {

namespace {

struct FourByteRange
{
    std::uint32_t index;      // first linear index of the range
    std::uint32_t codePoint;  // the code point it stands for
};

#include "gb18030_table.inc"

constexpr char16_t kReplacement = 0xFFFD;
constexpr std::uint32_t kFourByteBmpCount = 39420;   // 81 30 81 30 .. 84 31 A4 39
constexpr std::uint32_t kSupplementaryStart = 189000; // linear index of 90 30 81 30

int trailIndex(unsigned char trail)
{
    if (trail >= 0x40 && trail <= 0x7E)
        return trail - 0x40;
    if (trail >= 0x80 && trail <= 0xFE)
        return trail - 0x80 + 63;
    return -1;
}

// The two-byte code of every BMP character that has one, 0 for the others; made once.
const std::array<std::uint16_t, 0x10000> &twoByteCodes()
{
    static const std::unique_ptr<std::array<std::uint16_t, 0x10000>> table = [] {
        auto t = std::make_unique<std::array<std::uint16_t, 0x10000>>();
        t->fill(0);
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int i = 0; i < 190; ++i) {
                const std::uint16_t cp = kTwoByte[(lead - 0x81) * 190 + i];
                const int trail = i < 63 ? 0x40 + i : 0x80 + i - 63;
                if (cp != 0 && (*t)[cp] == 0)
                    (*t)[cp] = std::uint16_t(lead << 8 | trail);
            }
        }
        return t;
    }();
    return *table;
}

void appendCodePoint(std::u16string &out, std::uint32_t cp)
{
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(char16_t(0xD800 + (cp >> 10)));
        out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(char16_t(cp));
    }
}

void appendFourByte(std::string &out, std::uint32_t index)
{
    char b[4];
    b[3] = char(0x30 + index % 10); index /= 10;
    b[2] = char(0x81 + index % 126); index /= 126;
    b[1] = char(0x30 + index % 10); index /= 10;
    b[0] = char(0x81 + index);
    out.append(b, 4);
}

// The code point of a four-byte code's linear index, or -1 for none.
long fourByteCodePoint(std::uint32_t index)
{
    if (index < kFourByteBmpCount) {
        const auto *end = kFourByte + std::size(kFourByte);
        const auto *r = std::upper_bound(kFourByte, end, index,
                                         [](std::uint32_t i, const FourByteRange &range) { return i < range.index; });
        if (r == kFourByte)
            return -1;
        --r;
        return long(r->codePoint + (index - r->index));
    }
    if (index >= kSupplementaryStart && index < kSupplementaryStart + 0x100000)
        return long(0x10000 + (index - kSupplementaryStart));
    return -1;
}

// The linear index of a BMP character without a two-byte code.
std::uint32_t fourByteIndex(std::uint32_t cp)
{
    const auto *end = kFourByte + std::size(kFourByte);
    const auto *r = std::upper_bound(kFourByte, end, cp,
                                     [](std::uint32_t c, const FourByteRange &range) { return c < range.codePoint; });
    --r;
    return r->index + (cp - r->codePoint);
}

} // namespace

std::u16string fromAnsi(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            out.push_back(char16_t(b0));
            ++i;
            continue;
        }
        if (b0 == 0x80 || b0 == 0xFF || i + 1 >= n) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        const unsigned char b1 = static_cast<unsigned char>(bytes[i + 1]);
        if (const int t = trailIndex(b1); t >= 0) {
            const std::uint16_t cp = kTwoByte[(b0 - 0x81) * 190 + t];
            out.push_back(cp ? char16_t(cp) : kReplacement);
            i += 2;
            continue;
        }
        if (b1 >= 0x30 && b1 <= 0x39 && i + 3 < n) {
            const unsigned char b2 = static_cast<unsigned char>(bytes[i + 2]);
            const unsigned char b3 = static_cast<unsigned char>(bytes[i + 3]);
            if (b2 >= 0x81 && b2 <= 0xFE && b3 >= 0x30 && b3 <= 0x39) {
                const std::uint32_t index =
                    ((std::uint32_t(b0 - 0x81) * 10 + (b1 - 0x30)) * 126 + (b2 - 0x81)) * 10 + (b3 - 0x30);
                const long cp = fourByteCodePoint(index);
                if (cp >= 0)
                    appendCodePoint(out, std::uint32_t(cp));
                else
                    out.push_back(kReplacement);
                i += 4;
                continue;
            }
        }
        // A lead byte without a valid trail: it alone is replaced, the next byte is read
        // again on its own (an ASCII delimiter is never swallowed).
        out.push_back(kReplacement);
        ++i;
    }
    return out;
}

std::string toAnsi(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    const auto &two = twoByteCodes();
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t cp = text[i];
        if (cp < 0x80) {
            out.push_back(char(cp));
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            if (cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
                ++i;
                appendFourByte(out, kSupplementaryStart + (cp - 0x10000));
            } else {
                out.push_back('?');
            }
            continue;
        }
        if (const std::uint16_t code = two[cp]) {
            out.push_back(char(code >> 8));
            out.push_back(char(code & 0xFF));
            continue;
        }
        appendFourByte(out, fourByteIndex(cp));
    }
    return out;
}

namespace {

// Decodes one UTF-8 character at `i`; returns its length, or 0 when the bytes there are
// no character (with `cut` set when they are a character's valid start cut by the end).
std::size_t utf8Char(std::string_view s, std::size_t i, std::uint32_t &cp, bool &cut)
{
    cut = false;
    const unsigned char b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len;
    std::uint32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2; cp = b0 & 0x1F; min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3; cp = b0 & 0x0F; min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4; cp = b0 & 0x07; min = 0x10000;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        if (i + k >= s.size()) {
            cut = true;
            return 0;
        }
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = cp << 6 | (b & 0x3F);
        // Reject overlong forms, surrogates and code points past U+10FFFF early, so
        // that a cut character is only a valid start.
        if (k == 1) {
            if ((len == 3 && cp < 0x20) || (len == 4 && cp < 0x10) || (len == 3 && cp >= 0x360 && cp < 0x380)
                || (len == 4 && cp > 0x10F))
                return 0;
        }
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

std::u16string fromUtf8(std::string_view bytes, bool *valid)
{
    std::u16string out;
    out.reserve(bytes.size());
    bool ok = true;
    for (std::size_t i = 0; i < bytes.size();) {
        std::uint32_t cp = 0;
        bool cut = false;
        const std::size_t len = utf8Char(bytes, i, cp, cut);
        if (len == 0) {
            ok = false;
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        appendCodePoint(out, cp);
        i += len;
    }
    if (valid)
        *valid = ok;
    return out;
}

bool isUtf8Prefix(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        std::uint32_t cp = 0;
        bool cut = false;
        const std::size_t len = utf8Char(bytes, i, cp, cut);
        if (len == 0)
            return cut;
        i += len;
    }
    return true;
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | cp >> 6));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | cp >> 12));
            out.push_back(char(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | cp >> 18));
            out.push_back(char(0x80 | (cp >> 12 & 0x3F)));
            out.push_back(char(0x80 | (cp >> 6 & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace core
