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

// Every control of `table` made on `parent`, in its order; then the windowed controls are
// raised above the others, whatever their place in the table.
void createControls(std::span<const core::layout::Control> table, QWidget *parent);

// `member` set to the control named `name` that createControls made on `parent`.
template <typename T>
void take(T *&member, const QWidget *parent, const char *name)
{
    member = parent->findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(member, name, "no control of this name and kind in the table");
}
