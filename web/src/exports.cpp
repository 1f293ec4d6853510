// The module's entry points for the page: the window's events go to the practice run,
// and the layout and texts every edition shares come from the core.
#include "webtutor.h"

#include "core/codepage.h"
#include "core/controls.h"
#include "core/logfont.h"
#include "core/practicerun.h"
#include "core/texts.h"

#include <emscripten.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

namespace layout = core::layout;

std::u16string text(const char16_t *p, int n) { return std::u16string(p, std::size_t(n)); }

std::string jsonString(std::u16string_view s)
{
    std::string out = "\"";
    for (const char c : core::toUtf8(s)) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '\n')
            out += "\\n";
        else
            out.push_back(c);
    }
    return out + "\"";
}

std::string rect(const layout::Rect &r)
{
    return "[" + std::to_string(layout::pixels(r.left)) + "," + std::to_string(layout::pixels(r.top)) + ","
           + std::to_string(layout::pixels(r.width)) + "," + std::to_string(layout::pixels(r.height)) + "]";
}

std::string font(const layout::Font &f)
{
    // The em height in CSS pixels, 96 to the inch.
    return "{\"face\":" + jsonString(f.face) + ",\"px\":" + std::to_string(core::emPixels(f, 96)) + "}";
}

std::string_view kindName(layout::Kind k)
{
    using layout::Kind;
    switch (k) {
    case Kind::GlyphPane: return "GlyphPane";
    case Kind::TextBox: return "TextBox";
    case Kind::Label: return "Label";
    case Kind::Block: return "Block";
    case Kind::Image: return "Image";
    case Kind::Button: return "Button";
    case Kind::PushButton: return "PushButton";
    }
    return "";
}

std::string flag(bool on) { return on ? "true" : "false"; }

// One row of a window's table; a control without a font of its own has none here (it
// takes the window's).
std::string control(const layout::Control &c)
{
    std::string j = "{\"name\":\"" + std::string(c.name) + "\",\"kind\":\"" + std::string(kindName(c.kind))
                    + "\",\"rect\":" + rect(c.rect);
    if (c.font)
        j += ",\"font\":" + font(*c.font);
    j += ",\"align\":\"" + std::string(c.align == layout::Align::Right ? "right" : "left") + "\"";
    j += ",\"autoSize\":" + flag(c.autoSize) + ",\"caption\":" + jsonString(c.caption)
         + ",\"visible\":" + flag(c.visible) + ",\"enabled\":" + flag(c.enabled)
         + ",\"fore\":" + std::to_string(c.fore) + ",\"picture\":\"" + std::string(layout::pictureFile(c.picture))
         + "\",\"border\":" + flag(c.border) + "}";
    return j;
}

std::string window(std::u16string_view caption, const layout::Rect &client, const layout::Font &windowFont,
                   std::span<const layout::Control> controls)
{
    std::string j = "{\"caption\":" + jsonString(caption) + ",\"client\":" + rect(client)
                    + ",\"font\":" + font(windowFont) + ",\"controls\":[";
    for (std::size_t i = 0; i < controls.size(); ++i)
        j += (i ? "," : "") + control(controls[i]);
    return j + "]}";
}

