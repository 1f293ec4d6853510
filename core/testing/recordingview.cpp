#include "recordingview.h"

#include "core/codepage.h"
#include "core/controls.h"
#include "core/texts.h"

namespace script {

namespace layout = core::layout;

RecordingView::RecordingView(core::Converter &converter) : m_converter(converter)
{
    m_state.blocks.fill(core::blockcolour::kNeutral);
    // The captions as the window starts them (the clock's and the speed's have one).
    for (std::size_t c = 0; c < m_state.captions.size(); ++c)
        m_state.captions[c] = layout::control(layout::row(core::Caption(c))).caption;
    practice.Form_Load();
}

void RecordingView::setCaption(core::Caption label, const std::u16string &text)
{
    if (recordCalls)
        calls.push_back(std::string("setCaption ") + std::string(layout::controlName(label)) + " " + utf8(text));
    m_state.caption(label) = text;
}

void RecordingView::setLabelVisible(core::Caption label, bool visible)
{
    if (recordCalls)
        calls.push_back(std::string("setLabelVisible ") + std::string(layout::controlName(label)) + (visible ? " 1" : " 0"));
    if (label == core::Caption::Label1)
        m_state.label1Visible = visible;
}

void RecordingView::setBlockColour(int p, std::uint32_t bgr)
{
    if (recordCalls)
        calls.push_back("setBlockColour " + std::to_string(p) + " " + std::to_string(bgr));
    m_state.blocks.at(std::size_t(p - 1)) = bgr;
}

void RecordingView::setMarkVisible(core::Mark mark, bool visible)
{
    if (recordCalls)
        calls.push_back(std::string("setMarkVisible ") + (mark == core::Mark::Image1 ? "Image1" : "Image2")
                        + (visible ? " 1" : " 0"));
    (mark == core::Mark::Image1 ? m_state.check : m_state.cross) = visible;
}

void RecordingView::drawScript(core::Pane pane, const std::u16string &glyphs)
{
    if (recordCalls)
        calls.push_back(std::string("drawScript ") + (pane == core::Pane::Picture1 ? "Picture1 " : "Picture2 ")
                        + utf8(glyphs));
    (pane == core::Pane::Picture1 ? m_state.picture1 : m_state.picture2) = glyphs;
}

void RecordingView::setInputText(const std::u16string &text)
{
    if (recordCalls)
        calls.push_back("setInputText " + utf8(text));
    m_state.input = text;
    m_caret = text.size();
}

void RecordingView::setInputEnabled(bool enabled)
{
    if (recordCalls)
        calls.push_back(std::string("setInputEnabled ") + (enabled ? "1" : "0"));
    m_state.inputEnabled = enabled;
}

void RecordingView::showMessage(const std::u16string &text, core::MessageIcon icon)
{
    if (recordCalls)
        calls.push_back("showMessage " + utf8(text));
    m_messages.push_back({text, icon});
}

void RecordingView::requestFile(const core::OpenFileRequest &request)
{
    if (recordCalls)
        calls.push_back("requestFile");
    requests.push_back(request);
    // A modal dialog: the answer comes before the call returns.
    practice.fileChosen(m_answer);
}

std::unique_ptr<core::ByteSource> RecordingView::openFile(const std::u16string &path, std::u16string &error)
{
    const auto it = m_files.find(path);
    if (it == m_files.end()) {
        error = core::kFileMissing;
        return nullptr;
    }
    return std::make_unique<core::MemorySource>(it->second);
}

std::u16string RecordingView::pathOf(const std::string &name) { return u"/lessons/" + utf16(name); }

void RecordingView::writeFile(const std::string &name, const std::string &bytes)
{
    m_files[pathOf(name)] = bytes;
}

void RecordingView::clickStart(const std::u16string &path)
{
    m_answer = path;
    practice.ImgStart_Click();
}

void RecordingView::pressOpenKey(const std::u16string &path)
{
    m_answer = path;
    // The window sees the key first; what it leaves goes to the input box, if enabled.
    int code = core::key::kO;
    practice.Form_KeyDown(code, core::shiftmask::kCtrl);
    if (code != 0 && m_state.inputEnabled)
        practice.txtInput_KeyDown(code, core::shiftmask::kCtrl, m_state.input);
}

void RecordingView::typeChar(char16_t c)
{
    // A key press: key down first (a letter's code is its upper-case character), then the
    // box inserts the character at its caret, unless the input box is disabled.
    if (!m_state.inputEnabled)
        return;
    int code = 0xFF;   // a key the run does not know
    if (c >= u'a' && c <= u'z')
        code = int(c - u'a' + u'A');
    else if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ')
        code = int(c);
    else if (c == u'\'')
        code = 0xDE;   // the apostrophe key; its character code is that of Right
    practice.txtInput_KeyDown(code, 0, m_state.input);
    if (code == 0)
        return;
    m_state.input.insert(m_caret++, 1, c);
    practice.txtInput_Change(m_state.input);
}

void RecordingView::pressKey(int keyCode)
{
    if (!m_state.inputEnabled)
        return;
    int code = keyCode;
    practice.txtInput_KeyDown(code, 0, m_state.input);
    // What a one-line box does with a key it was left: Backspace deletes the character
    // before the caret; Left and Up move the caret back, Right and Down on.
    switch (code) {
    case core::key::kBack:
        if (m_caret > 0) {
            m_state.input.erase(--m_caret, 1);
            practice.txtInput_Change(m_state.input);
        }
        break;
    case core::key::kLeft:
    case core::key::kUp:
        m_caret -= m_caret > 0;
        break;
    case core::key::kRight:
    case core::key::kDown:
        m_caret += m_caret < m_state.input.size();
        break;
    default:
        break;
    }
}

void RecordingView::fireCatchUp()
{
    m_state.catchUpMs = 0;
    practice.clockCatchUp();
}

std::vector<Message> RecordingView::takeMessages()
{
    std::vector<Message> out;
    out.swap(m_messages);
    return out;
}

std::u16string RecordingView::glyphsOf(const std::u16string &word)
{
    std::int32_t count = 0;
    return core::convertText(m_converter, word, count).value_or(std::u16string());
}

} // namespace script
