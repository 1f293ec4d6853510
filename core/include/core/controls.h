// The two windows' controls as tables, in the order each window creates them: what every
// edition's window is made of. An edition walks a table and makes each control with its
// own toolkit; it keeps nothing of a control's place, font, caption or state of its own.
#ifndef TARNWICK_CORE_CONTROLS_H
#define TARNWICK_CORE_CONTROLS_H

#include "core/layout.h"
#include "core/texts.h"
#include "core/view.h"

#include <array>
#include <cstddef>
#include <iterator>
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
    std::u16string_view caption = {};  // a picture's: the words it shows (the page's alt text)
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

// Form1's controls, one row each, in the order of kMainControls: Row::X is the index of
// the row named X. An edition keeps its controls in an array indexed by Row.
#define TARNWICK_MAIN_ROWS(X)                                                                                   \
    X(Picture2) X(txtInput) X(Picture1) X(lb12) X(lb11) X(lb10) X(lb1) X(lb2) X(lb3) X(lb4) X(lb5) X(lb6) X(lb7) \
        X(lb8) X(lb9) X(Label2) X(Image1) X(Image2) X(ImgAbout) X(ImgStart) X(lbtime) X(lbshudu) X(lbZql)        \
            X(lblianxi) X(Label1)
// frmAbout's controls, in the order of kAboutControls.
#define TARNWICK_ABOUT_ROWS(X) X(cmdOK) X(Label2) X(Label1) X(Image1) X(lblDescription)

enum class Row : std::size_t { TARNWICK_MAIN_ROWS(TARNWICK_ENUMERATOR) };
enum class AboutRow : std::size_t { TARNWICK_ABOUT_ROWS(TARNWICK_ENUMERATOR) };

#define TARNWICK_ROW_NAME(name) #name,
inline constexpr std::string_view kRowNames[] = {TARNWICK_MAIN_ROWS(TARNWICK_ROW_NAME)};
inline constexpr std::string_view kAboutRowNames[] = {TARNWICK_ABOUT_ROWS(TARNWICK_ROW_NAME)};
#undef TARNWICK_ROW_NAME

constexpr std::size_t index(Row r) { return std::size_t(r); }
constexpr std::size_t index(AboutRow r) { return std::size_t(r); }
constexpr std::string_view name(Row r) { return kRowNames[index(r)]; }
constexpr std::string_view name(AboutRow r) { return kAboutRowNames[index(r)]; }

// The letter block of step p (1..12) of the column, as the run numbers it.
inline constexpr std::array<Row, 12> kBlockRows = {Row::lb1, Row::lb2, Row::lb3, Row::lb4,  Row::lb5,  Row::lb6,
                                                   Row::lb7, Row::lb8, Row::lb9, Row::lb10, Row::lb11, Row::lb12};
constexpr bool isBlock(int p) { return p >= 1 && p <= int(kBlockRows.size()); }
constexpr Row blockRow(int p) { return kBlockRows[std::size_t(p - 1)]; }
constexpr std::string_view blockName(int p) { return isBlock(p) ? name(blockRow(p)) : std::string_view(); }

constexpr Control block(int p)
{
    return {blockName(p), Kind::Block, blockRect(p), &kBlockFont, Align::Left, true, kBlockCaption, true, true,
            blockcolour::kNeutral};
}

// Form1, the main window. Its glyph panes and input box are windowed controls: they lie
// above every label and picture, whatever their place in this order.
inline constexpr auto kMainControls = std::to_array<Control>({
    {"Picture2", Kind::GlyphPane, Picture2, &kPaneFont},
    {"txtInput", Kind::TextBox, txtInput, &kInputFont, Align::Left, false, {}, true, false},
    {"Picture1", Kind::GlyphPane, Picture1, &kPaneFont},
    block(12), block(11), block(10),
    block(1), block(2), block(3), block(4), block(5), block(6), block(7), block(8), block(9),
    {"Label2", Kind::Label, Label2, &kWindowFont, Align::Left, false, {}, false},
    {.name = "Image1", .kind = Kind::Image, .rect = Image1, .caption = u"✓", .visible = false, .picture = Picture::Check},
    {.name = "Image2", .kind = Kind::Image, .rect = Image2, .caption = u"✗", .visible = false, .picture = Picture::Cross},
    {.name = "ImgAbout", .kind = Kind::Button, .rect = ImgAbout, .caption = u"关 于", .picture = Picture::ButtonAbout},
    {.name = "ImgStart", .kind = Kind::Button, .rect = ImgStart, .caption = u"开始练习", .picture = Picture::ButtonStart},
    {"lbtime", Kind::Label, lbtime, &kStatusFont, Align::Right, true, kClockStartCaption},
    {"lbshudu", Kind::Label, lbshudu, &kStatusFont, Align::Right, false, kSpeedStartCaption},
    {"lbZql", Kind::Label, lbZql, &kStatusFont, Align::Right},
    {"lblianxi", Kind::Label, lblianxi, &kInputFont},
    {"Label1", Kind::Label, Label1, &kHintFont, Align::Left, false, {}, false},
});

