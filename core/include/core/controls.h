// The two windows' controls as tables, in the order each window creates them: what every
// edition's window is made of. An edition walks a table and makes each control with its
// own toolkit; it keeps nothing of a control's place, font, caption or state of its own.
#ifndef TARNWICK_CORE_CONTROLS_H
#define TARNWICK_CORE_CONTROLS_H

#include "core/layout.h"
#include "core/texts.h"
#include "core/view.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace core::layout {

enum class Kind {
    GlyphPane,   // a picture box the script is drawn into (Picture1, Picture2)
    TextBox,     // the input box, no frame
    Label,       // a caption on the window's ground
    Block,       // a letter block: a label showing one step of the column (kBlockPitch)
    Image,       // a picture at its own size
    Button,      // a picture at its own size that is clicked (ImgStart, ImgAbout)
    PushButton,  // a push button with a caption, the dialog's default button (cmdOK)
};

enum class Align { Left, Right };

// The artwork a picture shows; kPictureFiles names the files of app/art.
enum class Picture { None, Check, Cross, ButtonAbout, ButtonStart, Title };
inline constexpr std::array<std::string_view, 6> kPictureFiles = {
    "", "check.png", "cross.png", "button-about.png", "button-start.png", "title.jpg"};
constexpr std::string_view pictureFile(Picture p) { return kPictureFiles[std::size_t(p)]; }

inline constexpr std::uint32_t kBlack = 0x000000;   // 0x00BBGGRR

struct Control
{
    std::string_view name;
    Kind kind;
    Rect rect;                        // twips in the client area
    const Font *font = nullptr;       // nullptr: the window's font
    Align align = Align::Left;
    bool autoSize = false;            // the width follows the caption, the left edge stays
    std::u16string_view caption = {};
    bool visible = true;
    bool enabled = true;
    std::uint32_t fore = kBlack;      // a label's colour
    Picture picture = Picture::None;
    bool border = false;              // a single-line border around a picture
};

constexpr Rect blockRect(int p)
{
    return {kBlockLeft, kBlockTops[std::size_t(p - 1)], kBlockWidth, kBlockHeight};
}

// The letter block of step p (1..12) of the column, as the run names it.
inline constexpr std::array<std::string_view, 12> kBlockNames = {"lb1", "lb2", "lb3", "lb4",  "lb5",  "lb6",
                                                                 "lb7", "lb8", "lb9", "lb10", "lb11", "lb12"};
constexpr std::string_view blockName(int p)
{
    return p >= 1 && p <= int(kBlockNames.size()) ? kBlockNames[std::size_t(p - 1)] : std::string_view();
}

constexpr Control block(int p)
{
    return {blockName(p), Kind::Block, blockRect(p), &kBlockFont, Align::Left, true, kBlockCaption, true, true,
            blockcolour::kNeutral};
}

// Form1, the main window. Its glyph panes and input box are windowed controls: they lie
// above every label and picture, whatever their place in this order.
inline constexpr std::array<Control, 25> kMainControls = {{
    {"Picture2", Kind::GlyphPane, Picture2, &kPaneFont},
    {"txtInput", Kind::TextBox, txtInput, &kInputFont, Align::Left, false, {}, true, false},
    {"Picture1", Kind::GlyphPane, Picture1, &kPaneFont},
    block(12), block(11), block(10),
    block(1), block(2), block(3), block(4), block(5), block(6), block(7), block(8), block(9),
    {"Label2", Kind::Label, Label2, &kWindowFont, Align::Left, false, {}, false},
    {.name = "Image1", .kind = Kind::Image, .rect = Image1, .visible = false, .picture = Picture::Check},
    {.name = "Image2", .kind = Kind::Image, .rect = Image2, .visible = false, .picture = Picture::Cross},
    {.name = "ImgAbout", .kind = Kind::Button, .rect = ImgAbout, .picture = Picture::ButtonAbout},
    {.name = "ImgStart", .kind = Kind::Button, .rect = ImgStart, .picture = Picture::ButtonStart},
    {"lbtime", Kind::Label, lbtime, &kStatusFont, Align::Right, true, kClockStartCaption},
    {"lbshudu", Kind::Label, lbshudu, &kStatusFont, Align::Right, false, kSpeedStartCaption},
    {"lbZql", Kind::Label, lbZql, &kStatusFont, Align::Right},
    {"lblianxi", Kind::Label, lblianxi, &kInputFont},
    {"Label1", Kind::Label, Label1, &kHintFont, Align::Left, false, {}, false},
}};

// frmAbout. Its controls' names are the window's own (Label1 here is the usage help).
inline constexpr std::array<Control, 5> kAboutControls = {{
    {"cmdOK", Kind::PushButton, cmdOK, nullptr, Align::Left, false, kOkCaption},
    {"Label2", Kind::Label, aboutLabel2, nullptr, Align::Left, false, kContactText},
    {"Label1", Kind::Label, aboutLabel1, nullptr, Align::Left, false, kHelpText},
    {.name = "Image1", .kind = Kind::Image, .rect = aboutImage1, .picture = Picture::Title, .border = true},
    {"lblDescription", Kind::Label, lblDescription, &kDescriptionFont, Align::Left, false, kDescriptionText},
}};

// The control of that name in `table`, or nullptr.
constexpr const Control *find(std::span<const Control> table, std::string_view name)
{
    for (const Control &c : table)
        if (c.name == name)
            return &c;
    return nullptr;
}

// The control a Caption, Pane or Mark of the run names, in the main window.
constexpr std::string_view controlName(Caption c)
{
    constexpr std::array<std::string_view, 6> names = {"lbtime", "lbshudu", "lbZql", "Label1", "lblianxi", "Label2"};
    return names[std::size_t(c)];
}
constexpr std::string_view controlName(Pane p) { return p == Pane::Picture1 ? "Picture1" : "Picture2"; }
constexpr std::string_view controlName(Mark m) { return m == Mark::Image1 ? "Image1" : "Image2"; }

constexpr bool namesUnique(std::span<const Control> table)
{
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            if (table[i].name == table[j].name)
                return false;
    return true;
}
static_assert(namesUnique(kMainControls) && namesUnique(kAboutControls));
// Every control the run names is in the main window.
constexpr bool runNamesKnown()
{
    for (Caption c : {Caption::lbtime, Caption::lbshudu, Caption::lbZql, Caption::Label1, Caption::lblianxi,
                      Caption::Label2})
        if (!find(kMainControls, controlName(c)))
            return false;
    return find(kMainControls, controlName(Pane::Picture1)) && find(kMainControls, controlName(Pane::Picture2))
           && find(kMainControls, controlName(Mark::Image1)) && find(kMainControls, controlName(Mark::Image2));
}
static_assert(runNamesKnown());

} // namespace core::layout

#endif
