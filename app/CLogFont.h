// The rotated font of the Qt window: the core's CLogFont over the platform layer's font
// table, its handles the table's, at the screen's vertical resolution.
#pragma once

#include "core/rotatedfont.h"
#include "platform/fonttable.h"
#include "platform/screen.h"

struct TableFonts {
    using Handle = platform::FontHandle;
    static int screenDpiY() { return platform::screenDpiY(); }
    static Handle createFont(const core::LogFont &lf) { return platform::createFont(lf); }
    static void deleteFont(Handle h) { platform::deleteFont(h); }
};

using CLogFont = core::RotatedFont<TableFonts>;
