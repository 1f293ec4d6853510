#include "core/logfont.h"

#include "core/codepage.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace core {
namespace {

// The nearest 32-bit integer, ties to the even neighbour, or OverflowError.
std::int32_t roundToInt32(double v, const char *what)
{
    const double r = std::nearbyint(v);   // the default rounding mode: ties to even
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw OverflowError(what);
    return std::int32_t(r);
}

std::uint8_t flag(bool on) { return on ? 255 : 0; }

} // namespace

std::int32_t emPixels(const StdFont &font, int dpi)
{
    std::int64_t product = 0;   // points x dpi, still in ten-thousandths
    if (__builtin_mul_overflow(font.SizeFixed(), std::int64_t(dpi), &product)
        || product == std::numeric_limits<std::int64_t>::min())
        throw OverflowError("font height");
    const std::int32_t px = roundToInt32(double(product) / double(StdFont::kSizeScale) / 72.0, "font height");
    if (px == std::numeric_limits<std::int32_t>::min())
        throw OverflowError("font height");   // its negative, the record's height, would not fit
    return px;
}

LogFont logFontRecord(const StdFont &font, float rotation, int dpiY)
{
    LogFont lf;
    lf.lfHeight = -emPixels(font, dpiY);   // ties to even round the same either side of 0
    lf.lfWidth = 0;
    lf.lfEscapement = roundToInt32(double(rotation) * 10.0, "escapement");
    lf.lfOrientation = lf.lfEscapement;
    lf.lfWeight = font.Weight();
    lf.lfItalic = flag(font.Italic());
    lf.lfUnderline = flag(font.Underline());
    lf.lfStrikeOut = flag(font.Strikethrough());
    lf.lfClipPrecision = kClipDefaultPrecis;
    lf.lfQuality = kProofQuality;
    lf.lfPitchAndFamily = 0;

    if (font.Charset() < 0 || font.Charset() > 255)
        throw OverflowError("character set");
    lf.lfCharSet = std::uint8_t(font.Charset());
    // Whole turns count as unrotated.
    const bool turned = std::fmod(std::nearbyint(double(rotation)), 360.0) != 0;
    if (lf.lfCharSet == kOemCharset && turned)
        lf.lfCharSet = kAnsiCharset;
    lf.lfOutPrecision = turned ? kOutTtOnlyPrecis : kOutDefaultPrecis;

    std::u16string name = font.Name();
    std::string face = toAnsi(name);
    while (face.size() > std::size_t(kFaceNameSize - 1)) {
        name.pop_back();
        face = toAnsi(name);
    }
    std::memcpy(lf.lfFaceName, face.data(), face.size());
    return lf;
}

} // namespace core
