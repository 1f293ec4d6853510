#include "controls.h"

#include "glyphrun.h"
#include "wide.h"
#include "windowproc.h"

#include <cmath>
#include <memory>

namespace win32::controls {

namespace {

constexpr wchar_t kLabelClass[] = L"TarnwickLabel";
constexpr wchar_t kPictureClass[] = L"TarnwickPicture";
constexpr wchar_t kPaneClass[] = L"TarnwickGlyphPane";

// Paints through a bitmap of the client area, so a control never shows half drawn.
template <class Paint>
void buffered(HWND hwnd, HDC target, Paint paint)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    HDC dc = CreateCompatibleDC(target);
    HBITMAP bitmap = CreateCompatibleBitmap(target, rc.right, rc.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    paint(dc, rc);
    BitBlt(target, 0, 0, rc.right, rc.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// WM_PAINT and WM_PRINTCLIENT alike.
template <class Paint>
bool handlePaint(HWND hwnd, UINT msg, WPARAM wp, Paint paint)
{
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        buffered(hwnd, dc, paint);
        EndPaint(hwnd, &ps);
        return true;
    }
    if (msg == WM_PRINTCLIENT) {
        buffered(hwnd, reinterpret_cast<HDC>(wp), paint);
        return true;
    }
    return false;
}

// ---- Labels ----

struct Label
{
    LabelStyle style;
    Backdrop *backdrop;

    LRESULT handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void paint(HWND hwnd, HDC dc, const RECT &rc) const;
};

void fitCaption(HWND hwnd)
{
    const Label *d = windowObject<Label>(hwnd);
    if (!d || !d->style.autoSize)
        return;
    const std::wstring text = windowText(hwnd);
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(dc, d->style.font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    if (text.empty()) {
        TEXTMETRICW tm;
        GetTextMetricsW(dc, &tm);
        size.cy = tm.tmHeight;
    }
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    if (d->style.maxHeight > 0 && size.cy > d->style.maxHeight)
        size.cy = d->style.maxHeight;
    SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Label::paint(HWND hwnd, HDC dc, const RECT &rc) const
{
    if (backdrop)
        backdrop->paintBehind(hwnd, dc);
    const std::wstring text = windowText(hwnd);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, style.fore);
    HGDIOBJ old = SelectObject(dc, style.font);
    RECT r = rc;
    DrawTextW(dc, text.c_str(), int(text.size()), &r, style.align | DT_NOPREFIX | DT_WORDBREAK);
    SelectObject(dc, old);
}

LRESULT Label::handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_SETTEXT: {
        const LRESULT r = DefWindowProcW(hwnd, msg, wp, lp);
        fitCaption(hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        return r;
    }
    case WM_NCHITTEST:
        return HTTRANSPARENT;   // labels take no clicks
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(style.font);
    case WM_ERASEBKGND:
        return 1;
    default:
        if (handlePaint(hwnd, msg, wp, [this, hwnd](HDC dc, const RECT &rc) { paint(hwnd, dc, rc); }))
            return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// ---- Pictures ----

struct Picture
{
    HBITMAP bitmap;
    bool clickable;
    bool pressed = false;

    LRESULT handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void paint(HDC dc, const RECT &rc) const;
    // A click is a press and a release over the picture.
    void press(HWND hwnd);
    void release(HWND hwnd, LPARAM at);
};

void Picture::paint(HDC dc, const RECT &rc) const
{
    BITMAP bm{};
    GetObjectW(bitmap, sizeof bm, &bm);
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(src, bitmap);
    // Scaled by a whole factor, pixels stay sharp; by any other, they are averaged.
    const bool whole = bm.bmWidth > 0 && rc.right % bm.bmWidth == 0 && rc.bottom % bm.bmHeight == 0;
    SetStretchBltMode(dc, whole ? COLORONCOLOR : HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, rc.right, rc.bottom, src, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    SelectObject(src, old);
    DeleteDC(src);
}

void Picture::press(HWND hwnd)
{
    if (!clickable)
        return;
    pressed = true;
    SetCapture(hwnd);
}

void Picture::release(HWND hwnd, LPARAM lp)
{
    if (!pressed)
        return;
    pressed = false;
    ReleaseCapture();
    RECT rc;
    GetClientRect(hwnd, &rc);
    const POINT at{short(LOWORD(lp)), short(HIWORD(lp))};
    if (PtInRect(&rc, at))
        SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), kClicked),
                     reinterpret_cast<LPARAM>(hwnd));
}

LRESULT Picture::handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_SETCURSOR:
        if (!clickable)
            break;
        SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
        return TRUE;
    case WM_LBUTTONDOWN:
        press(hwnd);
        return 0;
    case WM_LBUTTONUP:
        release(hwnd, lp);
        return 0;
    case WM_CAPTURECHANGED:
        pressed = false;
        return 0;
    case WM_ERASEBKGND:
        return 1;
    default:
        if (handlePaint(hwnd, msg, wp, [this](HDC dc, const RECT &rc) { paint(dc, rc); }))
            return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// ---- Glyph panes ----

struct Pane
{
    int x, y;
    HFONT font = nullptr;
    bool tableMatches = false;
    POINT baseline{};   // from the top of the character cell to the baseline, turned with the text
    int emPixels = 0;   // the font's em

    LRESULT handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void paint(HWND hwnd, HDC dc, const RECT &rc) const;
};

void Pane::paint(HWND hwnd, HDC dc, const RECT &rc) const
{
    FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW));
    if (!font)
        return;
    const std::wstring text = windowText(hwnd);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // The pen is the top of the character cell; the baseline lies the font's
    // typographic ascent below it (see setGlyphPaneFont).
    SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    HGDIOBJ old = SelectObject(dc, font);
    glyphs::draw(dc, x + baseline.x, y + baseline.y, u16(text), tableMatches, emPixels);
    SelectObject(dc, old);
}

LRESULT Pane::handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_SETTEXT: {
        // The pane shows its new text at once, as printing into it does.
        const LRESULT r = DefWindowProcW(hwnd, msg, wp, lp);
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
        return r;
    }
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_ERASEBKGND:
        return 1;
    default:
        if (handlePaint(hwnd, msg, wp, [this, hwnd](HDC dc, const RECT &rc) { paint(hwnd, dc, rc); }))
            return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

ATOM registerClass(HINSTANCE instance, const wchar_t *name, WNDPROC proc)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = name;
    return RegisterClassExW(&wc);
}

