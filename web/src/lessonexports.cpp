// The lesson maker's entry points for the page lesson.html: running text in, the words
// it holds in the typing convention, what was left out, the practice file's bytes, and
// each word's glyph codes as the run draws them. The core makes the lesson; the page
// only shows it.
#include "webtutor.h"

#include "core/lessonmaker.h"
#include "core/practicefile.h"
#include "core/practicerun.h"
#include "core/textcheck.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The lesson last made, and what the page last asked for of it.
struct Made
{
    core::Lesson lesson;
    std::string summary;
    std::string file;
    std::u16string glyphs;
};

Made &made()
{
    static Made m;
    return m;
}

// A JSON string of UTF-8 text.
void appendJson(std::string &out, std::string_view utf8)
{
    out += '"';
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// {"leftOut":[{"text":...,"line":n},...],"leftOutCount":n}; the words are the practice
// file's lines.
std::string summary(const core::Lesson &lesson)
{
    std::string j = "{\"leftOut\":[";
    for (std::size_t i = 0; i < lesson.leftOut.size(); ++i) {
        j += i ? ",{\"text\":" : "{\"text\":";
        appendJson(j, lesson.leftOut[i].text);
        j += ",\"line\":" + std::to_string(lesson.leftOut[i].line) + "}";
    }
    return j + "],\"leftOutCount\":" + std::to_string(lesson.leftOutCount) + "}";
}

} // namespace

extern "C" {

// Makes a lesson of `size` bytes of text at `bytes`, in any encoding a practice file may
// have, keeping only each word's first occurrence when `unique` is 1. Returns what was
// left out as JSON (UTF-8, NUL-terminated), valid until the next lesson is made; the
// words are in its practice file (tw_lesson_file).
EMSCRIPTEN_KEEPALIVE const char *tw_lesson_make(const char *bytes, int size, int unique)
{
    Made &m = made();
    m.lesson = core::makeLesson(core::textToUtf8(std::string_view(bytes, std::size_t(size))), unique != 0);
    m.file = core::lessonFileBytes(m.lesson);
    m.summary = summary(m.lesson);
    return m.summary.c_str();
}

// 1 when the `size` bytes at `bytes` (a file handed over) are no text at all.
EMSCRIPTEN_KEEPALIVE int tw_looks_binary(const char *bytes, int size)
{
    return core::looksBinary(std::string_view(bytes, std::size_t(size))) ? 1 : 0;
}

// The practice file of the lesson last made (ASCII words, each line ended by CR LF); its
// length in `*size`.
EMSCRIPTEN_KEEPALIVE const char *tw_lesson_file(int *size)
{
    Made &m = made();
    *size = int(m.file.size());
    return m.file.data();
}

// The glyph codes of a word (UTF-16, `*length` code units), as the run gets them for its
// panes; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char16_t *tw_glyphs(const char16_t *word, int n, int *length)
{
    static web::LinkedConverter converter;
    std::int32_t wordCount = 0;
    Made &m = made();
    m.glyphs = core::convertText(converter, std::u16string(word, std::size_t(n)), wordCount).value_or(u"");
    *length = int(m.glyphs.size());
    return m.glyphs.data();
}

} // extern "C"
