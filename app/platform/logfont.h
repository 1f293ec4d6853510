// The font request record: the 8-bit-character form of a logical font description,
// filled by CLogFont's builder and turned into a font by createFont().
#pragma once

#include <cstdint>

namespace platform {

inline constexpr int kFaceNameSize = 32;  // bytes of lfFaceName, NUL included

// Character sets and precisions the tutor names.
inline constexpr uint8_t ANSI_CHARSET = 0;
inline constexpr uint8_t GB2312_CHARSET = 134;
inline constexpr uint8_t OEM_CHARSET = 255;
inline constexpr uint8_t OUT_DEFAULT_PRECIS = 0;
inline constexpr uint8_t OUT_TT_ONLY_PRECIS = 7;
inline constexpr uint8_t CLIP_DEFAULT_PRECIS = 0;
inline constexpr uint8_t PROOF_QUALITY = 2;

struct LogFontA {
    int32_t lfHeight = 0;       // < 0: character (em) height in pixels; > 0: cell height
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;   // tenths of a degree, counter-clockwise
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;       // 0 = default, 400 regular, 700 bold
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[kFaceNameSize] = {};  // 8-bit text in the system code page, NUL-terminated
};

} // namespace platform
