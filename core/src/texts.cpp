#include "core/texts.h"

#include "core/practicefile.h"

#include <cmath>
#include <iterator>

namespace core {

namespace {

std::u16string ascii(const std::string &s) { return std::u16string(s.begin(), s.end()); }

std::u16string twoDigits(std::int64_t n)
{
    return ascii((n < 10 ? "0" : "") + std::to_string(n));
}

// numerator / divisor rounded down, exactly, for a divisor > 0: a double is an integer
// mantissa times a power of two, so the quotient is a long division in integers. A
// floating-point division would round first, and differently where the x87 unit
// computes in extended precision (32-bit Windows). Quotients beyond int64 stop there.
std::int64_t floorDivide(std::int64_t numerator, double divisor)
{
    const bool negative = numerator < 0;
    const std::uint64_t dividend = negative ? 0 - std::uint64_t(numerator) : std::uint64_t(numerator);
    int exponent = 0;
    std::uint64_t mantissa = std::uint64_t(std::ldexp(std::frexp(divisor, &exponent), 53));
    exponent -= 53;   // divisor == mantissa * 2^exponent
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    std::uint64_t quotient = 0, remainder = dividend;
    if (exponent >= 0) {
        // A whole divisor; one at or beyond 2^63 exceeds every dividend.
        if (exponent < 63 && mantissa <= (std::uint64_t(INT64_MAX) >> exponent)) {
            const std::uint64_t whole = mantissa << exponent;
            quotient = dividend / whole;
            remainder = dividend % whole;
        }
    } else {
        // dividend * 2^-exponent / mantissa, one bit of the quotient at a time.
        quotient = dividend / mantissa;
        remainder = dividend % mantissa;
        for (int bit = 0; bit < -exponent; ++bit) {
            if (quotient > std::uint64_t(INT64_MAX) / 2)
                return negative ? INT64_MIN : INT64_MAX;
            quotient <<= 1;
            remainder <<= 1;   // below 2^54: the mantissa has 53 bits
            if (remainder >= mantissa) {
                remainder -= mantissa;
                ++quotient;
            }
        }
    }
    if (!negative)
        return std::int64_t(quotient);
    return -std::int64_t(quotient) - (remainder != 0 ? 1 : 0);
}

} // namespace

bool hasPracticeExtension(const std::u16string &fileName)
{
    if (fileName.size() < 4)
        return false;
    std::u16string tail = fileName.substr(fileName.size() - 4);
    for (char16_t &c : tail) {
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
    }
    return tail == u".TXT";
}

std::u16string notPracticeFileMessage(const std::u16string &fileName)
{
    return u"\n" + fileName + u" 不是练习文本文件（*.TXT）！";
}

std::u16string badFormatMessage() { return u"练习文件格式不正确。"; }

std::u16string cannotOpenMessage(const std::u16string &fileName, const std::u16string &reason)
{
    return u"无法打开练习文件：\n" + fileName + u"\n" + reason;
}

std::u16string overlongFieldMessage(const std::u16string &fileName)
{
    return fileName + u"\n不是练习文件：其中有一行超过 " + ascii(std::to_string(PracticeFile::kMaxScanBytes / 1024))
        + u" KB。\n练习文件是文本文件，每行一个单词。";
}

std::u16string libraryMissingMessage(const std::u16string &path)
{
    return u"找不到满文转换库文件：\n" + path + u"\n满文字形将无法显示。";
}

std::u16string libraryNotLoadedMessage(const std::u16string &path, const std::u16string &reason)
{
    return u"无法加载满文转换库文件：\n" + path + u"\n" + reason + u"\n满文字形将无法显示。";
}

std::u16string libraryWithoutExportMessage(const std::u16string &path)
{
    return u"满文转换库文件中没有函数 fQuorrin：\n" + path + u"\n满文字形将无法显示。";
}

std::u16string blankSigned(std::int64_t number)
{
    return (number < 0 ? u"-" : u" ") + ascii(std::to_string(number < 0 ? -number : number));
}

double elapsedSeconds(float now, float start)
{
    double elapsed = double(now) - double(start);
    if (elapsed < 0)
        elapsed += kSecondsPerDay;
    return elapsed;
}

int msUntilDueSecond(double elapsedSeconds)
{
    const double toNext = std::ceil(elapsedSeconds) - elapsedSeconds;
    if (!(toNext > 0 && toNext < kEarlyTickSeconds))
        return 0;
    // The micro-second slack keeps 1 - 0.96 = 0.04000000000000004 at 40 ms.
    return int(std::ceil(toNext * 1000.0 - 1e-6)) + kTickMarginMs;
}

std::u16string clockText(double elapsedSeconds)
{
    const std::int64_t total = elapsedSeconds > 0 ? std::int64_t(std::floor(elapsedSeconds)) : 0;
    return blankSigned(total / 3600) + u":" + twoDigits((total / 60) % 60) + u":" + twoDigits(total % 60);
}

std::optional<std::u16string> speedText(std::int16_t typedChars, double elapsedSeconds)
{
    if (!(elapsedSeconds > 0))
        return std::nullopt;
    // The elapsed time is the difference of two float times of day, exact in a double.
    return blankSigned(floorDivide(std::int64_t(typedChars) * 60, elapsedSeconds)) + u" CPM";
}

std::optional<int> accuracyPercent(std::int16_t rightWords, std::int16_t words)
{
    if (words <= 0)
        return std::nullopt;
    // In integers: 29 of 100 is 29, on every processor.
    return int(std::int32_t(rightWords) * 100 / words);
}

namespace {

// The graded messages, highest band first: a run whose shown accuracy is at least
// `from` gets the band's opening, verb and closing.
struct GradeBand
{
    int from;
    const char16_t *opening, *verb, *closing;
};
constexpr GradeBand kGradeBands[] = {
    {100, u"恭喜你,", u"你打对了", u"个,全对了！"},
    {80, u"", u"你打对了", u"个,太棒了！"},
    {60, u"", u"你打对了", u"个,还不错！"},
    {1, u"", u"你只打对了", u"个,还需要努力！"},
    {0, u"", u"你打对了", u"个,怎么搞的？全错了，努力呀！"},
};

const GradeBand &gradeBand(int shown)
{
    for (const GradeBand &band : kGradeBands) {
        if (shown >= band.from)
            return band;
    }
    return std::end(kGradeBands)[-1];
}

} // namespace

RunScore finishScore(std::int16_t words, std::int16_t rightWords)
{
    const std::optional<int> accuracy = accuracyPercent(rightWords, words);
    if (!accuracy)
        return {std::u16string(), u"练习文件中没有单词，请选择其他练习文件。"};

    RunScore score;
    const std::u16string full = blankSigned(*accuracy);
    score.accuracyCaption = full.size() > 3 ? full.substr(full.size() - 3) : full;
    // The message is chosen by the number the caption shows, as it is read back.
    int shown = 0;
    for (char16_t c : score.accuracyCaption) {
        if (c >= u'0' && c <= u'9')
            shown = shown * 10 + (c - u'0');
    }

    const GradeBand &band = gradeBand(shown);
    score.message = std::u16string(band.opening) + u"练习文件共有" + blankSigned(words) + u"个单词，" + u"\n"
        + band.verb + blankSigned(rightWords) + band.closing;
    return score;
}

} // namespace core
