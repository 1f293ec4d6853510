// A window's controls made from the core's table (core::layout::Control): each kind as
// its Qt control, with its name, place, font, alignment, auto-size, caption, state,
// colour, picture and border.
#pragma once

#include "core/controls.h"

#include <QWidget>
#include <span>

// The control `c` made on `parent`. A control without a font of its own shows the
// window's; the windowed kinds (glyph panes and the input box) are not raised here.
QWidget *createControl(const core::layout::Control &c, QWidget *parent);

// Every control of `table`, in its order; each made one is handed to `made`. Then the
// windowed controls are raised above the others, whatever their place in the table.
template <typename Made>
void createControls(std::span<const core::layout::Control> table, QWidget *parent, Made made)
{
    std::vector<QWidget *> windowed;
    for (const core::layout::Control &c : table) {
        QWidget *w = createControl(c, parent);
        if (c.kind == core::layout::Kind::GlyphPane || c.kind == core::layout::Kind::TextBox)
            windowed.push_back(w);
        made(c, w);
    }
    for (QWidget *w : windowed)
        w->raise();
}
