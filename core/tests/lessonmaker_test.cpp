// Running text to the words of a practice file: splitting, what is left out and where,
// --unique, and the file's bytes. The texts are small pieces of what learners paste: a
// textbook's Möllendorff with Chinese glosses, a page of Manchu script, a word list.
#include "core/lessonmaker.h"

#include <gtest/gtest.h>

using core::Lesson;
using core::makeLesson;
using Words = std::vector<std::string>;

namespace {

std::vector<std::pair<std::string, int>> leftOut(const Lesson &lesson)
{
    std::vector<std::pair<std::string, int>> out;
    for (const core::LeftOut &l : lesson.leftOut)
        out.emplace_back(l.text, l.line);
    return out;
}

} // namespace

TEST(LessonMaker, SplitsAndClassifies)
{
    struct Case {
        const char *name;
        std::string text;
        Words words;
        std::vector<std::pair<std::string, int>> leftOut;
    } cases[] = {
        {"Möllendorff with Chinese glosses", "abka 天，na 地。\r\nŠun（日） biya：月\r\n",
         {"abka", "na", "xun", "biya"}, {{"天", 1}, {"地", 1}, {"日", 2}, {"月", 2}}},
        {"script, suffixes after the narrow space, Manchu punctuation",
         "ᠮᠠᠨᠵᡠ\u202Fᡳ ᠪᡳᡨᡥᡝ᠈ᡤᡳᠰᡠᠨ᠉\u00A0ᠠ\u180Bᠮᠠ", {"manju", "i", "bithe", "gisun", "ama"}, {}},
        {"hyphens, quotes and ASCII punctuation", "ama-eme, (ahūn) \"deo\"; 'k'o' ‘abka’ g’ag’ai.",
         {"ama", "eme", "ahvn", "deo", "k'o", "abka", "g'ag'ai"}, {}},
        {"an apostrophe at a word's end or after other letters is a quotation mark", "k' ts’ abka' ama’i", {"k", "ts", "abka", "ama", "i"}, {}},
        {"digits and Latin words with other letters left out", "1644 Qing abka123 Möllendorff manju",
         {"abka", "manju"}, {{"1644", 1}, {"Qing", 1}, {"123", 1}, {"Möllendorff", 1}}},
        {"capitals lowered", "ABKA Manju ŠUN", {"abka", "manju", "xun"}, {}},
        {"lines counted at LF, CR LF and a lone CR", "天\r\n地\r人\n\nabka 水", {"abka"}, {{"天", 1}, {"地", 2}, {"人", 3}, {"水", 5}}},
        {"nothing Manchu", " 。，\r\n", {}, {}},
    };
    for (const Case &c : cases) {
        const Lesson lesson = makeLesson(c.text, false);
        EXPECT_EQ(lesson.words, c.words) << c.name;
        EXPECT_EQ(leftOut(lesson), c.leftOut) << c.name;
        EXPECT_EQ(lesson.leftOutCount, int(c.leftOut.size())) << c.name;
    }
}

TEST(LessonMaker, UniqueKeepsFirstOccurrences)
{
    const std::string text = "abka na Abka ᠠᠪᡴᠠ na šun xun";
    EXPECT_EQ(makeLesson(text, false).words, (Words{"abka", "na", "abka", "abka", "na", "xun", "xun"}));
    EXPECT_EQ(makeLesson(text, true).words, (Words{"abka", "na", "xun"}));
}

TEST(LessonMaker, KeepsTheFirstLeftOutAndCountsAll)
{
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += "字 abka\n";
    const Lesson lesson = makeLesson(text, true);
    EXPECT_EQ(lesson.words, Words{"abka"});
    EXPECT_EQ(lesson.leftOutCount, 25);
    ASSERT_EQ(lesson.leftOut.size(), Lesson::kKeptLeftOut);
    EXPECT_EQ(lesson.leftOut.back().line, int(Lesson::kKeptLeftOut));
}

TEST(LessonMaker, FileBytes)
{
    Lesson lesson;
    EXPECT_EQ(core::lessonFileBytes(lesson), "");
    lesson.words = {"abka", "k'o"};
    EXPECT_EQ(core::lessonFileBytes(lesson), "abka\r\nk'o\r\n");
}
