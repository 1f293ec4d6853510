// Tarnwick for Windows: the typing tutor's main window over the practice run.
#include "desktopservices.h"
#include "form1.h"

#include <commctrl.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    // The display font from the program's own folder, for this process only: the
    // portable program needs no installation.
    const std::wstring font = win32::programFolder() + L"\\Sorvane.ttf";
    AddFontResourceExW(font.c_str(), FR_PRIVATE, nullptr);

    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);

    win32::DesktopServices services;
    win32::Form1 form(instance, services, true);
    ShowWindow(form.hwnd(), show);
    UpdateWindow(form.hwnd());

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return int(msg.wParam);
}
