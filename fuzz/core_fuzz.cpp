// Fuzz target for the run core: the bytes of a practice file, as anyone may drop one on
// the tutor. Besides running under the sanitizers it checks
//  - the reader: it ends, reads the same fields however the bytes come (one source in
//    odd-sized reads), and every field is at most kMaxFieldBytes long and holds no
//    control character;
//  - the code page both ways: GB18030 and UTF-8 text read from the bytes, and the bytes
//    as UTF-16 units, come back unchanged through the encoder and the decoder (a lone
//    surrogate as the replacement the encoder writes for it);
//  - a whole run on the file: keys chosen by the bytes, and after every step the run's
//    counters stay true (no more right words than words, nothing negative) and the
//    accuracy, when shown, lies between 0 and 100;
//  - the transliteration and the lesson maker on the bytes as a text: UTF-8 out, the
//    typing convention is a fixed point, every word of a lesson is in the convention and
//    comes back from Manchu script as itself, --unique leaves no repeat, and what is
//    left out is bounded and lies on the text's lines.
#include "core/codepage.h"
#include "core/lessonmaker.h"
#include "core/practicefile.h"
#include "core/transliteration.h"
#include "core/practicerun.h"
#include "recordingview.h"

#include "brontel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

void require(bool holds, const char *what, std::size_t size)
{
    if (holds)
        return;
    std::fprintf(stderr, "run core: %s (a file of %zu bytes)\n", what, size);
    std::abort();
}

// Hands out the bytes in reads of 1 to 13 bytes, in a pattern the seed chooses.
class OddSizedSource : public core::ByteSource
{
public:
    OddSizedSource(std::string bytes, unsigned seed) : m_bytes(std::move(bytes)), m_seed(seed) {}
    std::size_t read(char *buffer, std::size_t size) override
    {
        const std::size_t step = 1 + (m_seed + 7 * m_reads++) % 13;
        const std::size_t n = std::min({size, step, m_bytes.size() - m_pos});
        std::copy_n(m_bytes.data() + m_pos, n, buffer);
        m_pos += n;
        return n;
    }

private:
    std::string m_bytes;
    std::size_t m_pos = 0;
    unsigned m_seed;
    unsigned m_reads = 0;
};

struct Reading
{
    std::vector<std::u16string> fields;
    core::PracticeFile::Encoding encoding;
    bool overlong;
};

Reading readAll(std::unique_ptr<core::ByteSource> source, std::size_t size)
{
    core::PracticeFile reader(std::move(source));
    Reading r;
    r.encoding = reader.encoding();
    // Every field but the last takes at least one byte.
    while (!reader.atEnd()) {
        require(r.fields.size() <= size, "the reader does not come to its end", size);
        r.fields.push_back(reader.readField());
    }
    r.overlong = reader.hasOverlongField();
    require(reader.readField().empty(), "a field after the end", size);
    return r;
}

void checkReader(const std::string &bytes)
{
    const std::size_t size = bytes.size();
    const Reading whole = readAll(std::make_unique<core::MemorySource>(bytes), size);
    for (const std::u16string &field : whole.fields) {
        require(field.size() <= core::PracticeFile::kMaxFieldBytes, "a field longer than the bound", size);
        for (const char16_t c : field)
            require(c >= 0x20 && c != 0x7F, "a control character in a field", size);
    }
    const unsigned seed = size ? static_cast<unsigned char>(bytes[0]) : 0;
    const Reading odd = readAll(std::make_unique<OddSizedSource>(bytes, seed), size);
    require(odd.encoding == whole.encoding, "odd-sized reads change the encoding", size);
    require(odd.fields == whole.fields, "odd-sized reads change the fields", size);
    require(odd.overlong == whole.overlong, "odd-sized reads change the overlong verdict", size);
}

// `text` with each lone surrogate replaced by `replacement`.
std::u16string withoutLoneSurrogates(const std::u16string &text, char16_t replacement)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out += text.substr(i, 2);
            ++i;
        } else {
            out.push_back(high || low ? replacement : c);
        }
    }
    return out;
}

void checkCodePage(const std::string &bytes)
{
    const std::size_t size = bytes.size();
    const std::u16string ansi = core::fromAnsi(bytes);
    require(withoutLoneSurrogates(ansi, u'?') == ansi, "GB18030 decodes to a lone surrogate", size);
    require(core::fromAnsi(core::toAnsi(ansi)) == ansi, "GB18030 text does not come back", size);

    bool valid = false;
    const std::u16string utf8 = core::fromUtf8(bytes, &valid);
    require(withoutLoneSurrogates(utf8, u'?') == utf8, "UTF-8 decodes to a lone surrogate", size);
    require(core::fromUtf8(core::toUtf8(utf8)) == utf8, "UTF-8 text does not come back", size);
    if (valid) {
        require(core::toUtf8(utf8) == bytes, "valid UTF-8 is not written back as it was", size);
        require(core::isUtf8Prefix(bytes), "valid UTF-8 is no UTF-8 prefix", size);
    }

    std::u16string units;
    for (std::size_t k = 0; k + 1 < size; k += 2)
        units.push_back(char16_t(static_cast<unsigned char>(bytes[k]) | static_cast<unsigned char>(bytes[k + 1]) << 8));
    require(core::fromUtf8(core::toUtf8(units)) == withoutLoneSurrogates(units, u'\uFFFD'),
            "UTF-16 text does not come back through UTF-8", size);
    require(core::fromAnsi(core::toAnsi(units)) == withoutLoneSurrogates(units, u'?'),
            "UTF-16 text does not come back through GB18030", size);
}

