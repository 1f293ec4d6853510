#include "core/lessonmaker.h"

#include "core/transliteration.h"

#include <unordered_set>

namespace core {

namespace {

enum class Kind { Separator, Letter, Apostrophe, Other };

bool isSpace(char32_t c)
{
    return c <= 0x20 || c == 0x7F || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B)
        || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool isPunctuation(char32_t c)
{
    if (c < 0x80)
        return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
    return (c >= 0xA1 && c <= 0xBF) || c == 0xD7 || c == 0xF7
        || (c >= 0x1800 && c <= 0x180A)                      // Mongolian and Manchu punctuation
        || (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205E) || c == 0x2212
        || (c >= 0x3001 && c <= 0x303F)                      // CJK punctuation: 、。「」《》…
        || (c >= 0xFE10 && c <= 0xFE1F) || (c >= 0xFE30 && c <= 0xFE6F)
        || (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40)
        || (c >= 0xFF5B && c <= 0xFF65);
}

bool isApostropheLike(char32_t c)
{
    return c == '\'' || c == 0x2019 || c == 0x2018 || c == 0x02BC || c == 0x02BB || c == 0x1FFE;
}

bool isLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
        || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7)   // Latin letters with diacritics
        || (c >= 0x300 && c <= 0x36F)                            // combining marks
        || (c >= 0x180B && c <= 0x180F) || c == 0x200C || c == 0x200D
        || (c >= 0x1820 && c <= 0x18AF);
}

Kind kindOf(char32_t c)
{
    if (isApostropheLike(c))
        return Kind::Apostrophe;   // decided by its neighbours
    if (isSpace(c) || isPunctuation(c))
        return Kind::Separator;
    return isLetter(c) ? Kind::Letter : Kind::Other;
}

struct Decoded {
    char32_t c;
    std::size_t size;
};

Decoded decodeAt(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80)
        return {b, 1};
    const std::size_t n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    if (n == 1 || i + n > s.size())
        return {0xFFFD, 1};
    char32_t c = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto cont = static_cast<unsigned char>(s[i + k]);
        if ((cont & 0xC0) != 0x80)
            return {0xFFFD, 1};
        c = (c << 6) | (cont & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0xFFFD, 1};
    return {c, n};
}

// The letters an apostrophe may follow: k, g, h, ts, in either case.
bool takesApostrophe(std::string_view token)
{
    if (token.empty())
        return false;
    const char last = char(token.back() | 0x20);
    if (last == 'k' || last == 'g' || last == 'h')
        return true;
    return last == 's' && token.size() >= 2 && char(token[token.size() - 2] | 0x20) == 't';
}

bool isConventionWord(std::string_view word)
{
    if (word.empty())
        return false;
    for (const char ch : word) {
        if (!((ch >= 'a' && ch <= 'z' && ch != 'q') || ch == '\''))
            return false;
    }
    return true;
}

class Maker
{
public:
    Maker(Lesson &lesson, bool unique) : m_lesson(lesson), m_unique(unique) {}

    void letters(std::string_view token, int line)
    {
        std::string word = toTypingConvention(token);
        if (!isConventionWord(word)) {
            leaveOut(token, line);
            return;
        }
        if (m_unique && !m_seen.insert(word).second)
            return;
        m_lesson.words.push_back(std::move(word));
    }

    void leaveOut(std::string_view token, int line)
    {
        ++m_lesson.leftOutCount;
        if (m_lesson.leftOut.size() < Lesson::kKeptLeftOut)
            m_lesson.leftOut.push_back({std::string(token), line});
    }

private:
    Lesson &m_lesson;
    bool m_unique;
    std::unordered_set<std::string> m_seen;
};

} // namespace

Lesson makeLesson(std::string_view text, bool unique)
{
    Lesson lesson;
    lesson.words.reserve(text.size() / 16);   // words of a few letters, with their spaces
    Maker maker(lesson, unique);
    int line = 1, tokenLine = 1;
    std::size_t start = 0;
    Kind tokenKind = Kind::Separator;   // Separator: no token open
    const auto close = [&](std::size_t end) {
        if (tokenKind == Kind::Letter)
            maker.letters(text.substr(start, end - start), tokenLine);
        else if (tokenKind == Kind::Other)
            maker.leaveOut(text.substr(start, end - start), tokenLine);
        tokenKind = Kind::Separator;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded d = decodeAt(text, i);
        Kind kind = kindOf(d.c);
        if (kind == Kind::Apostrophe) {
            const bool inWord = tokenKind == Kind::Letter && takesApostrophe(text.substr(start, i - start))
                && i + d.size < text.size() && kindOf(decodeAt(text, i + d.size).c) == Kind::Letter;
            kind = inWord ? Kind::Letter : Kind::Separator;
        }
        if (kind != tokenKind) {
            close(i);
            if (kind != Kind::Separator) {
                tokenKind = kind;
                start = i;
                tokenLine = line;
            }
        }
        if (d.c == '\n' || (d.c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
        i += d.size;
    }
    close(text.size());
    return lesson;
}

std::string lessonFileBytes(const Lesson &lesson)
{
    std::string bytes;
    for (const std::string &word : lesson.words) {
        bytes += word;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace core
