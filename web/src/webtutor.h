// The web page's side of a practice run: a core::View whose calls land on the page's
// elements (through the page's JavaScript view object), and the page's Services: the
// time of day from the page, practice files whose bytes the page handed over, and the
// converter linked into the same module.
#pragma once

#include "core/practicerun.h"
#include "core/texts.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace web {

class LinkedConverter : public core::Converter
{
public:
    const char *fQuorrin(const char *text, std::int32_t *wordCount) override;
    std::u16string takeFailure() override { return {}; }
};

class WebTutor : public core::View, public core::Services
{
public:
    WebTutor();

    core::PracticeRun practice{*this, *this};

    // Files the page has read (a lesson fetched, a file picked or dropped), by the path
    // the page answers the Open File request with. The bytes are the page's allocation
    // (malloc), taken over: the run reads the same bytes, which are freed when neither
    // this list nor a run holds them any more.
    void putFile(const std::u16string &path, char *bytes, std::size_t size);
    // A file the page could not read, or refused unread (too large): opening it fails
    // with `reason`.
    void refuseFile(const std::u16string &path, const std::u16string &reason);
    // The page no longer offers the file (a run reading it keeps its bytes).
    void forgetFile(const std::u16string &path);

    // core::View: each call is one call of the page's view object.
    void setCaption(core::Caption label, const std::u16string &text) override;
    void setLabelVisible(core::Caption label, bool visible) override;
    void setBlockColour(int p, std::uint32_t bgr) override;
    void setMarkVisible(core::Mark mark, bool visible) override;
    void drawScript(core::Pane pane, const std::u16string &glyphs) override;
    void setInputText(const std::u16string &text) override;
    void setInputEnabled(bool enabled) override;
    void focusInput() override;
    void setTimer1(bool running) override;
    void setCatchUp(int ms) override;
    void showMessage(const std::u16string &text, core::MessageIcon icon) override;
    void requestFile(const core::OpenFileRequest &request) override;

    // core::Services
    float secondsSinceMidnight() override;
    std::unique_ptr<core::ByteSource> openFile(const std::u16string &path, std::u16string &error) override;
    core::Converter &converter() override { return m_converter; }
    // The lessons' folder beside the page.
    std::u16string programFolder() override { return core::kLessonsFolder; }

    // A file's bytes, malloc'ed by the page; freed with the last holder.
    struct Bytes
    {
        Bytes(char *d, std::size_t n) : data(d), size(n) {}
        Bytes(const Bytes &) = delete;
        Bytes &operator=(const Bytes &) = delete;
        ~Bytes();

        char *data;
        std::size_t size;
    };

private:
    struct File
    {
        std::shared_ptr<const Bytes> bytes;   // null: refused
        std::u16string refusal;
    };

    LinkedConverter m_converter;
    std::map<std::u16string, File> m_files;
};


// The one tutor of the page.
WebTutor &tutor();

} // namespace web
