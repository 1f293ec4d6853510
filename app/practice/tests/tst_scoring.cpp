// Clock, speed and score texts of a practice run.
#include "scoring.h"

#include <QTest>
#include <cmath>

using namespace practice;

// Tests for the clock, speed and score helpers. Elapsed times are plain doubles of seconds, and
// word and character counts are qint16, as the run keeps them.
class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    void blankSignedNumbers();
    void clock_data();
    void clock();
    void earlyTickWaits_data();
    void earlyTickWaits();
    void speed_data();
    void speed();
    void clockAcrossMidnight_data();
    void clockAcrossMidnight();
    void score_data();
    void score();
    void noWordPresented();
};

// A non-negative value gets a leading blank where the minus sign would stand, so 45 shows as " 45"
// and -3 as "-3".
void TestScoring::blankSignedNumbers()
{
    QCOMPARE(blankSigned(0), QStringLiteral(" 0"));
    QCOMPARE(blankSigned(45), QStringLiteral(" 45"));
    QCOMPARE(blankSigned(-3), QStringLiteral("-3"));
    QCOMPARE(blankSigned(32767), QStringLiteral(" 32767"));
}

// clockText drops the fraction instead of rounding (59.6 gives 59, 3599.99 gives 0:59:59), leaves
// the hours unpadded (" 10:10:09") and shows negative times as zero.
void TestScoring::clock_data()
{
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0.0 << " 0:00:00";
    QTest::newRow("59.6 rounds down") << 59.6 << " 0:00:59";
    QTest::newRow("65 s") << 65.0 << " 0:01:05";
    QTest::newRow("just below an hour") << 3599.99 << " 0:59:59";
    QTest::newRow("3725 s") << 3725.0 << " 1:02:05";
    QTest::newRow("ten hours") << 36000.0 + 600 + 9 << " 10:10:09";
    QTest::newRow("negative shows zero") << -5.0 << " 0:00:00";
}

void TestScoring::clock()
{
    QFETCH(double, elapsed);
    QFETCH(QString, text);
    QCOMPARE(clockText(elapsed), text);
}

// A tick that arrives shortly before a whole second waits out the gap plus kTickMarginMs. For
// example, 0.96 s is 40 ms short of 1 s. A time well past a second, such as 59.6 s, or exactly on
// one, waits 0.
void TestScoring::earlyTickWaits_data()
{
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("wait");   // ms; 0: the tick shows the clock at once
    QTest::newRow("40 ms early") << 0.96 << 40 + kTickMarginMs;
    QTest::newRow("5 % early at 2 s") << 1.95 << 50 + kTickMarginMs;
    QTest::newRow("just early") << 2.9995 << 1 + kTickMarginMs;
    QTest::newRow("on the second") << 1.0 << 0;
    QTest::newRow("late") << 1.02 << 0;
    QTest::newRow("59.6 s is no early tick") << 59.6 << 0;
    QTest::newRow("start") << 0.0 << 0;
}

void TestScoring::earlyTickWaits()
{
    QFETCH(double, elapsed);
    QFETCH(int, wait);
    // The second check proves the margin is enough: 2.9995 s plus (1 + margin) ms reaches 3.0, so
    // the truncating clock shows the second the tick was due for.
    QCOMPARE(msUntilDueSecond(elapsed), wait);
    // After the wait the clock shows the second the tick was for.
    if (wait)
        QCOMPARE(clockText(elapsed + wait / 1000.0), clockText(std::ceil(elapsed)));
}

// CPM is characters × 60 / seconds, truncated. For example, 7 in 9 s is 46.67, which shows as 46,
// and 1 in 0.25 s gives 240. Zero or negative time gives no text at all, not a division.
void TestScoring::speed_data()
{
    QTest::addColumn<int>("chars");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<QString>("text");   // empty: caption keeps its text
    QTest::newRow("10 in 20 s") << 10 << 20.0 << " 30 CPM";
    QTest::newRow("rounds down") << 7 << 9.0 << " 46 CPM";
    QTest::newRow("nothing typed") << 0 << 5.0 << " 0 CPM";
    QTest::newRow("fast burst") << 1 << 0.25 << " 240 CPM";
    QTest::newRow("zero time") << 3 << 0.0 << "";
    QTest::newRow("negative time") << 3 << -1.0 << "";
}

void TestScoring::speed()
{
    QFETCH(int, chars);
    QFETCH(double, elapsed);
    QFETCH(QString, text);
    const std::optional<QString> shown = speedText(qint16(chars), elapsed);
    QCOMPARE(shown.has_value(), !text.isEmpty());
    if (shown)
        QCOMPARE(*shown, text);
}

