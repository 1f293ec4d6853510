// The code page of our own: GB18030 both ways, and UTF-8.
#include "core/codepage.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

struct Case
{
    const char *name;
    std::string bytes;
    std::u16string text;
};

const Case kCases[] = {
    {"ascii", "k'ang ts'i", u"k'ang ts'i"},
    {"two-byte", "\xC1\xB7\xCF\xB0", u"练习"},
    {"latin with macron", "\xA8\xB1", u"ū"},
    {"four-byte BMP", "\x81\x30\x84\x36", u"¥"},
    {"supplementary plane", "\x95\x32\x82\x36", u"\U00020000"},
    {"user-defined area", "\xAD\xE6", u"\uE15F"},
    {"euro", "\xA2\xE3", u"€"},
    {"glyph codes", "yo-i ZaA", u"yo-i ZaA"},
};

} // namespace

TEST(CodePage, KnownTextsBothWays)
{
    for (const Case &c : kCases) {
        EXPECT_EQ(fromAnsi(c.bytes), c.text) << c.name;
        EXPECT_EQ(toAnsi(c.text), c.bytes) << c.name;
    }
}

TEST(CodePage, InvalidBytesReadAsReplacementWithoutSwallowingDelimiters)
{
    EXPECT_EQ(fromAnsi("\x80" "a"), u"\uFFFD" u"a");
    EXPECT_EQ(fromAnsi("\xFF"), u"\uFFFD");
    EXPECT_EQ(fromAnsi("ab\xC1"), u"ab\uFFFD");          // cut at the end
    EXPECT_EQ(fromAnsi("\xC1,x"), u"\uFFFD,x");          // lead byte before a comma
    EXPECT_EQ(fromAnsi("\x81\x30\x81"), u"\uFFFD" u"0\uFFFD");  // four-byte code cut short
    EXPECT_EQ(toAnsi(u"a\xD800" u"b"), "a?b");             // lone surrogate
}

// Every two-byte code and every four-byte code of the BMP makes the round trip.
TEST(CodePage, EveryCodeRoundTrips)
{
    int checked = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            const std::string bytes{char(lead), char(trail)};
            const std::u16string text = fromAnsi(bytes);
            ASSERT_EQ(text.size(), 1u) << std::hex << lead << ' ' << trail;
            ASSERT_NE(text[0], u'\uFFFD') << std::hex << lead << ' ' << trail;
            ASSERT_EQ(toAnsi(text), bytes) << std::hex << lead << ' ' << trail;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 126 * 190);
    // Every BMP character that is not a surrogate encodes and decodes to itself.
    for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF)
            continue;
        const std::u16string text(1, char16_t(cp));
        ASSERT_EQ(fromAnsi(toAnsi(text)), text) << std::hex << unsigned(cp);
    }
}

TEST(CodePage, Utf8)
{
    bool valid = false;
    EXPECT_EQ(fromUtf8("\xC5\xAB" "sin \xE4\xB8\xAD \xF0\xA0\x80\x80", &valid), u"ūsin 中 \U00020000");
    EXPECT_TRUE(valid);
    const char *invalid[] = {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xE4\xB8", "a\x80", "\xF4\x90\x80\x80"};
    for (const char *bytes : invalid) {
        fromUtf8(bytes, &valid);
        EXPECT_FALSE(valid) << bytes;
    }
    EXPECT_TRUE(isUtf8Prefix("ab\xE4\xB8"));    // a character cut at the end
    EXPECT_FALSE(isUtf8Prefix("ab\xE4\x41"));
    EXPECT_FALSE(isUtf8Prefix("\xC1\xB7\xCF\xB0"));   // GBK
    EXPECT_EQ(toUtf8(u"ūsin \U00020000"), "\xC5\xAB" "sin \xF0\xA0\x80\x80");
}
