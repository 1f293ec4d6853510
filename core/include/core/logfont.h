// The font request record of a rotated font: the 8-bit-character logical font
// description (the fields of a LOGFONTA) computed from a StdFont, a rotation and the
// screen's vertical resolution. An edition only turns it into a font handle
// (CreateFontIndirectA, or the Qt layer's font table).
#ifndef TARNWICK_CORE_LOGFONT_H
#define TARNWICK_CORE_LOGFONT_H

#include "core/stdfont.h"

#include <cstdint>
#include <stdexcept>

namespace core {

inline constexpr int kFaceNameSize = 32;   // bytes of lfFaceName, NUL included

// Character sets and precisions the record names.
inline constexpr std::uint8_t kAnsiCharset = 0;
inline constexpr std::uint8_t kGb2312Charset = 134;
inline constexpr std::uint8_t kOemCharset = 255;
inline constexpr std::uint8_t kOutDefaultPrecis = 0;
inline constexpr std::uint8_t kOutTtOnlyPrecis = 7;
inline constexpr std::uint8_t kClipDefaultPrecis = 0;
inline constexpr std::uint8_t kProofQuality = 2;

struct LogFont
{
    std::int32_t lfHeight = 0;       // < 0: character (em) height in pixels; > 0: cell height
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;   // tenths of a degree, counter-clockwise
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;       // 0 = default, 400 regular, 700 bold
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[kFaceNameSize] = {};   // the code page's 8-bit text, NUL-terminated
};

// Raised when a height, an escapement or a character set does not fit its field.
class OverflowError : public std::overflow_error
{
public:
    using std::overflow_error::overflow_error;
};

// The em height in whole pixels of a font on a screen of `dpi` dots per inch: points x
// dpi / 72, computed from the size's ten-thousandths of a point, to the nearest pixel
// with a tie going to the even one (9.375 points at 96 dpi give 12). Every font of every
// edition is sized by it: the controls' fonts and the rotated font's record. Throws
// OverflowError when the height does not fit 32 bits.
std::int32_t emPixels(const StdFont &font, int dpi);
inline std::int32_t emPixels(const layout::Font &font, int dpi) { return emPixels(StdFont(font), dpi); }

// The record for `font` turned by `rotation` degrees (counter-clockwise) on a screen of
// `dpiY` vertical dots per inch. The height is minus the em height (emPixels); the
// escapement rounds to the nearest integer, ties to the even one. A font turned by a
// whole number of degrees that is no multiple of 360 asks for an outline font, and the
// OEM character set, which has none, becomes ANSI. The face name is cut at a character
// boundary so that its NUL fits. Throws OverflowError.
LogFont logFontRecord(const StdFont &font, float rotation, int dpiY);

} // namespace core

#endif
