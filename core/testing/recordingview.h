// A View that keeps what a run shows, with fake services (a settable clock, practice
// files in memory or on disk, and a converter given by the caller): the core's own
// Driver for its tests, without any window.
#ifndef TARNWICK_CORE_TESTING_RECORDINGVIEW_H
#define TARNWICK_CORE_TESTING_RECORDINGVIEW_H

#include "core/practicerun.h"
#include "replay.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace script {


class RecordingView : public core::View, public core::Services, public Driver
{
public:
    explicit RecordingView(core::Converter &converter);

    core::PracticeRun practice{*this, *this};

    // core::View
    void setCaption(core::Caption label, const std::u16string &text) override;
    void setLabelVisible(core::Caption label, bool visible) override;
    void setBlockColour(int p, std::uint32_t bgr) override;
    void setMarkVisible(core::Mark mark, bool visible) override;
    void drawScript(core::Pane pane, const std::u16string &glyphs) override;
    void setInputText(const std::u16string &text) override;
    void setInputEnabled(bool enabled) override;
    void focusInput() override {}
    void setTimer1(bool running) override { m_state.timer1 = running; }
    void setCatchUp(int ms) override { m_state.catchUpMs = ms; }
    void showMessage(const std::u16string &text, core::MessageIcon icon) override;
    void requestFile(const core::OpenFileRequest &request) override;

    // core::Services: files are written to memory (writeFile); others are refused.
    float secondsSinceMidnight() override { return m_now; }
    std::unique_ptr<core::ByteSource> openFile(const std::u16string &path, std::u16string &error) override;
    core::Converter &converter() override { return m_converter; }
    std::u16string programFolder() override { return u"/tutor"; }

    // Driver
    std::u16string pathOf(const std::string &name) override;
    void writeFile(const std::string &name, const std::string &bytes) override;
    void setClock(float secondsSinceMidnight) override { m_now = secondsSinceMidnight; }
    void clickStart(const std::u16string &path) override;
    void pressOpenKey(const std::u16string &path) override;
    void typeChar(char16_t c) override;
    void pressKey(int keyCode) override;
    void fireTimer1() override { practice.Timer1_Timer(); }
    void fireCatchUp() override;
    ViewState state() override { return m_state; }
    std::vector<Message> takeMessages() override;
    const core::PracticeRun &run() override { return practice; }
    std::u16string glyphsOf(const std::u16string &word) override;

    // Every View call so far, one line each ("setCaption lbtime 0:00:00"), for tests of
    // the order of calls.
    std::vector<std::string> calls;
    bool recordCalls = true;   // off where only the state matters (the fuzzer)
    std::vector<core::OpenFileRequest> requests;

private:
    core::Converter &m_converter;
    ViewState m_state;
    std::size_t m_caret = 0;   // in the input box's text
    std::vector<Message> m_messages;
    std::map<std::u16string, std::string> m_files;
    std::u16string m_answer;
    float m_now = kClockBase;
};

} // namespace script

#endif
