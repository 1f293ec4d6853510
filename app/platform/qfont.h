// The font a widget shows a font description with: its size the em height in whole
// pixels at the screen's resolution, as every edition sizes its fonts.
#pragma once

#include "core/stdfont.h"

#include <QFont>

namespace platform {

QFont toQFont(const core::StdFont &font);

} // namespace platform
