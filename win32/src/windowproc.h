// The scaffolding of every window procedure here (the main window, the About dialog, the
// controls): the object that handles a window's messages arrives with its first message,
// is kept in the window's GWLP_USERDATA and handed every message after it. Its class
// declares `friend struct win32::Dispatch<Class>;` and
//     Result handle(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
#pragma once

#include <windows.h>

namespace win32 {

template <class T>
T *windowObject(HWND hwnd)
{
    return reinterpret_cast<T *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

template <class T>
void setWindowObject(HWND hwnd, T *object)
{
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
}

// Who owns the object: the window (deleted after WM_NCDESTROY) or someone else.
enum class Owner { Window, Caller };

template <class T>
struct Dispatch
{
    // `Arrival` brings the object: WM_NCCREATE (CreateWindowEx's last argument) or
    // WM_INITDIALOG (the dialog's parameter). Messages without an object go to `Default`.
    template <class Result, UINT Arrival, Result(CALLBACK *Default)(HWND, UINT, WPARAM, LPARAM), Owner owner>
    static Result CALLBACK proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
    {
        if (msg == Arrival) {
            if constexpr (Arrival == WM_INITDIALOG)
                setWindowObject(hwnd, reinterpret_cast<T *>(lp));
            else
                setWindowObject(hwnd, static_cast<T *>(reinterpret_cast<const CREATESTRUCTW *>(lp)->lpCreateParams));
        }
        T *self = windowObject<T>(hwnd);
        if (!self)
            return Default(hwnd, msg, wp, lp);
        const Result result = self->handle(hwnd, msg, wp, lp);
        if (msg == WM_NCDESTROY) {
            setWindowObject<T>(hwnd, nullptr);
            if constexpr (owner == Owner::Window)
                delete self;
        }
        return result;
    }
};

inline INT_PTR CALLBACK notHandled(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A window's procedure, its object passed to CreateWindowEx.
template <class T, Owner owner>
constexpr WNDPROC windowProc() { return &Dispatch<T>::template proc<LRESULT, WM_NCCREATE, DefWindowProcW, owner>; }

// A dialog's procedure, its object passed to DialogBox...Param; the caller owns it.
template <class T>
constexpr DLGPROC dialogProc() { return &Dispatch<T>::template proc<INT_PTR, WM_INITDIALOG, notHandled, Owner::Caller>; }

} // namespace win32
