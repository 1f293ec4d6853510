#include "frmabout.h"

#include "controls.h"
#include "core/layout.h"
#include "resources.h"
#include "wide.h"

#include <vector>

namespace win32::frmAbout {

namespace layout = core::layout;

namespace {

constexpr DWORD kStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

struct State
{
    HINSTANCE instance = nullptr;
    const Screen *screen = nullptr;
    std::vector<HFONT> fonts;
    HBITMAP title = nullptr;
    HICON icons[2] = {};
};

HFONT makeFont(State &s, const layout::Font &f)
{
    s.fonts.push_back(s.screen->createFont(f));
    return s.fonts.back();
}

HWND child(HWND dialog, const wchar_t *cls, const std::wstring &text, DWORD style, int id, const RECT &r, HFONT font)
{
    HWND hwnd = CreateWindowExW(0, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, dialog, reinterpret_cast<HMENU>(INT_PTR(id)),
                                reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE)), nullptr);
    if (font)
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return hwnd;
}

void build(HWND dialog, State &s)
{
    const Screen &screen = *s.screen;
    // The client area in twips, centred over the main window.
    RECT frame = screen.rect(layout::kAboutClient);
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    RECT owner;
    GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    SetWindowPos(dialog, nullptr, owner.left + (owner.right - owner.left - w) / 2,
                 owner.top + (owner.bottom - owner.top - h) / 2, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowTextW(dialog, wide(layout::kAboutCaption).c_str());

    s.icons[0] = static_cast<HICON>(LoadImageW(s.instance, MAKEINTRESOURCEW(IDI_TARNWICK), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    s.icons[1] = static_cast<HICON>(LoadImageW(s.instance, MAKEINTRESOURCEW(IDI_TARNWICK), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    SendMessageW(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(s.icons[0]));
    SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(s.icons[1]));

    HFONT dialogFont = makeFont(s, layout::kDialogFont);
    HWND ok = child(dialog, L"BUTTON", wide(layout::kOkCaption), BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
                    screen.rect(layout::cmdOK), dialogFont);
    child(dialog, L"STATIC", wide(layout::kContactText), SS_LEFT | SS_NOPREFIX, kLabel2, screen.rect(layout::aboutLabel2),
          dialogFont);
    child(dialog, L"STATIC", wide(layout::kHelpText), SS_LEFT | SS_NOPREFIX, kLabel1, screen.rect(layout::aboutLabel1),
          dialogFont);

    // The title artwork at its own size, scaled, inside a single-line border.
    s.title = static_cast<HBITMAP>(LoadImageW(s.instance, MAKEINTRESOURCEW(IDB_TITLE), IMAGE_BITMAP, 0, 0,
                                              LR_CREATEDIBSECTION));
    BITMAP bm{};
    GetObjectW(s.title, sizeof bm, &bm);
    const RECT at = screen.rect(layout::aboutImage1);
    const RECT picture{at.left + 1, at.top + 1, at.left + 1 + screen.scaled(bm.bmWidth),
                       at.top + 1 + screen.scaled(bm.bmHeight)};
    controls::createPicture(dialog, kImage1, picture, s.title, false);
    child(dialog, L"STATIC", L"", SS_BLACKFRAME, kImage1Frame,
          RECT{at.left, at.top, picture.right + 1, picture.bottom + 1}, nullptr);

    child(dialog, L"STATIC", wide(layout::kDescriptionText), SS_LEFT | SS_NOPREFIX, kLblDescription,
          screen.rect(layout::lblDescription), makeFont(s, layout::kDescriptionFont));

    SendMessageW(dialog, DM_SETDEFID, IDOK, 0);
    SetFocus(ok);
}

INT_PTR CALLBACK dialogProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lp);
        build(dialog, *reinterpret_cast<State *>(lp));
        return FALSE;   // the focus is set: on 好
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wp));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

// An empty dialog template: the controls are made in twips when it opens.
std::vector<DWORD> emptyTemplate()
{
    std::vector<DWORD> buffer(16, 0);
    auto *t = reinterpret_cast<DLGTEMPLATE *>(buffer.data());
    t->style = kStyle;
    t->dwExtendedStyle = kExStyle;
    t->cdit = 0;
    t->x = t->y = 0;
    t->cx = 100;
    t->cy = 50;
    // Then no menu, the default class and an empty title, each one WORD 0.
    return buffer;
}

} // namespace

void show(HINSTANCE instance, HWND owner, const Screen &screen)
{
    State state;
    state.instance = instance;
    state.screen = &screen;
    const std::vector<DWORD> dialog = emptyTemplate();
    DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE *>(dialog.data()), owner, dialogProc,
                            reinterpret_cast<LPARAM>(&state));
    for (HFONT f : state.fonts)
        DeleteObject(f);
    DeleteObject(state.title);
    for (HICON i : state.icons)
        DestroyIcon(i);
}

} // namespace win32::frmAbout
