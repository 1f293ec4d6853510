// Texts of a run: the extension check, the clock, speed and score.
#include "core/texts.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Texts, PracticeExtension)
{
    for (const char16_t *ok : {u"LESSON.TxT", u"a.txt", u".txt", u"/课/第一课.TXT"})
        EXPECT_TRUE(hasPracticeExtension(ok));
    for (const char16_t *bad : {u"lesson.text", u"a.txt.bak", u"t", u"txt", u""})
        EXPECT_FALSE(hasPracticeExtension(bad));
}

TEST(Texts, BlankSigned)
{
    EXPECT_EQ(blankSigned(0), u" 0");
    EXPECT_EQ(blankSigned(45), u" 45");
    EXPECT_EQ(blankSigned(-3), u"-3");
    EXPECT_EQ(blankSigned(32767), u" 32767");
}

TEST(Texts, Clock)
{
    const std::pair<double, const char16_t *> cases[] = {
        {0.0, u" 0:00:00"},     {59.6, u" 0:00:59"},   {65.0, u" 0:01:05"}, {3599.99, u" 0:59:59"},
        {3725.0, u" 1:02:05"}, {36609.0, u" 10:10:09"}, {-5.0, u" 0:00:00"},
    };
    for (const auto &[elapsed, text] : cases)
        EXPECT_EQ(clockText(elapsed), text) << elapsed;
}

TEST(Texts, EarlyTickWaits)
{
    const std::pair<double, int> cases[] = {
        {0.96, 40 + kTickMarginMs}, {1.95, 50 + kTickMarginMs}, {2.9995, 1 + kTickMarginMs},
        {1.0, 0}, {1.02, 0}, {59.6, 0}, {0.0, 0},
    };
    for (const auto &[elapsed, wait] : cases)
        EXPECT_EQ(msUntilDueSecond(elapsed), wait) << elapsed;
}

TEST(Texts, Speed)
{
    const std::pair<std::pair<std::int16_t, double>, const char16_t *> cases[] = {
        {{10, 20.0}, u" 30 CPM"}, {{7, 9.0}, u" 46 CPM"}, {{0, 5.0}, u" 0 CPM"}, {{1, 0.25}, u" 240 CPM"},
        // Exactly whole figures that a division before the multiplication rounds below.
        {{41, 10.0}, u" 246 CPM"}, {{49, 3.0}, u" 980 CPM"},
        // Float times of day: 36010.1f - 36000.0f is 10.1015625 s (599.9 per minute).
        {{101, elapsedSeconds(36010.1f, 36000.0f)}, u" 599 CPM"},
        {{32767, 1.0 / 1024}, u" 2013204480 CPM"}, {{5, 86400.0}, u" 0 CPM"}, {{-3, 7.0}, u"-26 CPM"},
    };
    for (const auto &[in, text] : cases)
        EXPECT_EQ(speedText(in.first, in.second), text) << in.first << " in " << in.second;
    EXPECT_EQ(speedText(3, 0.0), std::nullopt);
    EXPECT_EQ(speedText(3, -1.0), std::nullopt);
}

TEST(Texts, ClockAcrossMidnight)
{
    EXPECT_EQ(clockText(elapsedSeconds(3665.0f, 3600.0f)), u" 0:01:05");
    EXPECT_EQ(clockText(elapsedSeconds(5.0f, 86340.0f)), u" 0:01:05");
    EXPECT_EQ(clockText(elapsedSeconds(86399.5f, 86399.0f)), u" 0:00:00");
    EXPECT_EQ(clockText(elapsedSeconds(125.0f, 82800.0f)), u" 1:02:05");
}

TEST(Texts, Score)
{
    const struct
    {
        std::int16_t words, right;
        const char16_t *caption, *message;
    } cases[] = {
        {20, 20, u"100", u"恭喜你,练习文件共有 20个单词，\n你打对了 20个,全对了！"},
        {20, 17, u" 85", u"练习文件共有 20个单词，\n你打对了 17个,太棒了！"},
        {5, 4, u" 80", u"练习文件共有 5个单词，\n你打对了 4个,太棒了！"},
        {100, 79, u" 79", u"练习文件共有 100个单词，\n你打对了 79个,还不错！"},
        {20, 13, u" 65", u"练习文件共有 20个单词，\n你打对了 13个,还不错！"},
        {5, 3, u" 60", u"练习文件共有 5个单词，\n你打对了 3个,还不错！"},
        {100, 59, u" 59", u"练习文件共有 100个单词，\n你只打对了 59个,还需要努力！"},
        {100, 57, u" 57", u"练习文件共有 100个单词，\n你只打对了 57个,还需要努力！"},
        {100, 58, u" 58", u"练习文件共有 100个单词，\n你只打对了 58个,还需要努力！"},
        {100, 29, u" 29", u"练习文件共有 100个单词，\n你只打对了 29个,还需要努力！"},
        {50, 29, u" 58", u"练习文件共有 50个单词，\n你只打对了 29个,还需要努力！"},
        {3, 2, u" 66", u"练习文件共有 3个单词，\n你打对了 2个,还不错！"},
        {32767, 32766, u" 99", u"练习文件共有 32767个单词，\n你打对了 32766个,太棒了！"},
        {20, 1, u" 5", u"练习文件共有 20个单词，\n你只打对了 1个,还需要努力！"},
        {100, 1, u" 1", u"练习文件共有 100个单词，\n你只打对了 1个,还需要努力！"},
        {200, 1, u" 0", u"练习文件共有 200个单词，\n你打对了 1个,怎么搞的？全错了，努力呀！"},
        {20, 0, u" 0", u"练习文件共有 20个单词，\n你打对了 0个,怎么搞的？全错了，努力呀！"},
        {32767, 32767, u"100", u"恭喜你,练习文件共有 32767个单词，\n你打对了 32767个,全对了！"},
        {0, 0, u"", u"练习文件中没有单词，请选择其他练习文件。"},
    };
    for (const auto &c : cases) {
        const RunScore score = finishScore(c.words, c.right);
        EXPECT_EQ(score.accuracyCaption, c.caption) << c.right << " of " << c.words;
        EXPECT_EQ(score.message, c.message) << c.right << " of " << c.words;
    }
}

TEST(Texts, Messages)
{
    EXPECT_EQ(notPracticeFileMessage(u"/tmp/a.doc"), u"\n/tmp/a.doc 不是练习文本文件（*.TXT）！");
    EXPECT_EQ(badFormatMessage(), u"练习文件格式不正确。");
    EXPECT_EQ(cannotOpenMessage(u"/tmp/x.txt", u"文件不存在。"), u"无法打开练习文件：\n/tmp/x.txt\n文件不存在。");
    EXPECT_EQ(std::u16string(kProgramTitle), u"Velmora");
}

TEST(Texts, CountersStopAtTheTop)
{
    EXPECT_EQ(saturatingIncrement(0), 1);
    EXPECT_EQ(saturatingIncrement(32766), 32767);
    EXPECT_EQ(saturatingIncrement(32767), 32767);
    EXPECT_EQ(saturatingIncrement(-1), 0);
}