class LinkedConverter : public core::Converter
{
public:
    const char *fQuorrin(const char *text, std::int32_t *wordCount) override { return ::fQuorrin(text, wordCount); }
    std::u16string takeFailure() override { return {}; }
};

void checkRun(const std::string &bytes)
{
    const std::size_t size = bytes.size();
    LinkedConverter converter;
    script::RecordingView view(converter);
    view.recordCalls = false;
    view.writeFile("fuzz.txt", bytes);
    view.clickStart(view.pathOf("fuzz.txt"));
    const core::PracticeRun &run = view.run();
    float now = script::kClockBase;
    // The bytes choose the learner's actions, one byte a step.
    for (std::size_t step = 0; step < 40 && view.state().inputEnabled; ++step) {
        const unsigned action = size ? static_cast<unsigned char>(bytes[(step * 31 + 5) % size]) : step;
        switch (action % 8) {
        case 0:
        case 1:
        case 2:   // the word as it should be typed, at most 12 letters of it
            for (const char16_t c : run.Temp.substr(0, 12))
                view.typeChar(c);
            break;
        case 3:
            view.typeChar(char16_t(u'a' + action / 8 % 26));
            break;
        case 4:
            view.pressKey(action & 8 ? core::key::kBack : core::key::kF1);
            break;
        case 5:
            view.pressKey(action & 8 ? core::key::kReturn : core::key::kNext);
            break;
        case 6:
            now += float(action % 3);
            view.setClock(now);
            view.fireTimer1();
            break;
        default:   // now and then a start: the same file, a missing one, a cancel
            if (action / 8 % 4 == 0)
                view.clickStart(u"");
            else if (action / 8 % 4 == 1)
                view.clickStart(action & 32 ? view.pathOf("fuzz.txt") : view.pathOf("missing.txt"));
            else
                view.typeChar(u' ');
            break;
        }
        view.takeMessages();
        require(run.Types >= 0 && run.ATypes >= 0 && run.RightTypes >= 0, "a counter below 0", size);
        require(run.RightTypes <= run.Types, "more right words than words", size);
        const std::u16string zql = view.state().caption(core::Caption::lbZql);
        if (!zql.empty()) {
            const std::string shown = core::toUtf8(zql);
            const int percent = std::atoi(shown.c_str());
            require(percent >= 0 && percent <= 100, "an accuracy outside 0..100", size);
        }
    }
}

void checkLessonMaker(const std::string &bytes)
{
    const std::size_t size = bytes.size();
    const std::string text = core::textToUtf8(bytes);
    require(core::isUtf8Prefix(text), "a decoded text is not UTF-8", size);
    const std::string typed = core::toTypingConvention(text);
    require(core::isUtf8Prefix(typed), "the typing convention is not UTF-8", size);
    require(core::toTypingConvention(typed) == typed, "the typing convention is no fixed point", size);
    require(core::isUtf8Prefix(core::toManchuScript(typed)), "Manchu script is not UTF-8", size);

    const int lines = 1 + int(std::count(text.begin(), text.end(), '\n') + std::count(text.begin(), text.end(), '\r'));
    for (const bool unique : {false, true}) {
        const core::Lesson lesson = core::makeLesson(text, unique);
        require(lesson.words.size() <= text.size(), "more words than bytes", size);
        for (const std::string &w : lesson.words) {
            require(!w.empty() && w.find_first_not_of("abcdefghijklmnoprstuvwxyz'") == std::string::npos,
                    "a word outside the typing convention", size);
            const bool writtenOut = w.find("syi") != std::string::npos || w.find("cyi") != std::string::npos
                || w.find("jyi") != std::string::npos;
            require(writtenOut || core::toTypingConvention(core::toManchuScript(w)) == w,
                    "a word does not come back from Manchu script", size);
        }
        if (unique) {
            std::vector<std::string> sorted = lesson.words;
            std::sort(sorted.begin(), sorted.end());
            require(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "a repeat with --unique", size);
        }
        require(lesson.leftOut.size() <= core::Lesson::kKeptLeftOut, "too many left-out pieces kept", size);
        require(lesson.leftOutCount >= int(lesson.leftOut.size()), "left-out pieces not all counted", size);
        for (const core::LeftOut &l : lesson.leftOut)
            require(!l.text.empty() && l.line >= 1 && l.line <= lines, "a left-out piece off the text's lines", size);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    checkReader(bytes);
    checkCodePage(bytes);
    checkRun(bytes);
    checkLessonMaker(bytes);
    return 0;
}
