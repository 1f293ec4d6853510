/*
 * Windows services for a run: the program's folder from the module path, the local time of day,
 * and practice files opened through the core's plain-file reader.
 */
#include "desktopservices.h"

#include "core/practicefile.h"
#include "wide.h"

#include <windows.h>

namespace win32 {

std::wstring programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        // A cut-off path returns the buffer size, so only n below it means the whole path fit; for
        // example, a 300-character path first overflows 260 slots, then fits in 520.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);   // a long path: try a larger buffer
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    // With no separator in the path, the folder is the current one, ".".
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

float DesktopServices::secondsSinceMidnight()
{
    SYSTEMTIME t;
    GetLocalTime(&t);
    // For example, 13:05:07.250 gives 46800 + 300 + 7 + 0.25 = 47107.25 seconds.
    return float(t.wHour * 3600 + t.wMinute * 60 + t.wSecond) + float(t.wMilliseconds) / 1000.0f;
}

std::unique_ptr<core::ByteSource> DesktopServices::openFile(const std::u16string &path, std::u16string &error)
{
    return core::openPlainFile(path, error);
}

std::u16string DesktopServices::programFolder() { return u16(win32::programFolder()); }

} // namespace win32
