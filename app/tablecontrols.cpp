/*
 * Builds a window's Qt widgets from the core layout table. createControls walks the table in order
 * and hands each entry to createControl, which switches on its kind, makes and styles the widget
 * through the helpers, then applies its visible and enabled flags. Glyph panes and text boxes are
 * raised only after every control exists. The returned vector keeps table order, so TableControls
 * can index it by row.
 */
#include "tablecontrols.h"

#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "controls/units.h"

#include <QPushButton>
#include <vector>

namespace layout = core::layout;

namespace {

// The view carries its own length, so it need not end in a null character.
QString text(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }

// Gives a control its name (also its Qt object name) and its place in the window.
template <typename T>
T *placed(T *control, const layout::Control &c)
{
    const layout::Rect &r = c.rect;
    // The name is copied into a std::string so that c_str() gives a terminated string; the
    // rectangle stays in twips for controls::twipsRect to convert.
    return controls::placed(control, std::string(c.name).c_str(), controls::twipsRect(r.left, r.top, r.width, r.height));
}

QWidget *makeLabel(const layout::Control &c, QWidget *parent)
{
    auto *label = placed(new controls::Label(parent), c);
    if (c.kind == layout::Kind::Block) {
        // The caption's cell is taller than the distance between two blocks: each block
        // shows one step of the column, with a pixel of the ground between neighbours.
        label->setMaximumHeight(layout::pixels(layout::kBlockPitch) - 1);
    }
    if (c.font)
        label->setStdFont(core::StdFont(*c.font));
    // Any alignment other than Right shows as left, and captions always hang from the top.
    label->setAlignment((c.align == layout::Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    label->setForeColor(controls::bgrColor(c.fore));
    label->setCaption(text(c.caption));
    label->setAutoSize(c.autoSize);
    return label;
}

QWidget *makeImage(const layout::Control &c, QWidget *parent)
{
    auto *image = placed(new controls::ImageBox(parent), c);
    image->setBorderStyle(c.border);
    // The picture comes from the ":/art/" resources under the file name the layout gives for it.
    image->setPicture(QPixmap(QStringLiteral(":/art/") + QString::fromLatin1(layout::pictureFile(c.picture))));
    // Image and Button share ImageBox; only the hand cursor marks a Button as clickable.
    if (c.kind == layout::Kind::Button)
        image->setCursor(Qt::PointingHandCursor);
    return image;
}

} // namespace

QWidget *createControl(const layout::Control &c, QWidget *parent)
{
    QWidget *w = nullptr;
    switch (c.kind) {
    case layout::Kind::GlyphPane: {
        auto *pane = placed(new controls::PictureBox(parent), c);
        if (c.font)
            pane->setStdFont(core::StdFont(*c.font));
        pane->setForeColor(controls::bgrColor(c.fore));
        w = pane;
        break;
    }
    case layout::Kind::TextBox: {
        auto *box = placed(new controls::TextBox(parent), c);
        if (c.font)
            box->setStdFont(core::StdFont(*c.font));
        box->setFrame(false);
        // The input box has no frame and is capped at the layout's input length.
        box->setMaxLength(layout::kInputMaxLength);
        w = box;
        break;
    }
    case layout::Kind::Label:
    case layout::Kind::Block: w = makeLabel(c, parent); break;
    case layout::Kind::Image:
    case layout::Kind::Button: w = makeImage(c, parent); break;
    case layout::Kind::PushButton: {
        auto *button = placed(new QPushButton(text(c.caption), parent), c);
        button->setDefault(true);  // Enter; Esc closes a dialog by itself
        button->setAutoDefault(true);
        w = button;
        break;
    }
    }
    // Visibility and enabled state are set after the kind-specific set-up, the same way for every
    // kind.
    if (!c.visible)
        w->hide();
    if (!c.enabled)
        w->setEnabled(false);
    return w;
}

// Widgets are pushed in table order, so a row's index finds its widget.
std::vector<QWidget *> createControls(std::span<const layout::Control> table, QWidget *parent)
{
    std::vector<QWidget *> made;
    std::vector<QWidget *> windowed;
    for (const layout::Control &c : table) {
        QWidget *w = createControl(c, parent);
        made.push_back(w);
        if (c.kind == layout::Kind::GlyphPane || c.kind == layout::Kind::TextBox)
            windowed.push_back(w);
    }
    // Raising happens after the loop because each later sibling stacks above earlier ones, so
    // raising inside the loop could be undone by controls made afterwards.
    for (QWidget *w : windowed)
        w->raise();
    return made;
}
