/*
 * Converts a StdFont into a widget QFont, with the em size in pixels at the screen's DPI. A size
 * or weight of 0 or less keeps QFont's default.
 */
#include "platform/qfont.h"

#include "core/logfont.h"
#include "platform/screen.h"

#include <QString>
#include <algorithm>

namespace platform {

QFont toQFont(const core::StdFont &font)
{
    QFont f(QString::fromUtf16(font.Name().data(), qsizetype(font.Name().size())));
    if (font.SizeFixed() > 0)
        f.setPixelSize(core::emPixels(font, screenDpiY()));
    if (font.Weight() > 0)
        f.setWeight(QFont::Weight(std::clamp<int>(font.Weight(), 1, 1000)));
    f.setItalic(font.Italic());
    f.setUnderline(font.Underline());
    f.setStrikeOut(font.Strikethrough());
    return f;
}

} // namespace platform
