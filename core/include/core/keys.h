// The keys as every edition hands them to the run: Windows virtual-key codes, and the
// shift state that comes with a key down.
#ifndef TARNWICK_CORE_KEYS_H
#define TARNWICK_CORE_KEYS_H

namespace core {

namespace key {
inline constexpr int kBack = 8, kTab = 9, kReturn = 13, kShift = 16, kControl = 17, kMenu = 18, kEscape = 27,
                     kSpace = 32, kPrior = 33, kNext = 34, kEnd = 35, kHome = 36, kLeft = 37, kUp = 38,
                     kRight = 39, kDown = 40, kInsert = 45, kDelete = 46, kA = 65, kO = 79, kF1 = 112;
// The punctuation keys of a US keyboard.
inline constexpr int kSemicolon = 186, kEquals = 187, kComma = 188, kMinus = 189, kPeriod = 190, kSlash = 191,
                     kBackquote = 192, kBracketLeft = 219, kBackslash = 220, kBracketRight = 221,
                     kApostrophe = 222;
// What a page hands over for a character that has no key of its own: never a key the run reads.
inline constexpr int kNoKey = 0xFF;
} // namespace key

// Which of Shift, Ctrl and Alt are held.
namespace shiftmask {
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
}

} // namespace core

#endif
