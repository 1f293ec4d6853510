// The Windows edition's tests: Sorvane from the program's folder, as the program adds
// it, then GoogleTest.
#include "desktopservices.h"

#include <commctrl.h>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const std::wstring font = win32::programFolder() + L"\\Sorvane.ttf";
    if (!AddFontResourceExW(font.c_str(), FR_PRIVATE, nullptr)) {
        fprintf(stderr, "cannot add the font %ls\n", font.c_str());
        return 1;
    }
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
