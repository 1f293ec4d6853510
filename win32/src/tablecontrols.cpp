#include "tablecontrols.h"

#include "resources.h"

namespace win32::table {

namespace layout = core::layout;

int bitmapId(layout::Picture picture)
{
    switch (picture) {
    case layout::Picture::None: return 0;
    case layout::Picture::Check: return IDB_CHECK;
    case layout::Picture::Cross: return IDB_CROSS;
    case layout::Picture::ButtonAbout: return IDB_BUTTON_ABOUT;
    case layout::Picture::ButtonStart: return IDB_BUTTON_START;
    case layout::Picture::Title: return IDB_TITLE;
    }
    return 0;
}

HBITMAP loadPicture(HINSTANCE instance, layout::Picture picture)
{
    const int id = bitmapId(picture);
    if (!id)
        return nullptr;
    return static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

controls::LabelStyle labelStyle(const Control &c, HFONT font, const Screen &screen)
{
    controls::LabelStyle style;
    style.font = font;
    style.fore = COLORREF(c.fore);   // both 0x00BBGGRR
    style.align = c.align == layout::Align::Right ? DT_RIGHT : DT_LEFT;
    style.autoSize = c.autoSize;
    if (c.kind == layout::Kind::Block)
        style.maxHeight = screen.px(layout::kBlockPitch) - 1;
    return style;
}

HWND createPicture(HWND parent, int id, const Control &c, HBITMAP bitmap, const Screen &screen, int frameId)
{
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    const RECT at = screen.rect(c.rect);
    const int inset = c.border ? 1 : 0;
    const RECT picture{at.left + inset, at.top + inset, at.left + inset + screen.scaled(info.bmWidth),
                       at.top + inset + screen.scaled(info.bmHeight)};
    HWND hwnd = controls::createPicture(parent, id, picture, bitmap, c.kind == layout::Kind::Button);
    applyState(hwnd, c);
    if (c.border) {
        const RECT frame{at.left, at.top, picture.right + 1, picture.bottom + 1};
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_BLACKFRAME | stateStyle(c), frame.left, frame.top,
                        frame.right - frame.left, frame.bottom - frame.top, parent,
                        reinterpret_cast<HMENU>(INT_PTR(frameId)),
                        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    }
    return hwnd;
}

DWORD stateStyle(const Control &c) { return (c.visible ? WS_VISIBLE : 0) | (c.enabled ? 0 : WS_DISABLED); }

void applyState(HWND hwnd, const Control &c)
{
    if (!c.visible)
        ShowWindow(hwnd, SW_HIDE);
    if (!c.enabled)
        EnableWindow(hwnd, FALSE);
}

Fonts::~Fonts()
{
    for (const auto &[font, handle] : m_made)
        DeleteObject(handle);
}

HFONT Fonts::of(const layout::Font *font)
{
    if (!font)
        font = &m_window;
    for (const auto &[made, handle] : m_made)
        if (made == font)
            return handle;
    m_made.emplace_back(font, m_screen.createFont(*font));
    return m_made.back().second;
}

} // namespace win32::table
