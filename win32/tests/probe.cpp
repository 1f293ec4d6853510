// Reads the windows of other programs, as a screen reader would: the tests of the real
// Tarnwick.exe under Wine look at what it shows without reaching into it.
//
//   tarnwick_probe windows      every visible top-level window and its children, one per
//                               line: depth, handle, class, id, visible, enabled, screen
//                               rectangle (x y w h), text ("\n" for line ends)
//   tarnwick_probe focus        the active window and the window with the keyboard
//                               (handles, 0 for none), of the foreground thread
//   tarnwick_probe list HWND    the items of the list view inside window HWND (the Open
//                               File dialog's files), read through the owner's memory
//   tarnwick_probe serve        reads such commands ("windows", "list HWND") from its
//                               input, one per line, and ends each answer with a line "."
//                               (a test asks many times without starting Wine each time)
//
// Output is UTF-8.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

void out(const std::wstring &text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), n, nullptr, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), stdout);
}

std::wstring textOf(HWND hwnd)
{
    // WM_GETTEXT crosses processes; GetWindowText would not ask another program's control.
    wchar_t buffer[4096] = {};
    SendMessageTimeoutW(hwnd, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, nullptr);
    std::wstring text;
    for (const wchar_t *p = buffer; *p; ++p) {
        if (*p == L'\r')
            continue;
        text += *p == L'\n' ? std::wstring(L"\\n") : std::wstring(1, *p);
    }
    return text;
}

void describe(HWND hwnd, int depth)
{
    wchar_t cls[128] = {};
    GetClassNameW(hwnd, cls, 128);
    RECT r{};
    GetWindowRect(hwnd, &r);
    wchar_t line[512];
    swprintf(line, 512, L"%d\t%llu\t%ls\t%d\t%d\t%d\t%ld %ld %ld %ld\t", depth,
             static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hwnd)), cls, GetDlgCtrlID(hwnd),
             IsWindowVisible(hwnd) ? 1 : 0, IsWindowEnabled(hwnd) ? 1 : 0, r.left, r.top, r.right - r.left,
             r.bottom - r.top);
    out(line + textOf(hwnd) + L"\n");
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        describe(child, depth + 1);
}

BOOL CALLBACK topLevel(HWND hwnd, LPARAM)
{
    if (IsWindowVisible(hwnd))
        describe(hwnd, 0);
    return TRUE;
}

BOOL CALLBACK findList(HWND hwnd, LPARAM lp)
{
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    if (lstrcmpiW(cls, WC_LISTVIEWW) != 0)
        return TRUE;
    *reinterpret_cast<HWND *>(lp) = hwnd;
    return FALSE;
}

int listItems(HWND owner)
{
    HWND list = nullptr;
    EnumChildWindows(owner, findList, reinterpret_cast<LPARAM>(&list));
    if (!list)
        return 2;
    DWORD pid = 0;
    GetWindowThreadProcessId(list, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    if (!process)
        return 3;
    // The item and its text buffer in the list's own process, where the list writes.
    const SIZE_T textBytes = MAX_PATH * sizeof(wchar_t);
    auto *remote = static_cast<char *>(
        VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + textBytes, MEM_COMMIT, PAGE_READWRITE));
    const int n = int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        LVITEMW item{};
        item.iSubItem = 0;
        item.cchTextMax = MAX_PATH;
        item.pszText = reinterpret_cast<wchar_t *>(remote + sizeof(LVITEMW));
        WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
        SendMessageW(list, LVM_GETITEMTEXTW, WPARAM(i), reinterpret_cast<LPARAM>(remote));
        wchar_t name[MAX_PATH] = {};
        ReadProcessMemory(process, remote + sizeof(LVITEMW), name, textBytes - sizeof(wchar_t), nullptr);
        out(std::wstring(name) + L"\n");
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return 0;
}

int command(const std::wstring &verb, const std::wstring &argument)
{
    if (verb == L"windows") {
        EnumWindows(topLevel, 0);
        return 0;
    }
    if (verb == L"focus") {
        // The active window and the window with the keyboard, of the foreground thread.
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(0, &info);
        wchar_t line[128];
        swprintf(line, 128, L"%llu\t%llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(info.hwndActive)),
                 static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(info.hwndFocus)));
        out(line);
        return 0;
    }
    if (verb == L"list")
        return listItems(reinterpret_cast<HWND>(static_cast<UINT_PTR>(_wcstoui64(argument.c_str(), nullptr, 10))));
    return 2;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    _setmode(_fileno(stdout), _O_BINARY);   // "\n", not "\r\n"

    if (argc == 2 && std::wstring(argv[1]) == L"serve") {
        char line[256];
        while (fgets(line, sizeof line, stdin)) {
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            const std::size_t space = text.find(' ');
            const std::string verb = text.substr(0, space);
            const std::string argument = space == std::string::npos ? "" : text.substr(space + 1);
            command(std::wstring(verb.begin(), verb.end()), std::wstring(argument.begin(), argument.end()));
            fputs(".\n", stdout);
            fflush(stdout);
        }
        return 0;
    }
    if (argc >= 2) {
        const int rc = command(argv[1], argc >= 3 ? argv[2] : L"");
        if (rc != 2)
            return rc;
    }
    fputs("usage: tarnwick_probe windows | focus | list HWND | serve\n", stderr);
    return 2;
}
