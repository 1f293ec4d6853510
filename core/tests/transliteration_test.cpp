// The letter table both ways, every word of the course through Manchu script and back,
// and real text: Möllendorff with its diacritics, Manchu script with the marks that shape
// it, apostrophes and capitals.
#include "core/codepage.h"
#include "core/practicefile.h"
#include "core/transliteration.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

using core::ManchuLetter;
using core::toManchuScript;
using core::toTypingConvention;

namespace {

std::string utf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text)
        core::appendUtf8(out, c);
    return out;
}

} // namespace

TEST(Transliteration, EveryLetterOfTheTableBothWays)
{
    int both = 0;
    for (const ManchuLetter &l : core::manchuLetters()) {
        const std::string script = utf8(l.script);
        if (l.way != ManchuLetter::FromScriptOnly) {
            EXPECT_EQ(toManchuScript(l.typed), script) << l.typed;
        }
        if (l.way != ManchuLetter::ToScriptOnly) {
            EXPECT_EQ(toTypingConvention(script), l.typed) << l.typed;
        }
        both += l.way == ManchuLetter::Both;
    }
    EXPECT_EQ(both, 35);
}

TEST(Transliteration, EveryWordOfTheCourseToScriptAndBack)
{
    namespace fs = std::filesystem;
    int words = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(fs::path(CORE_TEST_DATA) / ".." / ".." / "lessons")) {
        // The lessons are "NN title.txt".
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt" || name.size() < 2 || !isdigit(name[0]) || !isdigit(name[1]))
            continue;
        std::u16string error;
        core::PracticeFile file(core::openPlainFile(entry.path().u16string(), error));
        ASSERT_TRUE(error.empty());
        while (!file.atEnd()) {
            const std::string word = core::toUtf8(file.readField());
            const std::string script = toManchuScript(word);
            EXPECT_EQ(script.find_first_of("abcdefghijklmnopqrstuvwxyz'"), std::string::npos) << word;
            EXPECT_EQ(toTypingConvention(script), word);
            ++words;
        }
    }
    EXPECT_GT(words, 400);   // 14 lessons
}

TEST(Transliteration, RealText)
{
    struct Case {
        const char *name;
        std::string text, typed;
    } cases[] = {
        {"script", "ᠮᠠᠨᠵᡠ ᠪᡳᡨᡥᡝ", "manju bithe"},
        {"script, special letters", "ᠰᡟ ᡮᡟ ᡱᡳ ᡷᡳ ᡮᠠ ᠺᠠ ᡬᠣ ᡭᡡ ᡯᠠ ᡰᡠ ᠩ", "sy ts'i cy jy ts'a k'a g'o h'v dza zu ng"},
        {"the Mongolian I read as i", "ᠪ\u1822ᡨᡥᡝ", "bithe"},
        {"variation selectors, vowel separator, ZWJ, ZWNJ dropped", "ᠠ\u180Bᠮ\u180Cᠠ\u180D ᡤ\u180Fᡝ\u180Eᠨ\u200Dᡳ\u200C", "ama geni"},
        {"Möllendorff precomposed", "ūsin šun žuwan", "vsin xun zuwan"},
        {"Möllendorff, combining macron and caron", "u\u0304sin s\u030Cun z\u030Cuwan", "vsin xun zuwan"},
        {"capitals lowered", "Ūsin ŠUN Žuwan Manju", "vsin xun zuwan manju"},
        {"apostrophes after k g h ts", "k’a g‘o hʼa tsʼi Kʻa ts’a", "k'a g'o h'a ts'i k'a ts'a"},
        {"other apostrophes stay", "’abka’ ma’", "’abka’ ma’"},
        {"unnamed characters stay", "abka 天 ᠈ 1644 ö", "abka 天 ᠈ 1644 ö"},
        {"SIBE CHA without I stays", "ᡱᠠ", "\u1871a"},
        {"already in the convention", "ts'i k'o xu vsin", "ts'i k'o xu vsin"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toTypingConvention(c.text), c.typed) << c.name;
}

TEST(Transliteration, ToScript)
{
    EXPECT_EQ(toManchuScript("manju bithe"), "ᠮᠠᠨᠵᡠ ᠪᡳᡨᡥᡝ");
    EXPECT_EQ(toManchuScript("ts'i ts'a sy syi jyi cyi dz z ng"), "ᡮᡟ ᡮᠠ ᠰᡟ ᠰᡟ ᡷᡳ ᡱᡳ ᡯ ᡰ ᠩ");
    EXPECT_EQ(toManchuScript("abka, 1'q"), "ᠠᠪᡴᠠ, 1'q");
}