// Start and now are seconds since midnight as floats. When now is below start, the day wraps:
// 86340 → 5 is 60 + 5 = 65 s, giving 0:01:05, and 82800 → 125 is 3600 + 125 = 3725 s, giving
// 1:02:05.
void TestScoring::clockAcrossMidnight_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("now");
    QTest::addColumn<QString>("clock");
    QTest::newRow("same day") << 3600.0f << 3665.0f << " 0:01:05";
    QTest::newRow("past midnight") << 86340.0f << 5.0f << " 0:01:05";
    QTest::newRow("just before midnight") << 86399.0f << 86399.5f << " 0:00:00";
    QTest::newRow("long run past midnight") << 82800.0f << 125.0f << " 1:02:05";
}

void TestScoring::clockAcrossMidnight()
{
    QFETCH(float, start);
    QFETCH(float, now);
    QFETCH(QString, clock);
    const double elapsed = elapsedSeconds(now, start);
    QVERIFY(elapsed >= 0);
    QCOMPARE(clockText(elapsed), clock);
}

// The caption is the truncated percentage, three wide ("100", " 85", " 5"). The message band
// follows the percentage: 100 gets the congratulation, exactly 80 and exactly 60 fall into the
// higher band, and 0 % (even 1 of 200) gets the all-wrong text. The 57 and 29 rows pin the values
// shown as computed.
void TestScoring::score_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::newRow("all right") << 20 << 20 << "100"
        << QStringLiteral("恭喜你,练习文件共有 20个单词，\n你打对了 20个,全对了！");
    QTest::newRow("85") << 20 << 17 << " 85"
        << QStringLiteral("练习文件共有 20个单词，\n你打对了 17个,太棒了！");
    QTest::newRow("exactly 80") << 5 << 4 << " 80"
        << QStringLiteral("练习文件共有 5个单词，\n你打对了 4个,太棒了！");
    QTest::newRow("65") << 20 << 13 << " 65"
        << QStringLiteral("练习文件共有 20个单词，\n你打对了 13个,还不错！");
    QTest::newRow("exactly 60") << 5 << 3 << " 60"
        << QStringLiteral("练习文件共有 5个单词，\n你打对了 3个,还不错！");
    QTest::newRow("59 by rounding down") << 100 << 59 << " 59"
        << QStringLiteral("练习文件共有 100个单词，\n你只打对了 59个,还需要努力！");
    QTest::newRow("57 of 100 shows 56") << 100 << 57 << " 56"
        << QStringLiteral("练习文件共有 100个单词，\n你只打对了 57个,还需要努力！");
    QTest::newRow("29 of 100 shows 28") << 100 << 29 << " 28"
        << QStringLiteral("练习文件共有 100个单词，\n你只打对了 29个,还需要努力！");
    QTest::newRow("5") << 20 << 1 << " 5"
        << QStringLiteral("练习文件共有 20个单词，\n你只打对了 1个,还需要努力！");
    QTest::newRow("below one percent") << 200 << 1 << " 0"
        << QStringLiteral("练习文件共有 200个单词，\n你打对了 1个,怎么搞的？全错了，努力呀！");
    QTest::newRow("none right") << 20 << 0 << " 0"
        << QStringLiteral("练习文件共有 20个单词，\n你打对了 0个,怎么搞的？全错了，努力呀！");
    // With both counters at 32767, the result must still be 100, so the percentage is not computed
    // in a way that overflows qint16.
    QTest::newRow("counters at the top") << 32767 << 32767 << "100"
        << QStringLiteral("恭喜你,练习文件共有 32767个单词，\n你打对了 32767个,全对了！");
}

void TestScoring::score()
{
    QFETCH(int, words);
    QFETCH(int, right);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    const RunScore score = finishScore(qint16(words), qint16(right));
    QCOMPARE(score.accuracyCaption, caption);
    QCOMPARE(score.message, message);
}

// With no words presented, there is no percentage (nullopt instead of 0/0), the caption is empty,
// and the message speaks of there being no words instead of a count right.
void TestScoring::noWordPresented()
{
    QCOMPARE(accuracyPercent(0, 0), std::nullopt);
    const RunScore score = finishScore(0, 0);
    QCOMPARE(score.accuracyCaption, QString());
    QVERIFY(score.message.contains(QStringLiteral("没有单词")));
    QVERIFY(!score.message.contains(QStringLiteral("打对了")));
}

QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
