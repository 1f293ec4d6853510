// The module's entry points for the page: the window's events go to the practice run,
// and the layout and texts every edition shares come from the core.
#include "webtutor.h"

#include "core/codepage.h"
#include "core/controls.h"
#include "core/texts.h"

#include <emscripten.h>

#include <string>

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
    // Points to CSS pixels at 96 dots per inch.
    return "{\"face\":" + jsonString(f.face) + ",\"px\":" + std::to_string(f.points * 96 / 72) + "}";
}

std::string describeLayout()
{
    std::string j = "{\"main\":" + rect(layout::kMainClient) + ",\"caption\":" + jsonString(core::kProgramTitle);
    j += ",\"controls\":{";
    bool first = true;
    for (const layout::Control &c : layout::kMainControls) {
        if (c.kind == layout::Kind::Block)
            continue;
        j += (first ? "\"" : ",\"") + std::string(c.name) + "\":" + rect(c.rect);
        first = false;
    }
    j += "},\"blocks\":{\"left\":" + std::to_string(layout::pixels(layout::kBlockLeft))
         + ",\"width\":" + std::to_string(layout::pixels(layout::kBlockWidth))
         + ",\"pitch\":" + std::to_string(layout::pixels(layout::kBlockPitch)) + ",\"tops\":[";
    for (std::size_t i = 0; i < layout::kBlockTops.size(); ++i)
        j += (i ? "," : "") + std::to_string(layout::pixels(layout::kBlockTops[i]));
    j += "],\"caption\":" + jsonString(layout::kBlockCaption) + "}";
    j += ",\"fonts\":{\"window\":" + font(layout::kWindowFont) + ",\"pane\":" + font(layout::kPaneFont)
         + ",\"input\":" + font(layout::kInputFont) + ",\"status\":" + font(layout::kStatusFont)
         + ",\"block\":" + font(layout::kBlockFont) + ",\"hint\":" + font(layout::kHintFont)
         + ",\"description\":" + font(layout::kDescriptionFont) + ",\"dialog\":" + font(layout::kDialogFont) + "}";
    j += ",\"script\":[" + std::to_string(layout::kScriptX) + "," + std::to_string(layout::kScriptY) + "]";
    j += ",\"clockStart\":" + jsonString(core::kClockStartCaption)
         + ",\"speedStart\":" + jsonString(core::kSpeedStartCaption);
    j += ",\"about\":{\"caption\":" + jsonString(layout::kAboutCaption) + ",\"client\":" + rect(layout::kAboutClient)
         + ",\"cmdOK\":" + rect(layout::cmdOK) + ",\"Label2\":" + rect(layout::aboutLabel2)
         + ",\"Label1\":" + rect(layout::aboutLabel1) + ",\"Image1\":" + rect(layout::aboutImage1)
         + ",\"lblDescription\":" + rect(layout::lblDescription) + ",\"ok\":" + jsonString(layout::kOkCaption)
         + ",\"help\":" + jsonString(layout::kHelpText) + ",\"description\":" + jsonString(layout::kDescriptionText)
         + ",\"contact\":" + jsonString(layout::kContactText) + "}";
    j += ",\"title\":" + jsonString(core::kProgramTitle) + "}";
    return j;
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
