// The run's texts: messages, captions, and the clock, speed and score it shows.
//
// Message texts use "\n" where the program's messages have a carriage return; every
// edition shows it as a line break.
#ifndef TARNWICK_CORE_TEXTS_H
#define TARNWICK_CORE_TEXTS_H

#include <cstdint>
#include <optional>
#include <string>

namespace core {

// Caption of every message box and of the main window.
inline constexpr char16_t kProgramTitle[] = u"Velmora";

// Why a chosen practice file cannot be opened when there is no file of that name (the
// reason in cannotOpenMessage), whichever edition looked for it.
inline constexpr char16_t kFileMissing[] = u"文件不存在。";

// The folder of the course's lessons, beside the program: the web edition's program
// folder, whose lessons its Open File dialog lists.
inline constexpr char16_t kLessonsFolder[] = u"lessons";

// Captions of lbtime and lbshudu set when a run starts (no leading blank, unlike the
// captions the timer writes).
inline constexpr char16_t kClockStartCaption[] = u"0:00:00";
inline constexpr char16_t kSpeedStartCaption[] = u"0 CPM";

// True when the last four characters, upper-cased, are ".TXT"; shorter names fail.
bool hasPracticeExtension(const std::u16string &fileName);

// Line break, the name, then " 不是练习文本文件（*.TXT）！" (shown with the exclamation icon).
std::u16string notPracticeFileMessage(const std::u16string &fileName);
// A word with a space (shown without icon).
std::u16string badFormatMessage();
// The chosen practice file cannot be opened; `reason` says why.
std::u16string cannotOpenMessage(const std::u16string &fileName, const std::u16string &reason);
// A field that runs on past PracticeFile::kMaxScanBytes (shown with the exclamation icon).
std::u16string overlongFieldMessage(const std::u16string &fileName);

// The converter library cannot be used (shown with the critical icon); `path` is the
// library file's full path in the platform's own spelling.
std::u16string libraryMissingMessage(const std::u16string &path);
std::u16string libraryNotLoadedMessage(const std::u16string &path, const std::u16string &reason);
std::u16string libraryWithoutExportMessage(const std::u16string &path);

// ---- Clock, speed and score ----
inline constexpr double kSecondsPerDay = 86400.0;

// Decimal digits behind a blank for zero and positive numbers, behind "-" for negative
// ones: 0 -> " 0", 45 -> " 45", -3 -> "-3".
std::u16string blankSigned(std::int64_t number);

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
std::u16string clockText(double elapsedSeconds);

// Caption of lbshudu: characters per minute, typedChars * 60 / elapsedSeconds computed
// exactly and rounded down, blank-signed, then " CPM" (10 characters in 20 s -> " 30 CPM",
// 41 in 10 s -> " 246 CPM"). No text for an elapsed time of zero or below: the caption
// then keeps its last text.
std::optional<std::u16string> speedText(std::int16_t typedChars, double elapsedSeconds);

// Whole percent of words typed right: rightWords * 100 / words in integers, rounded down
// (29 of 100 -> 29, 29 of 50 -> 58, 57 of 100 -> 57). No value when no word was presented.
std::optional<int> accuracyPercent(std::int16_t rightWords, std::int16_t words);

// What finishing a run shows: the caption of lbZql and the graded message.
struct RunScore
{
    std::u16string accuracyCaption;   // last three characters of the blank-signed percent
    std::u16string message;           // "\n" between the message's two lines
};

// The accuracy caption ("100", " 85", " 5", " 0"; empty when no word was presented)
// and the graded message, its band (100, 80..99, 60..79, 1..59, 0: kGradeBands in
// texts.cpp) chosen by the number that caption shows. With no word presented the
// message says that the practice file holds no words.
RunScore finishScore(std::int16_t words, std::int16_t rightWords);

// The counters of a run are 16-bit signed; they stop at 32767 instead of wrapping.
constexpr std::int16_t saturatingIncrement(std::int16_t value)
{
    return value < INT16_MAX ? std::int16_t(value + 1) : value;
}

} // namespace core

#endif
