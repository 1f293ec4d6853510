#include "form1.h"

#include "core/filefilter.h"
#include "core/stdfont.h"
#include "core/texts.h"
#include "frmabout.h"
#include "resources.h"
#include "wide.h"

#include <imm.h>

#include <algorithm>
#include <vector>

namespace win32 {

namespace layout = core::layout;

namespace {

constexpr wchar_t kFormClass[] = L"TarnwickForm1";
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// A copy of a bitmap at `width` x `height`, for the screen that `like` draws on.
HBITMAP scaledBitmap(HDC like, HBITMAP source, int width, int height)
{
    BITMAP bm{};
    GetObjectW(source, sizeof bm, &bm);
    HDC src = CreateCompatibleDC(like);
    HDC dst = CreateCompatibleDC(like);
    HBITMAP out = CreateCompatibleBitmap(like, width, height);
    HGDIOBJ oldSrc = SelectObject(src, source);
    HGDIOBJ oldDst = SelectObject(dst, out);
    const bool whole = width % bm.bmWidth == 0 && height % bm.bmHeight == 0;
    SetStretchBltMode(dst, whole ? COLORONCOLOR : HALFTONE);
    SetBrushOrgEx(dst, 0, 0, nullptr);
    StretchBlt(dst, 0, 0, width, height, src, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    SelectObject(src, oldSrc);
    SelectObject(dst, oldDst);
    DeleteDC(src);
    DeleteDC(dst);
    return out;
}

HBITMAP loadBitmap(HINSTANCE instance, int id)
{
    return static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

} // namespace

Form1::Form1(HINSTANCE instance, core::Services &services, bool endsProgram)
    : m_instance(instance), m_screen(Screen::primary()), m_endsProgram(endsProgram), m_run(*this, services)
{
    static const bool registered = [instance] {
        controls::registerClasses(instance);
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = windowProc<Form1, Owner::Caller>();
        wc.hInstance = instance;
        wc.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_TARNWICK), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
        wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_TARNWICK), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = kFormClass;
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;

    // The client area in twips, centred on the screen's work area.
    RECT frame = m_screen.rect(layout::kMainClient);
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, 0);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    const int x = work.left + (work.right - work.left - w) / 2, y = work.top + (work.bottom - work.top - h) / 2;
    m_hwnd = CreateWindowExW(0, kFormClass, wide(core::kProgramTitle).c_str(), kFormStyle, x, y, w, h, nullptr,
                             nullptr, instance, this);
    createControls();
    Form_Load();
}

Form1::~Form1()
{
    if (m_hwnd)
        DestroyWindow(m_hwnd);
    for (HBITMAP b : m_pictures)
        DeleteObject(b);
    DeleteObject(m_backdrop);
}

void Form1::createControls()
{
    HDC screenDc = GetDC(m_hwnd);
    HBITMAP background = loadBitmap(m_instance, IDB_BACKGROUND);
    BITMAP bm{};
    GetObjectW(background, sizeof bm, &bm);
    m_backdrop = scaledBitmap(screenDc, background, m_screen.scaled(bm.bmWidth), m_screen.scaled(bm.bmHeight));
    DeleteObject(background);
    ReleaseDC(m_hwnd, screenDc);

    const int scriptX = m_screen.scaled(layout::kScriptX), scriptY = m_screen.scaled(layout::kScriptY);
    // In the table's order, which makes the windowed controls (the panes and the input
    // box) first: a child made earlier lies above the ones made later.
    for (std::size_t i = 0; i < layout::kMainControls.size(); ++i) {
        const layout::Control &c = layout::kMainControls[i];
        const int id = controlId(layout::Row(i));
        const RECT r = m_screen.rect(c.rect);
        switch (c.kind) {
        case layout::Kind::GlyphPane:
            // Its font is the rotated one, made from this control's font (Form_Load).
            table::applyState(controls::createGlyphPane(m_hwnd, id, r, scriptX, scriptY), c);
            break;
        case layout::Kind::TextBox:
            createInput(c, id);
            break;
        case layout::Kind::Label:
        case layout::Kind::Block:
            table::applyState(controls::createLabel(m_hwnd, id, r, wide(c.caption),
                                                    table::labelStyle(c, m_fonts.of(c.font), m_screen), this),
                              c);
            break;
        case layout::Kind::Image:
        case layout::Kind::Button:
            m_pictures.push_back(table::loadPicture(m_instance, c.picture));
            table::createPicture(m_hwnd, id, c, m_pictures.back(), m_screen);
            break;
        case layout::Kind::PushButton:
            break;   // the main window has none
        }
    }
}

void Form1::createInput(const layout::Control &c, int id)
{
    const RECT in = m_screen.rect(c.rect);
    m_input = CreateWindowExW(0, L"EDIT", wide(c.caption).c_str(),
                              WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | table::stateStyle(c), in.left, in.top,
                              in.right - in.left, in.bottom - in.top, m_hwnd, reinterpret_cast<HMENU>(INT_PTR(id)),
                              m_instance, nullptr);
    HFONT inputFont = m_fonts.of(c.font);
    SendMessageW(m_input, WM_SETFONT, reinterpret_cast<WPARAM>(inputFont), FALSE);
    SendMessageW(m_input, EM_SETLIMITTEXT, WPARAM(layout::kInputMaxLength), 0);
    {
        // One line of text, centred in the box's field.
        HDC dc = GetDC(m_input);
        HGDIOBJ old = SelectObject(dc, inputFont);
        TEXTMETRICW tm;
        GetTextMetricsW(dc, &tm);
        SelectObject(dc, old);
        ReleaseDC(m_input, dc);
        const int height = std::min<int>(tm.tmHeight + 2, in.bottom - in.top);
        SetWindowPos(m_input, nullptr, in.left, in.top + (in.bottom - in.top - height) / 2, in.right - in.left,
                     height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Letters as typed, whatever input method is on for the rest of the system.
    ImmAssociateContext(m_input, nullptr);
    setWindowObject(m_input, this);
    m_editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_input, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(inputProc)));
}

void Form1::Form_Load()
{
    // The rotated font of both panes, from Picture1's font, turned by 270 degrees.
    RotFont = std::make_unique<CLogFont>();
    const core::StdFont pane(*layout::control(layout::Row::Picture1).font);
    RotFont->setLogFont(&pane);
    RotFont->setRotation(float(layout::kScriptTurnDegrees));
    for (core::Pane p : {core::Pane::Picture1, core::Pane::Picture2})
        controls::setGlyphPaneFont(control(layout::row(p)), RotFont->Handle());
    m_run.Form_Load();
}

void Form1::drawBackdrop(HDC dc, int x, int y, const RECT &from) const
{
    HDC src = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(src, m_backdrop);
    BitBlt(dc, x, y, from.right - from.left, from.bottom - from.top, src, from.left, from.top, SRCCOPY);
    SelectObject(src, old);
    DeleteDC(src);
}

void Form1::paintBehind(HWND child, HDC dc)
{
    RECT rc;
    GetClientRect(child, &rc);
    MapWindowPoints(child, m_hwnd, reinterpret_cast<POINT *>(&rc), 2);
    drawBackdrop(dc, 0, 0, rc);
}

LRESULT Form1::handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_NCCREATE:
        m_hwnd = hwnd;
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_ACTIVATE:
        onActivate(wp);
        break;   // activated, DefWindowProc gives the focus to the window: WM_SETFOCUS
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    case WM_KEYDOWN:
        // The window itself has the keyboard where no control has it (before a run).
        if (formKeyDown(wp))
            return 0;
        break;
    case WM_PAINT:
        onPaint();
        return 0;
    case WM_COMMAND:
        if (onCommand(LOWORD(wp), HIWORD(wp)))
            return 0;
        break;
    case WM_TIMER:
        if (onTimer(wp))
            return 0;
        break;
    case WM_DESTROY:
        onDestroy();
        break;
    case WM_NCDESTROY:
        m_hwnd = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void Form1::onActivate(WPARAM wp)
{
    // A top-level window that is not a dialog keeps its focused control itself: a
    // message box, the About window, the Open dialog or another program takes the
    // keyboard away, and WM_SETFOCUS gives it back when the window is active again.
    if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        m_focusedChild = focus && IsChild(m_hwnd, focus) ? focus : nullptr;
    }
}

