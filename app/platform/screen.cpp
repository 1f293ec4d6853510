/*
 * Answers a positive override first, then the primary screen's rounded logical DPI, and otherwise
 * 96.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

static int g_dpiOverride = 0;

int screenDpiY()
{
    if (g_dpiOverride > 0)
        return g_dpiOverride;
    if (qGuiApp) {
        if (const QScreen *s = QGuiApplication::primaryScreen())
            return int(std::lround(s->logicalDotsPerInchY()));
    }
    return 96;
}

// Any value of 0 or less clears the override.
void overrideScreenDpiY(int dpi) { g_dpiOverride = dpi > 0 ? dpi : 0; }

} // namespace platform
