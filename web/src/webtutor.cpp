#include "webtutor.h"

#include "brontel.h"
#include "core/texts.h"

#include <emscripten.h>

#include <cstdlib>

// The page's view object is Module.view (web/page/view.js); text crosses as UTF-16 code
// units, a pointer and a length.
EM_JS(void, js_caption, (int label, const char16_t *p, int n),
      { Module.view.setCaption(label, Module.utf16(p, n)); });
EM_JS(void, js_label_visible, (int label, int visible), { Module.view.setLabelVisible(label, !!visible); });
EM_JS(void, js_block, (int p, unsigned bgr), { Module.view.setBlockColour(p, bgr >>> 0); });
EM_JS(void, js_mark, (int mark, int visible), { Module.view.setMarkVisible(mark, !!visible); });
EM_JS(void, js_draw, (int pane, const char16_t *p, int n), { Module.view.drawScript(pane, Module.utf16(p, n)); });
EM_JS(void, js_input_text, (const char16_t *p, int n), { Module.view.setInputText(Module.utf16(p, n)); });
EM_JS(void, js_input_enabled, (int enabled), { Module.view.setInputEnabled(!!enabled); });
EM_JS(void, js_focus, (), { Module.view.focusInput(); });
EM_JS(void, js_timer1, (int running), { Module.view.setTimer1(!!running); });
EM_JS(void, js_catch_up, (int ms), { Module.view.setCatchUp(ms); });
EM_JS(void, js_message, (const char16_t *p, int n, int icon), { Module.view.showMessage(Module.utf16(p, n), icon); });
EM_JS(void, js_request_file, (), { Module.view.requestFile(); });
EM_JS(double, js_clock, (), { return Module.view.secondsSinceMidnight(); });

namespace web {

namespace {

int length(const std::u16string &text) { return int(text.size()); }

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
    js_caption(int(label), text.data(), length(text));
}

void WebTutor::setLabelVisible(core::Caption label, bool visible) { js_label_visible(int(label), visible); }

void WebTutor::setBlockColour(int p, std::uint32_t bgr) { js_block(p, bgr); }

void WebTutor::setMarkVisible(core::Mark mark, bool visible) { js_mark(int(mark), visible); }

void WebTutor::drawScript(core::Pane pane, const std::u16string &glyphs)
{
    js_draw(int(pane), glyphs.data(), length(glyphs));
}

void WebTutor::setInputText(const std::u16string &text) { js_input_text(text.data(), length(text)); }

void WebTutor::setInputEnabled(bool enabled) { js_input_enabled(enabled); }

void WebTutor::focusInput() { js_focus(); }

void WebTutor::setTimer1(bool running) { js_timer1(running); }

void WebTutor::setCatchUp(int ms) { js_catch_up(ms); }

void WebTutor::showMessage(const std::u16string &text, core::MessageIcon icon)
{
    js_message(text.data(), length(text), int(icon));
}

void WebTutor::requestFile(const core::OpenFileRequest &) { js_request_file(); }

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