void Form1::onPaint()
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_hwnd, &ps);
    drawBackdrop(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint);
    EndPaint(m_hwnd, &ps);
}

bool Form1::onCommand(int id, int code)
{
    if (id == controlId(layout::Row::txtInput) && code == EN_CHANGE && !m_settingInput) {
        m_run.txtInput_Change(u16(windowText(m_input)));
        return true;
    }
    if (id == controlId(layout::Row::ImgStart) && code == controls::kClicked) {
        m_run.ImgStart_Click();
        return true;
    }
    if (id == controlId(layout::Row::ImgAbout) && code == controls::kClicked) {
        ImgAbout_Click();
        return true;
    }
    return false;
}

bool Form1::onTimer(UINT_PTR id)
{
    if (id == kTimer1) {
        m_run.Timer1_Timer();
        return true;
    }
    if (id == kCatchUp) {
        KillTimer(m_hwnd, kCatchUp);
        m_catchUpMs = 0;
        m_run.clockCatchUp();
        return true;
    }
    return false;
}

void Form1::onDestroy()
{
    KillTimer(m_hwnd, kTimer1);
    KillTimer(m_hwnd, kCatchUp);
    if (m_endsProgram)
        PostQuitMessage(0);
}

LRESULT CALLBACK Form1::inputProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    return windowObject<Form1>(hwnd)->handleInput(msg, wp, lp);
}

int Form1::shiftState()
{
    return (GetKeyState(VK_SHIFT) < 0 ? core::shiftmask::kShift : 0)
           | (GetKeyState(VK_CONTROL) < 0 ? core::shiftmask::kCtrl : 0)
           | (GetKeyState(VK_MENU) < 0 ? core::shiftmask::kAlt : 0);
}

