// The Windows edition as a scripted run sees it: the real main window, driven by window
// messages posted to its controls (mouse clicks, key downs that the message loop
// translates into characters) and read back from them (window texts, visibility, the
// pixels a letter block paints). The Open File dialog and the message boxes are the
// system's own; a watcher answers them from inside their modal loops.
#pragma once

#include "brontelbinding.h"
#include "form1.h"
#include "replay.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace win32test {

// What the Open File dialog showed when it was answered.
struct DialogSeen
{
    std::wstring title, folder, filter;
    std::vector<std::wstring> files;   // the names in its list
};

class Win32Driver : public script::Driver, public core::Services
{
public:
    // Practice files live in `folder`, which the dialog opens as the program's folder.
    // Brontel.dll is bound from `libraryFolder`, by default the tests' own folder.
    explicit Win32Driver(std::wstring folder, std::wstring libraryFolder = {});
    ~Win32Driver() override;

    win32::Form1 &form() { return *m_form; }
    // Runs every message waiting on this thread.
    static void pump();
    // A left click on a control (down and up in its top left corner).
    void click(HWND control);
    // A key down and up posted to the input box, `shift` held meanwhile; with `ctrl`,
    // Ctrl held and posted wherever the keyboard focus is in the window.
    void key(UINT vk, bool shift = false, bool ctrl = false);
    const std::vector<DialogSeen> &dialogsSeen() const { return m_dialogs; }
    // Called from inside the modal loop of a dialog that is neither the Open File
    // dialog nor a message box (the About window); such a dialog stays open otherwise.
    std::function<void(HWND)> onOtherDialog;

    // script::Driver
    std::u16string pathOf(const std::string &name) override;
    void writeFile(const std::string &name, const std::string &bytes) override;
    void setClock(float secondsSinceMidnight) override { m_now = secondsSinceMidnight; }
    void clickStart(const std::u16string &path) override;
    void pressOpenKey(const std::u16string &path) override;
    void typeChar(char16_t c) override;
    void pressKey(int keyCode) override;
    void fireTimer1() override;
    void fireCatchUp() override;
    script::ViewState state() override;
    std::vector<script::Message> takeMessages() override;
    const core::PracticeRun &run() override { return m_form->practice(); }
    std::u16string glyphsOf(const std::u16string &word) override;

    // core::Services
    float secondsSinceMidnight() override { return m_now; }
    std::unique_ptr<core::ByteSource> openFile(const std::u16string &path, std::u16string &error) override;
    core::Converter &converter() override { return m_binding; }
    std::u16string programFolder() override;

    // The colour a letter block paints its caption in, read from its pixels.
    COLORREF blockPixel(int p);

private:
    static LRESULT CALLBACK keepTimersQuiet(int code, WPARAM wp, LPARAM lp);
    static void CALLBACK watch(HWND, UINT, UINT_PTR, DWORD);
    void answer(HWND dialog);

    std::wstring m_folder;
    win32::BrontelBinding m_binding;
    float m_now = script::kClockBase;
    std::wstring m_answer;              // the Open File dialog's answer; empty: cancel
    std::vector<script::Message> m_messages;
    std::vector<DialogSeen> m_dialogs;
    HHOOK m_hook = nullptr;
    UINT_PTR m_watcher = 0;
    bool m_ownTick = false;
    std::unique_ptr<win32::Form1> m_form;
};

} // namespace win32test
