// A window's controls made from the core's table (core::layout::Control): each kind as
// its Qt control, with its name, place, font, alignment, auto-size, caption, state,
// colour, picture and border.
#pragma once

#include "core/controls.h"

#include <QWidget>
#include <span>
#include <vector>

namespace controls {
class ImageBox;
class Label;
class PictureBox;
class TextBox;
} // namespace controls
class QPushButton;

// The control `c` made on `parent`. A control without a font of its own shows the
// window's; the windowed kinds (glyph panes and the input box) are not raised here.
QWidget *createControl(const core::layout::Control &c, QWidget *parent);

// Every control of `table` made on `parent`, in its order; then the windowed controls are
// raised above the others, whatever their place in the table.
std::vector<QWidget *> createControls(std::span<const core::layout::Control> table, QWidget *parent);

// The Qt class that each kind of control is made as.
template <core::layout::Kind K>
struct WidgetOf;
template <> struct WidgetOf<core::layout::Kind::GlyphPane> { using type = controls::PictureBox; };
template <> struct WidgetOf<core::layout::Kind::TextBox> { using type = controls::TextBox; };
template <> struct WidgetOf<core::layout::Kind::Label> { using type = controls::Label; };
template <> struct WidgetOf<core::layout::Kind::Block> { using type = controls::Label; };
template <> struct WidgetOf<core::layout::Kind::Image> { using type = controls::ImageBox; };
template <> struct WidgetOf<core::layout::Kind::Button> { using type = controls::ImageBox; };
template <> struct WidgetOf<core::layout::Kind::PushButton> { using type = QPushButton; };

// A window's controls, made from its table and kept by row (core::layout::Row or AboutRow).
template <typename Row>
class TableControls
{
public:
    void create(std::span<const core::layout::Control> table, QWidget *parent) { m_widgets = createControls(table, parent); }

    QWidget *operator[](Row r) const { return m_widgets[core::layout::index(r)]; }
    // The control of row R as the class its kind is made as.
    template <Row R>
    auto *get() const
    {
        return static_cast<typename WidgetOf<core::layout::control(R).kind>::type *>((*this)[R]);
    }

private:
    std::vector<QWidget *> m_widgets;
};
