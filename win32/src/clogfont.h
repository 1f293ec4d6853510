// The rotated font of the Win32 window: the core's CLogFont over GDI, made by
// CreateFontIndirectA from the core's record at the screen's LOGPIXELSY.
#pragma once

#include "core/rotatedfont.h"

#include <windows.h>

namespace win32 {

struct GdiFonts
{
    using Handle = HFONT;
    static int screenDpiY();
    // The record as a LOGFONTA, field by field; nullptr when GDI refuses it.
    static HFONT createFont(const core::LogFont &record);
    static void deleteFont(HFONT font) { DeleteObject(font); }
};

using CLogFont = core::RotatedFont<GdiFonts>;

} // namespace win32
