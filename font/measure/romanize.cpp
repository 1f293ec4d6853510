#include "romanize.h"

#include <array>
#include <string_view>

namespace sorvane {
namespace {

struct Letter {
    std::string_view typed;
    std::u16string_view manchu;
};

// Ordered so that a longer spelling is tried before any of its prefixes.
constexpr std::array<Letter, 39> kLetters{{
    {"ts'i", u"\u186E\u185F"},  // ts' + SIBE IY: the rules draw this i with the fork
    {"ts'", u"\u186E"},
    {"syi", u"\u1830\u185F"},   // drawn like sy
    {"cyi", u"\u1871\u1873"},
    {"jyi", u"\u1877\u1873"},
    {"sy", u"\u1830\u185F"},
    {"cy", u"\u1871\u1873"},
    {"jy", u"\u1877\u1873"},
    {"k'", u"\u183A"},
    {"g'", u"\u186C"},
    {"h'", u"\u186D"},
    {"dz", u"\u186F"},
    {"ng", u"\u1829"},
    {"a", u"\u1820"},
    {"e", u"\u185D"},
    {"i", u"\u1873"},
    {"o", u"\u1823"},
    {"u", u"\u1860"},
    {"v", u"\u1861"},
    {"n", u"\u1828"},
    {"k", u"\u1874"},
    {"g", u"\u1864"},
    {"h", u"\u1865"},
    {"b", u"\u182A"},
    {"p", u"\u1866"},
    {"s", u"\u1830"},
    {"x", u"\u1867"},
    {"t", u"\u1868"},
    {"d", u"\u1869"},
    {"l", u"\u182F"},
    {"m", u"\u182E"},
    {"c", u"\u1834"},
    {"j", u"\u1835"},
    {"y", u"\u1836"},
    {"r", u"\u1875"},
    {"f", u"\u1876"},
    {"w", u"\u1838"},
    {"z", u"\u1870"},
    {",", u"\u1808"},
}};

}  // namespace

QString manchuUnicode(const QByteArray &romanized) {
    const std::string_view text(romanized.constData(), size_t(romanized.size()));
    QString out;
    size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        bool matched = false;
        for (const Letter &l : kLetters) {
            if (rest.starts_with(l.typed)) {
                out += QString::fromUtf16(l.manchu.data(), qsizetype(l.manchu.size()));
                i += l.typed.size();
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        const char c = text[i++];
        if (c == '.' || c == '?' || c == '!')
            out += QChar(0x1809);
        else if (c != '\'')
            out += QChar::fromLatin1(c);
    }
    return out;
}

}  // namespace sorvane
