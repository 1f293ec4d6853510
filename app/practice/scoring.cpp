/*
 * Turns raw times and counters into the captions and messages of a practice run. elapsedSeconds
 * gives the time that msUntilDueSecond, clockText and speedText take in, and finishScore builds on
 * accuracyPercent and blankSigned. No function keeps state between calls.
 */
#include "scoring.h"

#include <cmath>

namespace practice {

QString blankSigned(qint64 number)
{
    // The sign takes its own leading slot, so 5 and -5 give texts of equal width.
    return (number < 0 ? QStringLiteral("-") : QStringLiteral(" "))
        + QString::number(number < 0 ? -number : number);
}

double elapsedSeconds(float now, float start)
{
    double elapsed = double(now) - double(start);
    // Example: start 86399.5 and now 0.5 give -86399, and adding one day makes it 1 s.
    if (elapsed < 0)
        elapsed += kSecondsPerDay;
    return elapsed;
}

int msUntilDueSecond(double elapsedSeconds)
{
    const double toNext = std::ceil(elapsedSeconds) - elapsedSeconds;
    // The negated test also returns 0 for NaN. Example: at 0.96 toNext is 0.04, so the wait is 40
    // + 5 = 45 ms; at 1.0 toNext is 0 and the tick is not early.
    if (!(toNext > 0 && toNext < kEarlyTickSeconds))
        return 0;
    // The micro-second slack keeps 1 - 0.96 = 0.04000000000000004 at 40 ms.
    return int(std::ceil(toNext * 1000.0 - 1e-6)) + kTickMarginMs;
}

QString clockText(double elapsedSeconds)
{
    // Negative and NaN times show as zero. Example: 3725 gives 1 h, (62 % 60) = 2 min and 5 s.
    const qint64 total = elapsedSeconds > 0 ? qint64(std::floor(elapsedSeconds)) : 0;
    const qint64 hours = total / 3600;
    const qint64 minutes = (total / 60) % 60;
    const qint64 seconds = total % 60;
    return blankSigned(hours) + QStringLiteral(":%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

std::optional<QString> speedText(qint16 typedChars, double elapsedSeconds)
{
    if (!(elapsedSeconds > 0))
        return std::nullopt;
    // Example: 10 characters in 20 s give 0.5 per second, so 30.
    const double perMinute = std::floor(double(typedChars) / elapsedSeconds * 60.0);
    return blankSigned(qint64(perMinute)) + QStringLiteral(" CPM");
}

std::optional<int> accuracyPercent(qint16 rightWords, qint16 words)
{
    if (words <= 0)
        return std::nullopt;
    // Division comes first, so 57 of 100 gives 56.99999…, which is floored to 56.
    return int(std::floor(double(rightWords) / double(words) * 100.0));
}

RunScore finishScore(qint16 words, qint16 rightWords)
{
    const std::optional<int> accuracy = accuracyPercent(rightWords, words);
    if (!accuracy)
        return {QString(), QStringLiteral("练习文件中没有单词，请选择其他练习文件。")};

    RunScore score;
    // right(3) keeps "100" whole and leaves a single-digit or two-digit value behind its blank, as
    // in " 85".
    score.accuracyCaption = blankSigned(*accuracy).right(3);
    // The message is chosen by the number the caption shows, as it is read back.
    const int shown = score.accuracyCaption.trimmed().toInt();

    QString opening, verb = QStringLiteral("你打对了"), closing;
    // The thresholds run from the top down, so each branch covers only the range below the one
    // before it.
    if (shown >= 100) {
        opening = QStringLiteral("恭喜你,");
        closing = QStringLiteral("个,全对了！");
    } else if (shown >= 80) {
        closing = QStringLiteral("个,太棒了！");
    } else if (shown >= 60) {
        closing = QStringLiteral("个,还不错！");
    } else if (shown > 0) {
        verb = QStringLiteral("你只打对了");
        closing = QStringLiteral("个,还需要努力！");
    } else {
        closing = QStringLiteral("个,怎么搞的？全错了，努力呀！");
    }
    score.message = opening + QStringLiteral("练习文件共有") + blankSigned(words)
        + QStringLiteral("个单词，") + u'\n' + verb + blankSigned(rightWords) + closing;
    return score;
}

} // namespace practice
