#include "frmabout.h"

#include "controls.h"
#include "core/controls.h"
#include "resources.h"
#include "tablecontrols.h"
#include "wide.h"
#include "windowproc.h"

#include <utility>
#include <vector>

namespace win32::frmAbout {

namespace layout = core::layout;

namespace {

constexpr DWORD kStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

struct State
{
    State(HINSTANCE instance, const Screen &screen) : instance(instance), screen(&screen), fonts(screen, layout::kDialogFont) {}
    INT_PTR handle(HWND dialog, UINT msg, WPARAM wp, LPARAM lp);
    HINSTANCE instance;
    const Screen *screen;
    table::Fonts fonts;
    std::vector<HBITMAP> pictures;
    HICON icons[2] = {};
};

HWND child(HWND dialog, const wchar_t *cls, const layout::Control &c, DWORD style, int id, const RECT &r,
           HFONT font)
{
    HWND hwnd = CreateWindowExW(0, cls, wide(c.caption).c_str(), WS_CHILD | table::stateStyle(c) | style, r.left,
                                r.top, r.right - r.left, r.bottom - r.top, dialog,
                                reinterpret_cast<HMENU>(INT_PTR(id)),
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

    for (std::size_t i = 0; i < layout::kAboutControls.size(); ++i) {
        const layout::Control &c = layout::kAboutControls[i];
        const int id = controlId(layout::AboutRow(i));
        const RECT r = screen.rect(c.rect);
        switch (c.kind) {
        case layout::Kind::PushButton:
            // The default button, with the focus.
            SetFocus(child(dialog, L"BUTTON", c, BS_DEFPUSHBUTTON | WS_TABSTOP, id, r, s.fonts.of(c.font)));
            SendMessageW(dialog, DM_SETDEFID, id, 0);
            break;
        case layout::Kind::Label:
            child(dialog, L"STATIC", c, (c.align == layout::Align::Right ? SS_RIGHT : SS_LEFT) | SS_NOPREFIX, id, r,
                  s.fonts.of(c.font));
            break;
        case layout::Kind::Image:
        case layout::Kind::Button:
            s.pictures.push_back(table::loadPicture(s.instance, c.picture));
            table::createPicture(dialog, id, c, s.pictures.back(), screen, kImageFrameId);
            break;
        case layout::Kind::GlyphPane:
        case layout::Kind::TextBox:
        case layout::Kind::Block:
            break;   // the About window has none
        }
    }
}

INT_PTR State::handle(HWND dialog, UINT msg, WPARAM wp, LPARAM)
{
    switch (msg) {
    case WM_INITDIALOG:
        build(dialog, *this);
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
    State state(instance, screen);
    const std::vector<DWORD> dialog = emptyTemplate();
    DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE *>(dialog.data()), owner,
                            dialogProc<State>(), reinterpret_cast<LPARAM>(&state));
    for (HBITMAP b : state.pictures)
        DeleteObject(b);
    for (HICON i : state.icons)
        DestroyIcon(i);
}

} // namespace win32::frmAbout
