#include "webtutor.h"

#include "brontel.h"
#include "core/controls.h"
#include "core/filefilter.h"
#include "core/texts.h"

#include <emscripten.h>

#include <cstdlib>
#include <vector>

// The page's view object is Module.view (web/page/view.js). A control crosses by its name
// in the core's table (UTF-8: pointer, length), text as UTF-16 code units (pointer, length).
EM_JS(void, js_caption, (const char *c, int cn, const char16_t *p, int n),
      { Module.view.setCaption(UTF8ToString(c, cn), Module.utf16(p, n)); });
EM_JS(void, js_label_visible, (const char *c, int cn, int visible),
      { Module.view.setLabelVisible(UTF8ToString(c, cn), !!visible); });
EM_JS(void, js_block, (const char *c, int cn, unsigned bgr), { Module.view.setBlockColour(UTF8ToString(c, cn), bgr >>> 0); });
EM_JS(void, js_mark, (const char *c, int cn, int visible), { Module.view.setMarkVisible(UTF8ToString(c, cn), !!visible); });
EM_JS(void, js_draw, (const char *c, int cn, const char16_t *p, int n),
      { Module.view.drawScript(UTF8ToString(c, cn), Module.utf16(p, n)); });
EM_JS(void, js_input_text, (const char16_t *p, int n), { Module.view.setInputText(Module.utf16(p, n)); });
EM_JS(void, js_input_enabled, (int enabled), { Module.view.setInputEnabled(!!enabled); });
EM_JS(void, js_focus, (), { Module.view.focusInput(); });
EM_JS(void, js_timer1, (int running), { Module.view.setTimer1(!!running); });
EM_JS(void, js_catch_up, (int ms), { Module.view.setCatchUp(ms); });
EM_JS(void, js_message, (const char16_t *p, int n, const char *icon, int iconLength),
      { Module.view.showMessage(Module.utf16(p, n), UTF8ToString(icon, iconLength)); });
EM_JS(void, js_request_file,
      (const char16_t *folder, int fn, const char16_t *description, int dn, const char16_t *pattern, int pn), {
          Module.view.requestFile({
              folder : Module.utf16(folder, fn),
              filter : {description : Module.utf16(description, dn), pattern : Module.utf16(pattern, pn)}
          });
      });
EM_JS(double, js_clock, (), { return Module.view.secondsSinceMidnight(); });

namespace web {

namespace {

namespace layout = core::layout;

int length(const std::u16string &text) { return int(text.size()); }
int length(std::u16string_view text) { return int(text.size()); }
int length(std::string_view name) { return int(name.size()); }

} // namespace

const char *LinkedConverter::fQuorrin(const char *text, std::int32_t *wordCount)
{
    return ::fQuorrin(text, wordCount);
}

WebTutor::WebTutor() { practice.Form_Load(); }

WebTutor::Bytes::~Bytes() { std::free(data); }

void WebTutor::putFile(const std::u16string &path, char *bytes, std::size_t size)
{
    m_files[path] = File{std::make_shared<const Bytes>(bytes, size), {}};
}

void WebTutor::refuseFile(const std::u16string &path, const std::u16string &reason)
{
    m_files[path] = File{nullptr, reason};
}

void WebTutor::forgetFile(const std::u16string &path) { m_files.erase(path); }

void WebTutor::setCaption(core::Caption label, const std::u16string &text)
{
    const std::string_view name = layout::controlName(label);
    js_caption(name.data(), length(name), text.data(), length(text));
}

void WebTutor::setLabelVisible(core::Caption label, bool visible)
{
    const std::string_view name = layout::controlName(label);
    js_label_visible(name.data(), length(name), visible);
}

void WebTutor::setBlockColour(int p, std::uint32_t bgr)
{
    const std::string_view name = layout::blockName(p);
    js_block(name.data(), length(name), bgr);
}

void WebTutor::setMarkVisible(core::Mark mark, bool visible)
{
    const std::string_view name = layout::controlName(mark);
    js_mark(name.data(), length(name), visible);
}

void WebTutor::drawScript(core::Pane pane, const std::u16string &glyphs)
{
    const std::string_view name = layout::controlName(pane);
    js_draw(name.data(), length(name), glyphs.data(), length(glyphs));
}

void WebTutor::setInputText(const std::u16string &text) { js_input_text(text.data(), length(text)); }

void WebTutor::setInputEnabled(bool enabled) { js_input_enabled(enabled); }

void WebTutor::focusInput() { js_focus(); }

void WebTutor::setTimer1(bool running) { js_timer1(running); }

void WebTutor::setCatchUp(int ms) { js_catch_up(ms); }

void WebTutor::showMessage(const std::u16string &text, core::MessageIcon icon)
{
    const std::string_view name = core::iconName(icon);
    js_message(text.data(), length(text), name.data(), length(name));
}

void WebTutor::requestFile(const core::OpenFileRequest &request)
{
    // The page's chooser offers the first of the filter's pairs (the run asks for one).
    const std::vector<core::FileFilter> filters = core::fileFilters(request.filter);
    const core::FileFilter first = filters.empty() ? core::FileFilter{} : filters.front();
    js_request_file(request.initialFolder.data(), length(request.initialFolder), first.description.data(),
                    length(first.description), first.pattern.data(), length(first.pattern));
}

float WebTutor::secondsSinceMidnight() { return float(js_clock()); }

std::unique_ptr<core::ByteSource> WebTutor::openFile(const std::u16string &path, std::u16string &error)
{
    const auto it = m_files.find(path);
    if (it == m_files.end()) {
        error = core::kFileMissing;
        return nullptr;
    }
    if (!it->second.bytes) {
        error = it->second.refusal;
        return nullptr;
    }
    // The run reads the bytes where the page put them, without a copy.
    const std::shared_ptr<const Bytes> &bytes = it->second.bytes;
    return std::make_unique<core::MemorySource>(bytes, bytes->data, bytes->size);
}

WebTutor &tutor()
{
    static WebTutor t;
    return t;
}

} // namespace web
