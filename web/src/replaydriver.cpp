// The scripted runs of core/tests/runs, replayed in the browser against the page: a
// script::Driver that works the page's own elements (clicks ImgStart, answers the
// chooser, types into txtInput, closes message boxes) through the page's test hooks
// (web/tests/replay/driver.js), and reads what the page shows back from its elements.
#include "replay.h"
#include "script.h"
#include "webtutor.h"

#include <emscripten.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The icon the page shows by that name (core::iconName), if it is one.
// The caption of the label called `name`, or Caption(-1).
core::Caption caption(std::string_view name)
{
    for (std::size_t c = 0; c < std::size(core::layout::kCaptionRows); ++c)
        if (core::layout::controlName(core::Caption(c)) == name)
            return core::Caption(c);
    return core::Caption(-1);
}

std::optional<core::MessageIcon> iconNamed(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(core::kIconNames); ++i)
        if (core::kIconNames[i] == name)
            return core::MessageIcon(i);
    return std::nullopt;
}

// Text crosses as UTF-16 (pointer, length); text coming back is written by the page into
// a buffer of the module and read from there.
EM_JS(void, js_d_write_file, (const char16_t *p, int n, const char *bytes, int size),
      { Module.driver.writeFile(Module.utf16(p, n), HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, js_d_set_clock, (double seconds), { Module.driver.setClock(seconds); });
EM_JS(void, js_d_click_start, (const char16_t *p, int n), { Module.driver.clickStart(Module.utf16(p, n)); });
EM_JS(void, js_d_open_key, (const char16_t *p, int n), { Module.driver.pressOpenKey(Module.utf16(p, n)); });
EM_JS(void, js_d_type, (int c), { Module.driver.typeChar(String.fromCharCode(c)); });
EM_JS(void, js_d_key, (int code), { Module.driver.pressKey(code); });
EM_JS(void, js_d_timer, (), { Module.driver.fireTimer1(); });
EM_JS(void, js_d_catch_up, (), { Module.driver.fireCatchUp(); });
// The state as lines "name=value" (values UTF-16 text), returned through a buffer.
EM_JS(int, js_d_state, (char16_t *buffer, int capacity), { return Module.driver.state(buffer, capacity); });
EM_JS(int, js_d_messages, (char16_t *buffer, int capacity), { return Module.driver.takeMessages(buffer, capacity); });

std::u16string fromPage(int (*read)(char16_t *, int))
{
    std::u16string buffer(4096, u'\0');
    int n = read(buffer.data(), int(buffer.size()));
    if (n > int(buffer.size())) {
        buffer.assign(std::size_t(n), u'\0');
        n = read(buffer.data(), int(buffer.size()));
    }
    buffer.resize(std::size_t(std::max(n, 0)));
    return buffer;
}

// Records of fields separated by U+001E, fields by U+001F.
std::vector<std::vector<std::u16string>> records(const std::u16string &text)
{
    std::vector<std::vector<std::u16string>> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(u'\x1e', start);
        if (end == std::u16string::npos)
            end = text.size();
        std::vector<std::u16string> fields;
        std::size_t f = start;
        for (;;) {
            const std::size_t g = text.find(u'\x1f', f);
            if (g == std::u16string::npos || g >= end) {
                fields.push_back(text.substr(f, end - f));
                break;
            }
            fields.push_back(text.substr(f, g - f));
            f = g + 1;
        }
        out.push_back(std::move(fields));
        start = end + 1;
    }
    return out;
}

class PageDriver : public script::Driver
{
public:
    std::u16string pathOf(const std::string &name) override { return script::utf16(name); }
    void writeFile(const std::string &name, const std::string &bytes) override
    {
        const std::u16string path = pathOf(name);
        js_d_write_file(path.data(), int(path.size()), bytes.data(), int(bytes.size()));
    }
    void setClock(float seconds) override { js_d_set_clock(seconds); }
    void clickStart(const std::u16string &path) override { js_d_click_start(path.data(), int(path.size())); }
    void pressOpenKey(const std::u16string &path) override { js_d_open_key(path.data(), int(path.size())); }
    void typeChar(char16_t c) override { js_d_type(int(c)); }
    void pressKey(int keyCode) override { js_d_key(keyCode); }
    void fireTimer1() override { js_d_timer(); }
    void fireCatchUp() override { js_d_catch_up(); }

    script::ViewState state() override
    {
        script::ViewState v;
        for (const auto &r : records(fromPage(js_d_state))) {
            if (r.size() != 2)
                continue;
            const std::string key = script::utf8(r[0]);
            const std::u16string &value = r[1];
            const bool on = value == u"1";
            if (const auto c = caption(key); c != core::Caption(-1)) v.caption(c) = value;
            else if (key == "label1Visible") v.label1Visible = on;
            else if (key == "check") v.check = on;
            else if (key == "cross") v.cross = on;
            else if (key == "picture1") v.picture1 = value;
            else if (key == "picture2") v.picture2 = value;
            else if (key == "input") v.input = value;
            else if (key == "inputEnabled") v.inputEnabled = on;
            else if (key == "timer1") v.timer1 = on;
            else if (key == "catchUpMs") v.catchUpMs = std::stoi(script::utf8(value));
            else if (key.rfind("lb", 0) == 0 && key.size() <= 4)
                v.blocks.at(std::size_t(std::stoi(key.substr(2)) - 1)) = std::uint32_t(std::stoul(script::utf8(value)));
        }
        return v;
    }

    std::vector<script::Message> takeMessages() override
    {
        std::vector<script::Message> out;
        for (const auto &r : records(fromPage(js_d_messages))) {
            if (r.size() != 2)
                continue;
            const auto icon = iconNamed(script::utf8(r[0]));
            if (!icon)
                throw std::runtime_error("a message box with an icon the module never names: " + script::utf8(r[0]));
            out.push_back({r[1], *icon});
        }
        return out;
    }

    const core::PracticeRun &run() override { return web::tutor().practice; }

    std::u16string glyphsOf(const std::u16string &word) override
    {
        std::int32_t count = 0;
        return core::convertText(web::tutor().converter(), word, count).value_or(std::u16string());
    }
};

} // namespace

extern "C" {

// Replays one script (its name and UTF-8 text) against the page; returns its failures,
// one a line, empty when it went as written.
EMSCRIPTEN_KEEPALIVE const char *tw_replay(const char *name, const char *text)
{
    static std::string result;
    result.clear();
    try {
        PageDriver driver;
        for (const std::string &failure : script::replay(script::parse(name, text), driver))
            result += failure + "\n";
    } catch (const std::exception &e) {
        result = std::string(name) + ": " + e.what() + "\n";
    }
    return result.c_str();
}

} // extern "C"
