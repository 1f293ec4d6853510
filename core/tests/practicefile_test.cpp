// The practice file reader: field rules, line ends, encodings, bounds, and the fixture
// files every build reads from disk.
#include "core/codepage.h"
#include "core/practicefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using core::MemorySource;
using core::PracticeFile;
using Words = std::vector<std::u16string>;

namespace {

// Every word of the file, read the way a run reads it: end of file tested before each field.
Words readAll(PracticeFile &reader)
{
    Words words;
    while (!reader.atEnd() && words.size() < 100000)
        words.push_back(reader.readField());
    return words;
}

Words readBytes(const std::string &bytes)
{
    PracticeFile reader(std::make_unique<MemorySource>(bytes));
    Words words = readAll(reader);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.readField(), u"");
    return words;
}

Words repeated(const std::u16string &word, std::size_t n) { return Words(n, word); }

std::string repeat(const std::string &s, std::size_t n)
{
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

Words operator+(Words a, const Words &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct FieldCase
{
    const char *name;
    std::string bytes;
    Words words;
};

} // namespace

TEST(PracticeFile, Fields)
{
    using namespace std::string_literals;
    const FieldCase cases[] = {
        {"empty file", "", {}},
        {"one blank line", "\r\n", {u""}},
        {"one blank line LF", "\n", {u""}},
        {"two lines CRLF", "abc\r\ndef\r\n", {u"abc", u"def"}},
        {"two lines LF", "abc\ndef\n", {u"abc", u"def"}},
        {"two lines CR", "abc\rdef\r", {u"abc", u"def"}},
        {"two lines CR, no final line end", "abc\rdef", {u"abc", u"def"}},
        {"no final line end", "abc\r\ndef", {u"abc", u"def"}},
        {"mixed line ends", "a\rb\nc\r\nd", {u"a", u"b", u"c", u"d"}},
        {"comma splits a line", "ab,cd\r\n", {u"ab", u"cd"}},
        {"comma before line end", "ab,\r\ncd", {u"ab", u"", u"cd"}},
        {"blank lines are empty words", "abc\r\n\r\n\r\ndef\r\n\r\n", {u"abc", u"", u"", u"def", u""}},
        {"blank line of spaces", "  \t \r\nabc", {u"", u"abc"}},
        {"leading blanks skipped, trailing dropped", "  abc \t \r\n\tdef\t\r\n", {u"abc", u"def"}},
        {"inner space kept for the caller to refuse", "ab cd\r\nef\r\n", {u"ab cd", u"ef"}},
        {"quoted field keeps comma and blanks", "\" ab,cd \"\r\nef", {u" ab,cd ", u"ef"}},
        {"quoted fields on one line", "\"ab\",\"cd\"\r\n", {u"ab", u"cd"}},
        {"quoted comma, then a quoted line", "\"ab\",\"c,d\"\n\"ef\"\n", {u"ab", u"c,d", u"ef"}},
        {"text after closing quote passed over", "\"ab\"xyz,cd\r\n\"ef\"  \r\ngh", {u"ab", u"cd", u"ef", u"gh"}},
        {"quote closes at the line end", "\"ab\r\ncd\"\r\nef", {u"ab", u"cd\"", u"ef"}},
        {"unclosed quote ends with its line", "\"ab \r\ncd\r\n\"ef\ngh", {u"ab", u"cd", u"ef", u"gh"}},
        {"unclosed quote, LF lines", "\"ab\ncd\nef\n", {u"ab", u"cd", u"ef"}},
        {"NUL inside a line dropped", "ab\0cd\r\n\"e\0f\"\r\n\0\r\ngh"s, {u"abcd", u"ef", u"", u"gh"}},
        {"other control characters dropped", "a\x01" "b\x1A\x7F\r\ncd", {u"ab", u"cd"}},
        {"tab inside a word is a space", "ab\tcd\t\r\nef", {u"ab cd", u"ef"}},
        {"empty quoted field", "\"\"\r\nab", {u"", u"ab"}},
        {"apostrophes and case as read", "k'ang\r\nTs'i\r\n", {u"k'ang", u"Ts'i"}},
    };
    for (const FieldCase &c : cases)
        EXPECT_EQ(readBytes(c.bytes), c.words) << c.name;
}

TEST(PracticeFile, Gb18030Fallback)
{
    // "练习" in GBK/GB18030 is C1 B7 CF B0; in UTF-8 E7 BB 83 E4 B9 A0.
    const std::string gbk = "\xC1\xB7\xCF\xB0";
    const std::u16string word = u"练习";
    const std::string longStart = repeat("manju\r\n", 20000);
    const Words manju = repeated(u"manju", 20000);
    const struct
    {
        const char *name;
        std::string bytes;
        Words words;
        bool gb18030;
    } cases[] = {
        {"GBK from the start", gbk + "\r\nabc\r\n", {word, u"abc"}, true},
        {"GBK 满文", "\xC2\xFA\xCE\xC4\r\nabc\r\n", {u"满文", u"abc"}, true},
        // E4 B8 AD E6 96 87, the UTF-8 of "中文", reads in GBK as 涓, U+E15F, 枃: a GBK
        // file stays GBK.
        {"GBK pair that looks like UTF-8", gbk + "\r\n\xE4\xB8\xAD\xE6\x96\x87", {word, u"涓\uE15F枃"}, true},
        // Beyond the sampled start of a UTF-8 file, the GBK words are decoded one by one.
        {"GBK words after a long ASCII start", longStart + gbk + "\r\n" + gbk, manju + Words{word, word}, false},
        // One stray byte garbles its own word only; the UTF-8 words after it stay right.
        {"stray byte after a long UTF-8 start",
         longStart + "ab\xFF\r\n\xC5\xABsin\r\n\xE4\xB8\xAD\xE6\x96\x87\r\nmanju",
         manju + Words{u"ab\uFFFD", u"vsin", u"中文", u"manju"}, false},
        {"UTF-8 stays UTF-8", "\xE7\xBB\x83\xE4\xB9\xA0\r\nabc", {word, u"abc"}, false},
    };
    for (const auto &c : cases) {
        PracticeFile reader(std::make_unique<MemorySource>(c.bytes));
        EXPECT_EQ(reader.encoding() == PracticeFile::Encoding::Gb18030, c.gb18030) << c.name;
        EXPECT_EQ(readAll(reader), c.words) << c.name;
    }
}

TEST(PracticeFile, ByteOrderMarks)
{
    EXPECT_EQ(readBytes("\xEF\xBB\xBFmanju\r\nxu\r\n"), (Words{u"manju", u"xu"}));
    EXPECT_EQ(readBytes("\xEF\xBB\xBF"), Words{});

    // What Windows Notepad saves as "Unicode" and "Unicode big endian"; the second line is
    // longer than one read chunk, so characters are cut at chunk ends, and a character
    // beyond the BMP is written as a surrogate pair.
    const std::u16string text =
        u"ūsin\r\n" + std::u16string(40000, u'a') + u"\r\n中文,k'o\r\n\"ab\"\r\n\U00020000x\r\n";
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    for (const char16_t c : text) {
        const char lo = char(c & 0xFF), hi = char(c >> 8);
        le += {lo, hi};
        be += {hi, lo};
    }
    const Words words{u"vsin", std::u16string(PracticeFile::kMaxFieldBytes, u'a'), u"中文", u"k'o", u"ab",
                      u"\U00020000x"};
    for (const auto &[bytes, encoding] : {std::pair{le, PracticeFile::Encoding::Utf16LE},
                                          std::pair{be, PracticeFile::Encoding::Utf16BE}}) {
        PracticeFile reader(std::make_unique<MemorySource>(bytes));
        EXPECT_EQ(reader.encoding(), encoding);
        EXPECT_EQ(readAll(reader), words);
    }
}

// The DOS end-of-file mark (Ctrl+Z, 26) that old editors write after the last line ends
// the file: it is no last word. Elsewhere it is a control character like any other.
TEST(PracticeFile, EndOfFileMark)
{
    using namespace std::string_literals;
    const FieldCase cases[] = {
        {"after the last line end", "abc\r\ndef\r\n\x1A", {u"abc", u"def"}},
        {"several marks", "abc\r\n\x1A\x1A\x1A", {u"abc"}},
        {"after a comma", "abc,\x1A", {u"abc"}},
        {"on the last line", "abc\x1A", {u"abc"}},
        {"the whole file", "\x1A", {}},
        {"marks after a chunk's end", "abc\r\n" + std::string(70000, '\x1A'), {u"abc"}},
        {"inside the file, a control character", "ab\x1A\r\n\x1A\r\ncd\r\n\x1A", {u"ab", u"", u"cd"}},
        {"a line after the marks", "abc\r\n\x1A\x1A\r\ndef", {u"abc", u"", u"def"}},
        {"UTF-16", "\xFF\xFE" "a\0\r\0\n\0\x1A\0"s, {u"a"}},
    };
    for (const FieldCase &c : cases)
        EXPECT_EQ(readBytes(c.bytes), c.words) << c.name;
}

namespace {

std::string utf16Bytes(const std::u16string &text, bool littleEndian)
{
    std::string bytes;
    for (const char16_t c : text) {
        const char lo = char(c & 0xFF), hi = char(c >> 8);
        bytes += littleEndian ? std::string{lo, hi} : std::string{hi, lo};
    }
    return bytes;
}

} // namespace

// UTF-16 without a byte-order mark is told by its zero bytes, all in the high byte of
// the units; a UTF-8 or GBK file has no zero bytes but a stray one, and stays as it is.
TEST(PracticeFile, Utf16WithoutMark)
{
    using namespace std::string_literals;
    using Encoding = PracticeFile::Encoding;
    const std::string gbk = "\xC1\xB7\xCF\xB0";   // 练习
    const std::u16string longText = u"ūsin\r\n" + std::u16string(40000, u'a') + u"\r\n中文,k'o\r\n\U00020000x\r\n";
    const Words longWords{u"vsin", std::u16string(PracticeFile::kMaxFieldBytes, u'a'), u"中文", u"k'o", u"\U00020000x"};
    const struct
    {
        const char *name;
        std::string bytes;
        Encoding encoding;
        Words words;
    } cases[] = {
        {"LE, romanized", utf16Bytes(u"manju\r\nxu\r\n", true), Encoding::Utf16LE, {u"manju", u"xu"}},
        {"BE, romanized", utf16Bytes(u"manju\r\nxu\r\n", false), Encoding::Utf16BE, {u"manju", u"xu"}},
        {"LE, Chinese lines", utf16Bytes(u"练习中文\r\n一丁\r\n", true), Encoding::Utf16LE, {u"练习中文", u"一丁"}},
        {"BE, no line end", utf16Bytes(u"mu", false), Encoding::Utf16BE, {u"mu"}},
        {"LE, longer than a chunk", utf16Bytes(longText, true), Encoding::Utf16LE, longWords},
        {"BE, longer than a chunk", utf16Bytes(longText, false), Encoding::Utf16BE, longWords},
        {"UTF-8 with a stray NUL", "manju\r\nab\0cd\r\nxu\r\n"s, Encoding::Utf8, {u"manju", u"abcd", u"xu"}},
        {"UTF-8, two NULs", "a\0\r\n\0b\r\n"s, Encoding::Utf8, {u"a", u"b"}},
        {"short file, one NUL", "a\0"s, Encoding::Utf8, {u"a"}},
        {"odd length", "a\0b\0c"s, Encoding::Utf8, {u"abc"}},
        {"GBK with a stray NUL", gbk + "\0\r\nabc\r\n"s, Encoding::Gb18030, {u"练习", u"abc"}},
        {"NULs on both sides", "\0\0\0\0ab\0\0\r\ncd"s, Encoding::Utf8, {u"ab", u"cd"}},
    };
    for (const auto &c : cases) {
        PracticeFile reader(std::make_unique<MemorySource>(c.bytes));
        EXPECT_EQ(reader.encoding(), c.encoding) << c.name;
        EXPECT_EQ(readAll(reader), c.words) << c.name;
    }
}

TEST(PracticeFile, OverlongFieldIsCut)
{
    const std::size_t cap = PracticeFile::kMaxFieldBytes;
    const std::string bytes = std::string(cap * 3, 'a') + ",b\r\n\"" + std::string(cap + 5, 'c') + "\"\r\nd";
    EXPECT_EQ(readBytes(bytes), (Words{std::u16string(cap, u'a'), u"b", std::u16string(cap, u'c'), u"d"}));
}

// A field that has not ended within kMaxScanBytes makes the file no practice file: the
// reader stops there and is at its end, however much of the file is left.
TEST(PracticeFile, FieldScanIsBounded)
{
    using namespace std::string_literals;
    const std::size_t bound = PracticeFile::kMaxScanBytes;
    const std::string huge(256 * bound, 'a');   // 16 MiB, far past the bound
    const struct
    {
        const char *name;
        std::string bytes;
        Words words;   // read before the overlong field
    } cases[] = {
        {"one huge line", huge, {}},
        {"huge line after words", "abc\r\n" + huge + "\r\ndef", {u"abc"}},
        {"many huge lines", repeat(huge.substr(0, 2 * bound) + '\n', 100), {}},
        {"huge run of blanks", "abc\n" + std::string(4 * bound, ' ') + "def", {u"abc"}},
        {"huge line of NULs", "abc\n" + std::string(4 * bound, '\0'), {u"abc"}},
        {"huge quoted field", "\"" + huge, {}},
        {"huge tail after a quote", "\"ab\"" + huge + ",cd", {}},
        {"UTF-16 huge line", "\xFF\xFE" "a\0\n\0"s + repeat("b\0"s, 2 * bound), {u"a"}},
    };
    for (const auto &c : cases) {
        PracticeFile reader(std::make_unique<MemorySource>(c.bytes));
        Words read;
        while (!reader.atEnd() && !reader.hasOverlongField() && read.size() < 10)
            read.push_back(reader.readField());
        ASSERT_TRUE(reader.hasOverlongField()) << c.name << ": " << read.size() << " fields read";
        read.pop_back();   // the overlong field reads as empty
        EXPECT_EQ(read, c.words) << c.name;
        EXPECT_TRUE(reader.atEnd()) << c.name;
        EXPECT_EQ(reader.readField(), u"") << c.name;
    }
    // A field that ends within the bound is read as usual.
    PracticeFile fits(std::make_unique<MemorySource>(std::string(bound - 3, ' ') + "ab\ncd"));
    EXPECT_EQ(readAll(fits), (Words{u"ab", u"cd"}));
    EXPECT_FALSE(fits.hasOverlongField());
}

// The fixture files, read from disk through the file service every edition may use.
TEST(PracticeFile, FixtureFiles)
{
    const std::filesystem::path folder = std::filesystem::path(CORE_TEST_DATA) / "files";
    const struct
    {
        const char *file;
        PracticeFile::Encoding encoding;
        Words words;
    } cases[] = {
        {"lesson-gbk.txt", PracticeFile::Encoding::Gb18030, {u"练习", u"manju", u"vsin", u"k'o"}},
        {"lesson-utf8-bom.txt", PracticeFile::Encoding::Utf8, {u"练习", u"manju", u"vsin", u"k'o"}},
        {"lesson-utf16le.txt", PracticeFile::Encoding::Utf16LE, {u"练习", u"manju", u"vsin", u"k'o"}},
        {"lesson-utf16be.txt", PracticeFile::Encoding::Utf16BE, {u"练习", u"manju", u"vsin", u"k'o"}},
        {"lesson-mixed.txt", PracticeFile::Encoding::Utf8, {u"vsin", u"练习", u"manju", u"ab cd", u"", u"xu"}},
    };
    for (const auto &c : cases) {
        std::u16string error;
        auto source = core::openPlainFile((folder / c.file).u16string(), error);
        ASSERT_TRUE(source) << c.file << ": " << core::toUtf8(error);
        PracticeFile reader(std::move(source));
        EXPECT_EQ(reader.encoding(), c.encoding) << c.file;
        EXPECT_EQ(readAll(reader), c.words) << c.file;
    }
}

TEST(PracticeFile, CannotOpen)
{
    const std::filesystem::path folder = std::filesystem::path(CORE_TEST_DATA) / "files";
    for (const std::filesystem::path &path : {folder / "no-such-lesson.txt", folder, std::filesystem::path()}) {
        std::u16string error;
        EXPECT_EQ(core::openPlainFile(path.u16string(), error), nullptr) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

// A whole text for the lesson maker is decoded as the reader decodes a practice file.
TEST(PracticeFile, WholeTextToUtf8)
{
    using namespace std::string_literals;
    const struct {
        const char *name;
        std::string bytes, text;
    } cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "abka \xE5\xA4\xA9", "abka 天"},
        {"UTF-16LE with its mark", "\xFF\xFE" "a\0b\0\x29\x59"s, "ab天"},
        {"UTF-16BE without a mark", utf16Bytes(u"manju\r\nxu\r\n", false), "manju\r\nxu\r\n"},
        {"GBK", "\xC1\xB7\xCF\xB0 abka", "练习 abka"},
        {"UTF-8 decided on its start, a GBK line later", "\xC5\xAB" "sin\r\n"s + std::string(70000, 'a') + "\r\n\xC1\xB7\xCF\xB0\r\n\xE4\xB8\xAD",
         "ūsin\r\n" + std::string(70000, 'a') + "\r\n练习\r\n中"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::textToUtf8(c.bytes), c.text) << c.name;
}