bool Form1::formKeyDown(WPARAM wp)
{
    int keyCode = int(wp);
    m_run.Form_KeyDown(keyCode, shiftState());
    return keyCode == 0;
}

LRESULT Form1::handleInput(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg) {
    case WM_KEYDOWN: {
        if (formKeyDown(wp)) {
            m_swallowChar = true;   // Ctrl+O's control character too
            return 0;
        }
        int keyCode = int(wp);
        m_run.txtInput_KeyDown(keyCode, shiftState(), u16(windowText(m_input)));
        // Decided by each key down alone: a letter pressed while a swallowed arrow is
        // still held down is typed.
        m_swallowChar = keyCode == 0;   // the character the key makes goes too
        if (keyCode == 0)
            return 0;
        wp = WPARAM(keyCode);
        break;
    }
    case WM_CHAR:
        if (m_swallowChar) {
            m_swallowChar = false;
            return 0;
        }
        // Enter and Esc would only make the one-line box beep.
        if (wp == L'\r' || wp == 27)
            return 0;
        break;
    case WM_KEYUP:
        m_swallowChar = false;
        break;
    default:
        break;
    }
    return CallWindowProcW(m_editProc, m_input, msg, wp, lp);
}

void Form1::setCaption(core::Caption label, const std::u16string &text)
{
    SetWindowTextW(control(layout::row(label)), wide(text).c_str());
}

void Form1::setLabelVisible(core::Caption label, bool visible)
{
    ShowWindow(control(layout::row(label)), visible ? SW_SHOWNA : SW_HIDE);
}

void Form1::setBlockColour(int p, std::uint32_t bgr)
{
    // A COLORREF is 0x00BBGGRR too.
    controls::setLabelColour(block(p), COLORREF(bgr));
}

void Form1::setMarkVisible(core::Mark mark, bool visible)
{
    ShowWindow(control(layout::row(mark)), visible ? SW_SHOWNA : SW_HIDE);
}

void Form1::drawScript(core::Pane pane, const std::u16string &glyphs)
{
    SetWindowTextW(control(layout::row(pane)), wide(glyphs).c_str());
}

void Form1::setInputText(const std::u16string &text)
{
    m_settingInput = true;
    SetWindowTextW(m_input, wide(text).c_str());
    m_settingInput = false;
}

void Form1::setInputEnabled(bool enabled) { EnableWindow(m_input, enabled); }

void Form1::focusInput() { SetFocus(m_input); }

void Form1::restoreFocus()
{
    // The control that had the keyboard, while it can still take it; otherwise the
    // input box during a run.
    HWND to = m_focusedChild;
    if (!to || !IsChild(m_hwnd, to) || !IsWindowVisible(to) || !IsWindowEnabled(to))
        to = m_input;
    if (IsWindowEnabled(to))
        SetFocus(to);
}

void Form1::setTimer1(bool running)
{
    m_timer1 = running;
    if (running)
        SetTimer(m_hwnd, kTimer1, UINT(core::kTimer1IntervalMs), nullptr);   // again from now when it runs
    else
        KillTimer(m_hwnd, kTimer1);
}

void Form1::setCatchUp(int ms)
{
    m_catchUpMs = ms;
    if (ms > 0)
        SetTimer(m_hwnd, kCatchUp, UINT(ms), nullptr);
    else
        KillTimer(m_hwnd, kCatchUp);
}

void Form1::showMessage(const std::u16string &text, core::MessageIcon icon)
{
    UINT type = MB_OK;
    if (icon == core::MessageIcon::Exclamation)
        type |= MB_ICONEXCLAMATION;
    else if (icon == core::MessageIcon::Critical)
        type |= MB_ICONERROR;
    MessageBoxW(m_hwnd, wide(text).c_str(), wide(core::kProgramTitle).c_str(), type);
}

void Form1::requestFile(const core::OpenFileRequest &request)
{
    // The filter's pairs as the dialog's list: each text ended by a NUL, the list by one more.
    std::wstring filter;
    for (const core::FileFilter &f : core::fileFilters(request.filter))
        filter += wide(f.description) + L'\0' + wide(f.pattern) + L'\0';
    filter += L'\0';
    std::wstring extension = wide(request.defaultExtension);
    if (extension.rfind(L"*.", 0) == 0)
        extension.erase(0, 2);
    // The folder as the path of the file name, not as the initial folder: Windows 7 and
    // later would open a given initial folder only the first time, and afterwards the
    // folder the learner used last.
    std::vector<wchar_t> file(32768, L'\0');
    std::wstring folder = wide(request.initialFolder);
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    if (folder.size() < file.size())
        std::copy(folder.begin(), folder.end(), file.begin());

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = m_hwnd;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = DWORD(file.size());
    ofn.lpstrDefExt = extension.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    const std::wstring chosen = GetOpenFileNameW(&ofn) ? std::wstring(file.data()) : std::wstring();
    m_run.fileChosen(u16(chosen));
}

void Form1::ImgAbout_Click() { frmAbout::show(m_instance, m_hwnd, m_screen); }

} // namespace win32
