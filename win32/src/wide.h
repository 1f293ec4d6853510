// UTF-16 in both spellings: the run core's std::u16string and Win32's wchar_t strings
// (16-bit on Windows), so crossing is a copy, never a conversion.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows has 16-bit wchar_t");

inline std::wstring wide(std::u16string_view s) { return std::wstring(s.begin(), s.end()); }
inline std::u16string u16(std::wstring_view s) { return std::u16string(s.begin(), s.end()); }

inline std::wstring windowText(HWND hwnd)
{
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(hwnd, text.data(), int(text.size()))));
    return text;
}

} // namespace win32