// frmAbout. Its controls' names are the window's own (Label1 here is the usage help).
inline constexpr auto kAboutControls = std::to_array<Control>({
    {"cmdOK", Kind::PushButton, cmdOK, nullptr, Align::Left, false, kOkCaption},
    {"Label2", Kind::Label, aboutLabel2, nullptr, Align::Left, false, kContactText},
    {"Label1", Kind::Label, aboutLabel1, nullptr, Align::Left, false, kHelpText},
    {.name = "Image1", .kind = Kind::Image, .rect = aboutImage1, .picture = Picture::Title, .border = true},
    {"lblDescription", Kind::Label, lblDescription, &kDescriptionFont, Align::Left, false, kDescriptionText},
});

// The row of a window's table.
constexpr const Control &control(Row r) { return kMainControls[index(r)]; }
constexpr const Control &control(AboutRow r) { return kAboutControls[index(r)]; }

// Each table follows its rows: the row named X is at Row::X.
template <std::size_t N, std::size_t M>
constexpr bool followsRows(const std::array<Control, N> &table, const std::string_view (&names)[M])
{
    if (N != M)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].name != names[i])
            return false;
    return true;
}
static_assert(followsRows(kMainControls, kRowNames) && followsRows(kAboutControls, kAboutRowNames));

// The row of each control the run names: the row of the same name (a name without a row
// does not compile).
#define TARNWICK_ROW(name) Row::name,
inline constexpr Row kCaptionRows[] = {TARNWICK_CAPTIONS(TARNWICK_ROW)};
inline constexpr Row kPaneRows[] = {TARNWICK_PANES(TARNWICK_ROW)};
inline constexpr Row kMarkRows[] = {TARNWICK_MARKS(TARNWICK_ROW)};
#undef TARNWICK_ROW
constexpr Row row(Caption c) { return kCaptionRows[std::size_t(c)]; }
constexpr Row row(Pane p) { return kPaneRows[std::size_t(p)]; }
constexpr Row row(Mark m) { return kMarkRows[std::size_t(m)]; }
constexpr std::string_view controlName(Caption c) { return name(row(c)); }
constexpr std::string_view controlName(Pane p) { return name(row(p)); }
constexpr std::string_view controlName(Mark m) { return name(row(m)); }

// The other way: the Caption, Pane or Mark that a row is to the run, if any (E(-1): none).
template <typename E, std::size_t N>
constexpr E runName(Row r, const Row (&rows)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i] == r)
            return E(i);
    return E(-1);
}
constexpr Caption captionOf(Row r) { return runName<Caption>(r, kCaptionRows); }
constexpr Pane paneOf(Row r) { return runName<Pane>(r, kPaneRows); }
constexpr Mark markOf(Row r) { return runName<Mark>(r, kMarkRows); }

// Both ways at once: every label of the main window is a Caption of the run, every glyph
// pane a Pane, every picture that is no button a Mark, every block a step of the column,
// and nothing else is; each maps back to the row it came from.
constexpr bool runNamesMatchRows()
{
    for (std::size_t i = 0; i < kMainControls.size(); ++i) {
        const Row r = Row(i);
        const Kind kind = kMainControls[i].kind;
        const bool caption = captionOf(r) != Caption(-1), pane = paneOf(r) != Pane(-1), mark = markOf(r) != Mark(-1);
        if (caption != (kind == Kind::Label) || pane != (kind == Kind::GlyphPane) || mark != (kind == Kind::Image))
            return false;
        if ((caption && row(captionOf(r)) != r) || (pane && row(paneOf(r)) != r) || (mark && row(markOf(r)) != r))
            return false;
        bool block = false;
        for (int p = 1; p <= int(kBlockRows.size()); ++p)
            block = block || blockRow(p) == r;
        if (block != (kind == Kind::Block))
            return false;
    }
    for (std::size_t c = 0; c < std::size(kCaptionRows); ++c)
        if (captionOf(kCaptionRows[c]) != Caption(c))
            return false;
    for (std::size_t p = 0; p < std::size(kPaneRows); ++p)
        if (paneOf(kPaneRows[p]) != Pane(p))
            return false;
    for (std::size_t m = 0; m < std::size(kMarkRows); ++m)
        if (markOf(kMarkRows[m]) != Mark(m))
            return false;
    return true;
}
static_assert(runNamesMatchRows());

} // namespace core::layout

#endif
