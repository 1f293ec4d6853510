// The font a widget shows a font description with.
#pragma once

#include "core/stdfont.h"

#include <QFont>

namespace platform {

QFont toQFont(const core::StdFont &font);

} // namespace platform