HWND createChild(const wchar_t *cls, HWND parent, int id, const RECT &r, const std::wstring &text, void *params)
{
    // A child that another overlaps (a letter block under Picture1) must not paint over it.
    return CreateWindowExW(0, cls, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, reinterpret_cast<HMENU>(INT_PTR(id)),
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), params);
}

} // namespace

void registerClasses(HINSTANCE instance)
{
    registerClass(instance, kLabelClass, windowProc<Label, Owner::Window>());
    registerClass(instance, kPictureClass, windowProc<Picture, Owner::Window>());
    registerClass(instance, kPaneClass, windowProc<Pane, Owner::Window>());
}

HWND createLabel(HWND parent, int id, const RECT &r, const std::wstring &caption, const LabelStyle &style,
                 Backdrop *backdrop)
{
    HWND hwnd = createChild(kLabelClass, parent, id, r, caption, new Label{style, backdrop});
    fitCaption(hwnd);
    return hwnd;
}

void setLabelColour(HWND label, COLORREF fore)
{
    if (Label *d = windowObject<Label>(label); d && d->style.fore != fore) {
        d->style.fore = fore;
        InvalidateRect(label, nullptr, FALSE);
    }
}

HWND createPicture(HWND parent, int id, const RECT &r, HBITMAP bitmap, bool clickable)
{
    return createChild(kPictureClass, parent, id, r, L"", new Picture{bitmap, clickable});
}

HWND createGlyphPane(HWND parent, int id, const RECT &r, int x, int y)
{
    return createChild(kPaneClass, parent, id, r, L"", new Pane{x, y});
}

void setGlyphPaneFont(HWND pane, HFONT font)
{
    Pane *d = windowObject<Pane>(pane);
    if (!d)
        return;
    d->font = font;
    // The table holds the glyphs of the Sorvane it was written from; another font is
    // drawn as plain text.
    HDC dc = GetDC(pane);
    HGDIOBJ old = SelectObject(dc, font);
    d->tableMatches = font && glyphs::fontMatches(glyphs::sorvane(), dc);
    // GDI's character cell spans the font's Windows ascent and descent, which Sorvane
    // makes tall enough for all its ink (GDI clips glyphs to them); the lines of the
    // script are laid out by its typographic ascent, as every other drawing path does.
    // So the text is placed by its baseline: that ascent below the top of the cell,
    // "below" turned with the text (to the left at 270 degrees).
    OUTLINETEXTMETRICW otm{};
    otm.otmSize = sizeof otm;
    LOGFONTW lf{};
    if (font && GetOutlineTextMetricsW(dc, sizeof otm, &otm) && GetObjectW(font, sizeof lf, &lf)) {
        const double angle = lf.lfEscapement / 10.0 * 3.14159265358979323846 / 180.0;
        d->baseline = POINT{LONG(std::lround(otm.otmAscent * std::sin(angle))),
                            LONG(std::lround(otm.otmAscent * std::cos(angle)))};
        d->emPixels = int(otm.otmTextMetrics.tmHeight - otm.otmTextMetrics.tmInternalLeading);
    }
    SelectObject(dc, old);
    ReleaseDC(pane, dc);
    InvalidateRect(pane, nullptr, FALSE);
}

} // namespace win32::controls
