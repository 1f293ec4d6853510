// Clock, speed and score of a practice run, as the texts the window shows.
#ifndef TARNWICK_PRACTICE_SCORING_H
#define TARNWICK_PRACTICE_SCORING_H

#include <QString>
#include <optional>

namespace practice {

inline constexpr double kSecondsPerDay = 86400.0;

// Captions of lbtime and lbshudu set when a run starts (no leading blank, unlike the
// captions the timer writes).
inline constexpr char16_t kClockStartCaption[] = u"0:00:00";
inline constexpr char16_t kSpeedStartCaption[] = u"0 CPM";

// Decimal digits behind a blank for zero and positive numbers, behind "-" for negative
// ones: 0 -> " 0", 45 -> " 45", -3 -> "-3".
QString blankSigned(qint64 number);

// Seconds since the run's clock started. `now` and `start` are times of day in seconds
// since midnight; when the day has turned over since `start` (now < start) one day is
// added, so the result is never negative for runs shorter than a day.
double elapsedSeconds(float now, float start);

// A tick of the one-second timer shows the whole seconds since the first letter. A
// timer may fire a little early (a coarse one by up to 5 % of its interval), and a
// tick at 0.96 s would show the second before. A tick that comes less than
// kEarlyTickSeconds before a whole second is early: it waits for that second instead
// (plus kTickMarginMs, so that the wait does not end early in its turn).
inline constexpr double kEarlyTickSeconds = 0.1;
inline constexpr int kTickMarginMs = 5;

// Milliseconds an early tick at `elapsedSeconds` has to wait for its second; 0 when the
// tick is not early and shows the clock at once (0.96 -> 45, 1.0 -> 0, 59.6 -> 0).
int msUntilDueSecond(double elapsedSeconds);

// Caption of lbtime: blank-signed whole hours, ":", minutes and seconds as two digits,
// each rounded down: 65 -> " 0:01:05", 3725 -> " 1:02:05", 59.6 -> " 0:00:59".
// Negative times show as " 0:00:00".
QString clockText(double elapsedSeconds);

// Caption of lbshudu: characters per minute rounded down, blank-signed, then " CPM"
// (10 characters in 20 s -> " 30 CPM"). No text for an elapsed time of zero or below:
// the caption then keeps its last text.
std::optional<QString> speedText(qint16 typedChars, double elapsedSeconds);

// Whole percent of words typed right: rightWords / words * 100 in double precision, in
// this order, rounded down (57 of 100 -> 56). No value when no word was presented.
std::optional<int> accuracyPercent(qint16 rightWords, qint16 words);

// What finishing a run shows: the caption of lbZql and the graded message.
struct RunScore
{
    QString accuracyCaption;   // last three characters of the blank-signed percent
    QString message;           // "\n" between the message's two lines
};

// The accuracy caption ("100", " 85", " 5", " 0"; empty when no word was presented)
// and the graded message chosen by the number that caption shows:
//   100       "恭喜你," opening, "你打对了", "个,全对了！"
//   80..99    "你打对了", "个,太棒了！"
//   60..79    "你打对了", "个,还不错！"
//   1..59     "你只打对了", "个,还需要努力！"
//   0         "你打对了", "个,怎么搞的？全错了，努力呀！"
// With no word presented the message says that the practice file holds no words.
RunScore finishScore(qint16 words, qint16 rightWords);

} // namespace practice

#endif
