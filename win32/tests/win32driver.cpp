/*
 * Drives the program's main window inside the test thread the way a learner would: it posts mouse
 * and key messages to the form's controls, pumps the queue, and reads the window back into a
 * script::ViewState. A thread hook drops the form's own timer ticks unless the driver sent them,
 * so a script decides when timers fire. A 10 ms thread timer runs inside whatever modal loop is
 * open and handles dialogs. The Open File dialog gets the path set by clickStart or pressOpenKey,
 * or is cancelled. Message boxes are recorded and closed, and any other dialog goes to
 * onOtherDialog. Form1 is handed the driver itself, which answers openFile and programFolder.
 */
#include "win32driver.h"

#include "core/codepage.h"
#include "core/practicefile.h"
#include "desktopservices.h"
#include "wide.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace win32test {

using win32::Form1;

namespace {

// Hook and timer callbacks carry no user data, so they reach the driver through this; the
// constructor sets it and the destructor clears it.
Win32Driver *g_driver = nullptr;   // the one driver of this thread, for the hook and the watcher

bool hasChild(HWND dialog, int id) { return GetDlgItem(dialog, id) != nullptr; }

// Carries the wanted class into EnumChildWindows and the first match back out.
struct Search
{
    const wchar_t *cls;
    HWND found = nullptr;
};

// Returning FALSE stops the enumeration, so the first descendant whose class matches
// (case-insensitively) wins.
BOOL CALLBACK matchClass(HWND hwnd, LPARAM lp)
{
    auto *s = reinterpret_cast<Search *>(lp);
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    if (lstrcmpiW(name, s->cls) != 0)
        return TRUE;
    s->found = hwnd;
    return FALSE;
}

HWND findDescendant(HWND parent, const wchar_t *cls)
{
    Search search{cls};
    EnumChildWindows(parent, matchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// "#32770" is the system dialog class, which message boxes and the common dialogs share; hidden
// ones are skipped.
BOOL CALLBACK collectDialog(HWND hwnd, LPARAM lp)
{
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    if (IsWindowVisible(hwnd) && lstrcmpW(name, L"#32770") == 0)
        reinterpret_cast<std::vector<HWND> *>(lp)->push_back(hwnd);
    return TRUE;
}

// Only this thread's top-level windows, so only dialogs the form itself opened are answered.
std::vector<HWND> threadDialogs()
{
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), collectDialog, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

// The icon of a message box: a visible static of style SS_ICON.
BOOL CALLBACK readIcon(HWND child, LPARAM lp)
{
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON || !IsWindowVisible(child))
        return TRUE;
    auto *msg = reinterpret_cast<script::Message *>(lp);
    const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    if (!icon)
        return TRUE;
    // LoadIconW with no instance returns the shared system icon, so comparing handles identifies
    // it; an unknown icon is written into the text so the script's comparison fails visibly.
    if (icon == LoadIconW(nullptr, IDI_EXCLAMATION))
        msg->icon = core::MessageIcon::Exclamation;
    else if (icon == LoadIconW(nullptr, IDI_HAND))
        msg->icon = core::MessageIcon::Critical;
    else
        msg->text = u"(another icon) " + msg->text;
    return TRUE;
}

} // namespace

// g_driver is set before the hook and timer exist, and the form is built after them, so its first
// timer ticks are already filtered; the closing pump handles creation and first paint.
Win32Driver::Win32Driver(std::wstring folder, std::wstring libraryFolder)
    : m_folder(std::move(folder)), m_binding(libraryFolder.empty() ? win32::programFolder() : libraryFolder)
{
    if (g_driver)
        throw std::logic_error("one Win32Driver at a time");
    g_driver = this;
    CreateDirectoryW(m_folder.c_str(), nullptr);
    m_hook = SetWindowsHookExW(WH_GETMESSAGE, keepTimersQuiet, nullptr, GetCurrentThreadId());
    // With no window, the callback is called wherever the thread dispatches, including the modal
    // loops of GetOpenFileName and MessageBox.
    m_watcher = SetTimer(nullptr, 0, 10, watch);
    m_form = std::make_unique<Form1>(GetModuleHandleW(nullptr), *this, false);
    ShowWindow(m_form->hwnd(), SW_SHOW);
    UpdateWindow(m_form->hwnd());
    pump();
}

// The form is destroyed and its last messages pumped while the hook still filters its timers; only
// then are the timer and hook removed.
Win32Driver::~Win32Driver()
{
    m_form.reset();
    pump();
    KillTimer(nullptr, m_watcher);
    UnhookWindowsHookEx(m_hook);
    g_driver = nullptr;
}

// Never waits: it returns once the queue is empty, and any modal loop opened by a dispatched
// message runs to its end inside DispatchMessageW.
void Win32Driver::pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The form's own timers run in real time; a script says when they tick. Their ticks are
// dropped unless the driver sends them.
LRESULT CALLBACK Win32Driver::keepTimersQuiet(int code, WPARAM wp, LPARAM lp)
{
    auto *msg = reinterpret_cast<MSG *>(lp);
    // Rewriting the message to WM_NULL, which windows ignore, drops the tick without taking it off
    // the queue; m_ownTick is true only during fireTimer1 and fireCatchUp.
    if (code == HC_ACTION && g_driver && g_driver->m_form && msg->message == WM_TIMER
        && msg->hwnd == g_driver->m_form->hwnd() && (msg->wParam == Form1::kTimer1 || msg->wParam == Form1::kCatchUp)
        && !g_driver->m_ownTick)
        msg->message = WM_NULL;
    return CallNextHookEx(nullptr, code, wp, lp);
}

// Runs in whatever modal loop is open: answers the Open File dialog, reads and closes
// message boxes.
void CALLBACK Win32Driver::watch(HWND, UINT, UINT_PTR, DWORD)
{
    if (!g_driver)
        return;
    for (HWND dialog : threadDialogs())
        g_driver->answer(dialog);
}

void Win32Driver::answer(HWND dialog)
{
    if (hasChild(dialog, cmb1)) {   // the Open File dialog: its "files of type" box
        DialogSeen seen;
        seen.title = win32::windowText(dialog);
        wchar_t folder[MAX_PATH * 2] = {};
        SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH * 2, reinterpret_cast<LPARAM>(folder));
        seen.folder = folder;
        HWND types = GetDlgItem(dialog, cmb1);
        const LRESULT sel = SendMessageW(types, CB_GETCURSEL, 0, 0);
        if (sel >= 0) {
            // CB_GETLBTEXTLEN counts no terminator, hence +1; resizing to the count CB_GETLBTEXT
            // returns drops the null again.
            std::wstring text(std::size_t(SendMessageW(types, CB_GETLBTEXTLEN, sel, 0)) + 1, L'\0');
            text.resize(std::size_t(SendMessageW(types, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(text.data()))));
            seen.filter = text;
        }
        if (HWND list = findDescendant(dialog, WC_LISTVIEWW)) {
            const int n = int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
            for (int i = 0; i < n; ++i) {
                wchar_t name[MAX_PATH] = {};
                LVITEMW item{};
                item.iSubItem = 0;
                item.pszText = name;
                item.cchTextMax = MAX_PATH;
                // The dialog lives in this process, so the list view can write straight into a
                // local buffer.
                SendMessageW(list, LVM_GETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
                seen.files.push_back(name);
            }
        }
        m_dialogs.push_back(seen);
        // An empty answer, as clickStart(u"") gives, cancels the dialog, but it is still recorded.
        if (m_answer.empty()) {
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return;
        }
        // The name box is cmb13 when the dialog has one, otherwise edt1.
        HWND name = GetDlgItem(dialog, cmb13) ? GetDlgItem(dialog, cmb13) : GetDlgItem(dialog, edt1);
        SetWindowTextW(name, m_answer.c_str());
        // Cleared so that a later dialog opened without a new answer is cancelled.
        m_answer.clear();
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        return;
    }
    if (!hasChild(dialog, 0xFFFF)) {
        // Another window of the program (the About window): the test decides.
        if (onOtherDialog)
            onOtherDialog(dialog);
        return;
    }
    // A message box: its text is the static 0xFFFF; a caption other than the program's
    // title is kept in the text, where the script's comparison shows it.
    script::Message m{win32::u16(win32::windowText(GetDlgItem(dialog, 0xFFFF))), core::MessageIcon::None};
    if (win32::windowText(dialog) != L"Velmora")
        m.text = u"(caption " + win32::u16(win32::windowText(dialog)) + u") " + m.text;
    EnumChildWindows(dialog, readIcon, reinterpret_cast<LPARAM>(&m));
    m_messages.push_back(m);
    // Closed with OK when the box has that button, otherwise with Cancel.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(hasChild(dialog, IDOK) ? IDOK : IDCANCEL, BN_CLICKED), 0);
}

void Win32Driver::click(HWND control)
{
    // (2, 2) is client-relative, just inside the control's corner.
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    pump();
}

void Win32Driver::key(UINT vk, bool shift, bool ctrl)
{
    HWND input = m_form->control(core::layout::Row::txtInput);
    if (ctrl) {
        // Wherever the keyboard is: the input box during a run, the window before it.
        HWND focus = GetFocus();
        input = focus && (focus == m_form->hwnd() || IsChild(m_form->hwnd(), focus)) ? focus : m_form->hwnd();
    }
    // SetKeyboardState makes GetKeyState report Shift or Ctrl as held while the posted keys are
    // handled; the old state is put back afterwards.
    BYTE before[256], held[256];
    GetKeyboardState(before);
    std::copy(std::begin(before), std::end(before), std::begin(held));
    if (shift)
        held[VK_SHIFT] |= 0x80;
    if (ctrl)
        held[VK_CONTROL] |= 0x80;
    SetKeyboardState(held);
    const LPARAM scan = LPARAM(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
    // lParam is a repeat count of 1 plus the scan code in bits 16–23; key up adds bit 30 (was
    // down) and bit 31 (released). TranslateMessage in pump turns the key down into WM_CHAR.
    PostMessageW(input, WM_KEYDOWN, vk, 1 | scan);
    pump();
    PostMessageW(input, WM_KEYUP, vk, 1 | scan | (LPARAM(1) << 30) | (LPARAM(1) << 31));
    pump();
    SetKeyboardState(before);
}

// For example, folder C:\T\r-1 and "a.txt" give C:\T\r-1\a.txt.
std::u16string Win32Driver::pathOf(const std::string &name) { return win32::u16(m_folder) + u"\\" + script::utf16(name); }

void Win32Driver::writeFile(const std::string &name, const std::string &bytes)
{
    // Binary mode writes the bytes unchanged, so a "\r\n" in them stays as given.
    std::ofstream out(std::filesystem::path(win32::wide(pathOf(name))), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

void Win32Driver::clickStart(const std::u16string &path)
{
    // watch picks the answer up when the dialog opens during the click's pump.
    m_answer = win32::wide(path);
    click(m_form->control(core::layout::Row::ImgStart));
}

void Win32Driver::pressOpenKey(const std::u16string &path)
{
    m_answer = win32::wide(path);
    key('O', false, true);
}

void Win32Driver::typeChar(char16_t c)
{
    // Keys reach only an enabled box.
    if (!IsWindowEnabled(m_form->control(core::layout::Row::txtInput)))
        return;
    // The low byte is the virtual key and bit 0 of the high byte means Shift, so 'M' presses M
    // with Shift; -1 means no key of the layout types it.
    const SHORT scan = VkKeyScanW(wchar_t(c));
    if (scan == -1)
        throw std::runtime_error("no key types this character");
    key(LOBYTE(scan), (HIBYTE(scan) & 1) != 0);
}

void Win32Driver::pressKey(int keyCode)
{
    if (!IsWindowEnabled(m_form->control(core::layout::Row::txtInput)))
        return;
    key(UINT(keyCode));
}

void Win32Driver::fireTimer1()
{
    // The tick is posted and pumped while the flag is set, so the hook lets exactly this tick
    // through.
    m_ownTick = true;
    PostMessageW(m_form->hwnd(), WM_TIMER, Form1::kTimer1, 0);
    pump();
    m_ownTick = false;
}

void Win32Driver::fireCatchUp()
{
    m_ownTick = true;
    PostMessageW(m_form->hwnd(), WM_TIMER, Form1::kCatchUp, 0);
    pump();
    m_ownTick = false;
}

// WM_PRINTCLIENT paints the block into a memory bitmap, so the colour does not depend on what is
// on screen; the centre pixel is read.
COLORREF Win32Driver::blockPixel(int p)
{
    HWND block = m_form->block(p);
    RECT rc;
    GetClientRect(block, &rc);
    HDC screen = GetDC(block);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, rc.right, rc.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(block, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    const COLORREF colour = GetPixel(dc, rc.right / 2, rc.bottom / 2);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(block, screen);
    return colour;
}

script::ViewState Win32Driver::state()
{
    using win32::windowText;
    script::ViewState s;
    const auto text = [this](core::layout::Row r) { return win32::u16(windowText(m_form->control(r))); };
    for (std::size_t c = 0; c < s.captions.size(); ++c)
        s.captions[c] = text(core::layout::row(core::Caption(c)));
    s.label1Visible = IsWindowVisible(m_form->control(core::layout::Row::Label1));
    // Blocks are numbered 1 to 12 and stored at 0 to 11.
    for (int p = 1; p <= 12; ++p)
        s.blocks[std::size_t(p - 1)] = blockPixel(p);
    s.check = IsWindowVisible(m_form->control(core::layout::Row::Image1));
    s.cross = IsWindowVisible(m_form->control(core::layout::Row::Image2));
    s.picture1 = text(core::layout::Row::Picture1);
    s.picture2 = text(core::layout::Row::Picture2);
    s.input = text(core::layout::Row::txtInput);
    s.inputEnabled = IsWindowEnabled(m_form->control(core::layout::Row::txtInput));
    s.timer1 = m_form->timer1Set();
    s.catchUpMs = m_form->catchUpMs();
    return s;
}

std::vector<script::Message> Win32Driver::takeMessages()
{
    std::vector<script::Message> out;
    // Swapping leaves m_messages empty, so each message is taken once.
    out.swap(m_messages);
    return out;
}

std::u16string Win32Driver::glyphsOf(const std::u16string &word)
{
    std::int32_t count = 0;
    // A failed conversion gives an empty string; the word count is not used.
    return core::convertText(m_binding, word, count).value_or(std::u16string());
}

std::unique_ptr<core::ByteSource> Win32Driver::openFile(const std::u16string &path, std::u16string &error)
{
    return core::openPlainFile(path, error);
}

std::u16string Win32Driver::programFolder() { return win32::u16(m_folder); }

} // namespace win32test
