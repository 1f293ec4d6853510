#include "core/transliteration.h"

#include <algorithm>
#include <array>
#include <vector>

namespace core {

namespace {

using Way = ManchuLetter::Way;

// Ordered as a reader would list them; the lookups below sort by length themselves.
constexpr ManchuLetter kLetters[] = {
    {"a", U"\u1820"},
    {"e", U"\u185D"},
    {"i", U"\u1873"},
    {"i", U"\u1822", Way::FromScriptOnly},   // the Mongolian I, found in Manchu texts
    {"o", U"\u1823"},
    {"u", U"\u1860"},
    {"v", U"\u1861"},
    {"n", U"\u1828"},
    {"ng", U"\u1829"},
    {"k", U"\u1874"},
    {"g", U"\u1864"},
    {"h", U"\u1865"},
    {"b", U"\u182A"},
    {"p", U"\u1866"},
    {"s", U"\u1830"},
    {"x", U"\u1867"},
    {"t", U"\u1868"},
    {"d", U"\u1869"},
    {"l", U"\u182F"},
    {"m", U"\u182E"},
    {"c", U"\u1834"},
    {"j", U"\u1835"},
    {"y", U"\u1836"},
    {"r", U"\u1875"},
    {"f", U"\u1876"},
    {"w", U"\u1838"},
    {"k'", U"\u183A"},
    {"g'", U"\u186C"},
    {"h'", U"\u186D"},
    {"ts'", U"\u186E"},
    {"dz", U"\u186F"},
    {"z", U"\u1870"},
    {"sy", U"\u1830\u185F"},
    {"ts'i", U"\u186E\u185F"},
    {"cy", U"\u1871\u1873"},
    {"jy", U"\u1877\u1873"},
    // Spellings with the vowel written out, drawn as the letters above.
    {"syi", U"\u1830\u185F", Way::ToScriptOnly},
    {"cyi", U"\u1871\u1873", Way::ToScriptOnly},
    {"jyi", U"\u1877\u1873", Way::ToScriptOnly},
};

constexpr char32_t kFirstLetter = 0x1820, kLastLetter = 0x1878;

struct Lookups {
    // Rows by their first script code point (offset from kFirstLetter) and by their first
    // typed byte, the longest first.
    std::array<std::vector<const ManchuLetter *>, kLastLetter - kFirstLetter + 1> fromScript;
    std::array<std::vector<const ManchuLetter *>, 128> toScript;

    Lookups()
    {
        for (const ManchuLetter &l : kLetters) {
            if (l.way != Way::ToScriptOnly)
                fromScript[l.script[0] - kFirstLetter].push_back(&l);
            if (l.way != Way::FromScriptOnly)
                toScript[static_cast<unsigned char>(l.typed[0])].push_back(&l);
        }
        for (auto &rows : fromScript)
            std::stable_sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->script.size() > b->script.size(); });
        for (auto &rows : toScript)
            std::stable_sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->typed.size() > b->typed.size(); });
    }
};

const Lookups &lookups()
{
    static const Lookups l;
    return l;
}

bool dropped(char32_t c)
{
    return (c >= 0x180B && c <= 0x180F) || c == 0x200C || c == 0x200D;
}

bool isApostropheLike(char32_t c)
{
    return c == 0x2019 || c == 0x2018 || c == 0x02BC || c == 0x02BB || c == 0x1FFE;
}

// ū š ž and their capitals, precomposed.
char diacriticLetter(char32_t c)
{
    switch (c) {
    case 0x016B: case 0x016A: return 'v';
    case 0x0161: case 0x0160: return 'x';
    case 0x017E: case 0x017D: return 'z';
    default: return 0;
    }
}

constexpr char32_t kCombiningMacron = 0x0304, kCombiningCaron = 0x030C;

bool endsWithApostropheLetter(const std::string &out)
{
    if (out.empty())
        return false;
    const char last = out.back();
    return last == 'k' || last == 'g' || last == 'h' || (last == 's' && out.size() >= 2 && out[out.size() - 2] == 't');
}

bool needsWork(std::string_view utf8)
{
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 || (b >= 'A' && b <= 'Z'))
            return true;
    }
    return false;
}

} // namespace

std::span<const ManchuLetter> manchuLetters() { return kLetters; }

bool isManchuScriptLetter(char32_t c)
{
    return c >= kFirstLetter && c <= kLastLetter && !lookups().fromScript[c - kFirstLetter].empty();
}

std::u32string utf8ToCodePoints(std::string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0 && i + std::size_t(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            ok = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (ok && (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += std::size_t(extra) + 1;
    }
    return out;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string toTypingConvention(std::string_view utf8)
{
    if (!needsWork(utf8))
        return std::string(utf8);
    std::u32string text;
    text.reserve(utf8.size());
    for (const char32_t c : utf8ToCodePoints(utf8)) {
        if (!dropped(c))
            text.push_back(c);
    }
    const Lookups &l = lookups();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const char last = out.empty() ? 0 : out.back();
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z')
                c += 'a' - 'A';
            out.push_back(char(c));
        } else if (c == kCombiningMacron && last == 'u') {
            out.back() = 'v';
        } else if (c == kCombiningCaron && (last == 's' || last == 'z')) {
            out.back() = last == 's' ? 'x' : 'z';
        } else if (c >= kFirstLetter && c <= kLastLetter && !l.fromScript[c - kFirstLetter].empty()) {
            const ManchuLetter *match = nullptr;
            const std::u32string_view rest(text.data() + i, text.size() - i);
            for (const ManchuLetter *row : l.fromScript[c - kFirstLetter]) {
                if (rest.starts_with(row->script)) {
                    match = row;
                    break;
                }
            }
            if (match) {
                out += match->typed;
                i += match->script.size() - 1;
            } else {
                appendUtf8(out, c);   // SIBE CHA or MANCHU ZHA without the I of cy, jy
            }
        } else if (const char d = diacriticLetter(c)) {
            out.push_back(d);
        } else if (isApostropheLike(c) && endsWithApostropheLetter(out)) {
            out.push_back('\'');
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string toManchuScript(std::string_view typed)
{
    const Lookups &l = lookups();
    std::string out;
    out.reserve(typed.size() * 3);
    std::size_t i = 0;
    while (i < typed.size()) {
        const auto b = static_cast<unsigned char>(typed[i]);
        const ManchuLetter *match = nullptr;
        if (b < 0x80) {
            for (const ManchuLetter *row : l.toScript[b]) {
                if (typed.substr(i).starts_with(row->typed)) {
                    match = row;
                    break;
                }
            }
        }
        if (!match) {
            out.push_back(typed[i++]);
            continue;
        }
        for (const char32_t c : match->script)
            appendUtf8(out, c);
        i += match->typed.size();
    }
    return out;
}

} // namespace core
