// The main window's own controls, as child windows whose text and state any program
// can read back: labels drawn over the window's background picture, pictures that can
// be clicked, and the glyph panes that draw the Manchu script.
#pragma once

#include <windows.h>

#include <string>

namespace win32::controls {

// Paints what lies behind a child window: the part of the parent's background picture
// under the child's client area.
class Backdrop
{
public:
    virtual ~Backdrop() = default;
    virtual void paintBehind(HWND child, HDC dc) = 0;
};

void registerClasses(HINSTANCE instance);

// A click on a picture reaches its parent as WM_COMMAND with the picture's id and this
// code.
inline constexpr WORD kClicked = BN_CLICKED;

struct LabelStyle
{
    HFONT font = nullptr;
    COLORREF fore = RGB(0, 0, 0);
    UINT align = DT_LEFT;      // DT_LEFT or DT_RIGHT
    bool autoSize = false;     // the width follows the caption, the left edge stays
    int maxHeight = 0;         // with autoSize: the height at most this (0: the caption's)
};

// A label: its window text is its caption, drawn transparent over the backdrop.
HWND createLabel(HWND parent, int id, const RECT &r, const std::wstring &caption, const LabelStyle &style,
                 Backdrop *backdrop);
void setLabelColour(HWND label, COLORREF fore);

// A picture at `size` (scaled from its own), clickable or not.
HWND createPicture(HWND parent, int id, const RECT &r, HBITMAP bitmap, bool clickable);

// A glyph pane: its window text is the glyph code string it shows, drawn with `font`
// (lent, not owned) from (x, y) pixels on the system's window colour.
HWND createGlyphPane(HWND parent, int id, const RECT &r, int x, int y);
void setGlyphPaneFont(HWND pane, HFONT font);

} // namespace win32::controls