// The run's key codes by the names a page's key events give the keys.
std::string keys()
{
    namespace key = core::key;
    constexpr std::pair<std::string_view, int> named[] = {
        {"Backspace", key::kBack}, {"Enter", key::kReturn}, {"Escape", key::kEscape},
        {"PageDown", key::kNext},  {"ArrowLeft", key::kLeft}, {"ArrowUp", key::kUp},
        {"ArrowRight", key::kRight}, {"ArrowDown", key::kDown}, {"F1", key::kF1}};
    std::string j = "{";
    for (const auto &[name, code] : named)
        j += (j.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":" + std::to_string(code);
    return j + "}";
}

// What the page hands the run with a key: the shift bits, and the key code of a typed
// character that has none of its own in a key event.
std::string shiftBits()
{
    namespace mask = core::shiftmask;
    return "{\"shift\":" + std::to_string(mask::kShift) + ",\"ctrl\":" + std::to_string(mask::kCtrl)
           + ",\"alt\":" + std::to_string(mask::kAlt) + "}";
}

std::string charKeys()
{
    return "{\"apostrophe\":" + std::to_string(core::key::kApostrophe) + ",\"none\":" + std::to_string(core::key::kNoKey)
           + "}";
}

// Both windows' tables, the fixed texts (with the usage help for touch screens), the pen
// position and the turn of the script in a glyph pane, the input box's length limit,
// Timer1's interval, the run's keys and shift bits, and the lessons' folder.
std::string describeLayout()
{
    return "{\"title\":" + jsonString(core::kProgramTitle)
           + ",\"main\":" + window(core::kProgramTitle, layout::kMainClient, layout::kWindowFont, layout::kMainControls)
           + ",\"about\":"
           + window(layout::kAboutCaption, layout::kAboutClient, layout::kDialogFont, layout::kAboutControls)
           + ",\"touchHelp\":" + jsonString(layout::kTouchHelpText)
           + ",\"script\":[" + std::to_string(layout::kScriptX) + "," + std::to_string(layout::kScriptY) + "]"
           + ",\"turn\":" + std::to_string(layout::kScriptTurnDegrees)
           + ",\"inputMaxLength\":" + std::to_string(layout::kInputMaxLength)
           + ",\"timer1Ms\":" + std::to_string(core::kTimer1IntervalMs) + ",\"keys\":" + keys()
           + ",\"shift\":" + shiftBits() + ",\"charKeys\":" + charKeys()
           + ",\"lessons\":" + jsonString(core::kLessonsFolder) + "}";
}

} // namespace

extern "C" {

// The layout and fixed texts as JSON (UTF-8, NUL-terminated).
EMSCRIPTEN_KEEPALIVE const char *tw_layout()
{
    static const std::string json = describeLayout();
    return json.c_str();
}

// `bytes` is the page's malloc, taken over by the module.
EMSCRIPTEN_KEEPALIVE void tw_put_file(const char16_t *path, int pathLength, char *bytes, int size)
{
    web::tutor().putFile(text(path, pathLength), bytes, std::size_t(size));
}

EMSCRIPTEN_KEEPALIVE void tw_refuse_file(const char16_t *path, int pathLength, const char16_t *reason, int reasonLength)
{
    web::tutor().refuseFile(text(path, pathLength), text(reason, reasonLength));
}

EMSCRIPTEN_KEEPALIVE void tw_forget_file(const char16_t *path, int pathLength)
{
    web::tutor().forgetFile(text(path, pathLength));
}

// 1 when the run takes a file of this name (it ends in .txt), 0 when it refuses it by name.
EMSCRIPTEN_KEEPALIVE int tw_practice_name(const char16_t *path, int pathLength)
{
    return core::hasPracticeExtension(text(path, pathLength)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tw_start() { web::tutor().practice.ImgStart_Click(); }

// 1 for the key that does what a click on 开始练习 does (Ctrl+O).
EMSCRIPTEN_KEEPALIVE int tw_is_start_key(int keyCode, int shift)
{
    return core::PracticeRun::isStartKey(keyCode, shift) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tw_file_chosen(const char16_t *path, int n) { web::tutor().practice.fileChosen(text(path, n)); }

EMSCRIPTEN_KEEPALIVE void tw_change(const char16_t *p, int n) { web::tutor().practice.txtInput_Change(text(p, n)); }

// The key code the box is left with: 0 when the run swallowed the key.
EMSCRIPTEN_KEEPALIVE int tw_key_down(int keyCode, int shift, const char16_t *p, int n)
{
    web::tutor().practice.txtInput_KeyDown(keyCode, shift, text(p, n));
    return keyCode;
}

EMSCRIPTEN_KEEPALIVE void tw_timer() { web::tutor().practice.Timer1_Timer(); }

EMSCRIPTEN_KEEPALIVE void tw_catch_up() { web::tutor().practice.clockCatchUp(); }

} // extern "C"
