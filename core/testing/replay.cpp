#include "replay.h"

#include "core/codepage.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string_view>

namespace script {

std::u16string utf16(const std::string &utf8Text) { return core::fromUtf8(utf8Text); }
std::string utf8(const std::u16string &text) { return core::toUtf8(text); }

namespace {

std::string quoted(const std::u16string &text)
{
    std::string out = "\"";
    for (const char c : utf8(text)) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out.push_back(c);
    }
    return out + "\"";
}

char blockSign(std::uint32_t colour)
{
    switch (colour) {
    case core::blockcolour::kNeutral: return '.';
    case core::blockcolour::kRight: return '+';
    case core::blockcolour::kWrong: return 'x';
    default: return '?';
    }
}

std::string iconText(core::MessageIcon icon) { return std::string(core::iconName(icon)); }

const std::map<std::string, int> &keyCodes()
{
    static const std::map<std::string, int> codes = {
        {"F1", core::key::kF1},      {"ENTER", core::key::kReturn}, {"PGDN", core::key::kNext},
        {"BS", core::key::kBack},    {"ESC", core::key::kEscape},   {"LEFT", core::key::kLeft},
        {"RIGHT", core::key::kRight}, {"UP", core::key::kUp},       {"DOWN", core::key::kDown}};
    return codes;
}

// ---- The expectations a script checks against the view and the run ----

struct Observed
{
    const ViewState &v;
    const core::PracticeRun &r;
};

// How an expected word is read: text as written, text with {path NAME} expanded, a word
// whose glyph codes the converter gives, or a state word (compared and shown bare).
enum class Kind { Text, Path, Glyphs, State };

// One word of an expectation: what it is called in a failure, and what is there.
struct Check
{
    const char *subject = nullptr;   // nullptr: no such word
    Kind kind = Kind::Text;
    std::u16string (*actual)(const Observed &) = nullptr;
    const char *verb = "is";
};

struct Expectation
{
    std::string_view name;
    std::array<Check, 2> words;   // the words after the name, in order
};

std::u16string number(long n)
{
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

template <std::u16string ViewState::*field>
std::u16string shown(const Observed &o) { return o.v.*field; }
template <core::Caption c>
std::u16string caption(const Observed &o) { return o.v.caption(c); }
template <std::u16string core::PracticeRun::*text>
std::u16string variable(const Observed &o) { return o.r.*text; }
template <auto value>
std::u16string numeric(const Observed &o) { return number(long(o.r.*value)); }

std::u16string blockSigns(const Observed &o)
{
    std::u16string signs;
    for (const std::uint32_t c : o.v.blocks)
        signs.push_back(char16_t(blockSign(c)));
    return signs;
}
std::u16string marks(const Observed &o)
{
    return o.v.check && o.v.cross ? u"both" : o.v.check ? u"check" : o.v.cross ? u"cross" : u"none";
}
std::u16string hint(const Observed &o) { return o.v.label1Visible ? u"shown" : u"hidden"; }
std::u16string enabled(const Observed &o) { return o.v.inputEnabled ? u"enabled" : u"disabled"; }
std::u16string timer(const Observed &o) { return o.v.timer1 ? u"running" : u"stopped"; }
std::u16string catchUp(const Observed &o) { return o.v.catchUpMs ? number(o.v.catchUpMs) : u"none"; }
std::u16string practiceFile(const Observed &o) { return o.r.isPracticeFileOpen() ? u"open" : u"closed"; }

const Expectation kExpectations[] = {
#define TARNWICK_CAPTION_EXPECTATION(name) {#name, {{{#name, Kind::Text, caption<core::Caption::name>}}}},
    TARNWICK_CAPTIONS(TARNWICK_CAPTION_EXPECTATION)
#undef TARNWICK_CAPTION_EXPECTATION
    {"Picture1", {{{"Picture1", Kind::Glyphs, shown<&ViewState::picture1>}}}},
    {"Picture2", {{{"Picture2", Kind::Glyphs, shown<&ViewState::picture2>}}}},
    {"input", {{{"txtInput", Kind::Text, shown<&ViewState::input>}, {"txtInput", Kind::State, enabled}}}},
    {"hint", {{{"the hint", Kind::State, hint}}}},
    {"blocks", {{{"blocks", Kind::Text, blockSigns, "are"}}}},
    {"marks", {{{"marks", Kind::State, marks, "are"}}}},
    {"timer", {{{"Timer1", Kind::State, timer}}}},
    {"catchup", {{{"catch-up", Kind::State, catchUp}}}},
    {"file", {{{"the practice file", Kind::State, practiceFile}}}},
    {"var Temp", {{{"Temp", Kind::Text, variable<&core::PracticeRun::Temp>}}}},
    {"var Fname", {{{"Fname", Kind::Path, variable<&core::PracticeRun::Fname>}}}},
    {"var oldInput", {{{"oldInput", Kind::Text, variable<&core::PracticeRun::oldInput>}}}},
    {"var Types", {{{"Types", Kind::State, numeric<&core::PracticeRun::Types>}}}},
    {"var ATypes", {{{"ATypes", Kind::State, numeric<&core::PracticeRun::ATypes>}}}},
    {"var RightTypes", {{{"RightTypes", Kind::State, numeric<&core::PracticeRun::RightTypes>}}}},
    {"var Jishu", {{{"Jishu", Kind::State, numeric<&core::PracticeRun::Jishu>}}}},
    {"var nowLianXiCiShu", {{{"nowLianXiCiShu", Kind::State, numeric<&core::PracticeRun::nowLianXiCiShu>}}}},
    {"var bHelp", {{{"bHelp", Kind::State, numeric<&core::PracticeRun::bHelp>}}}},
    {"var bOver2", {{{"bOver2", Kind::State, numeric<&core::PracticeRun::bOver2>}}}},
};

const Expectation *findExpectation(const std::string &name)
{
    for (const Expectation &e : kExpectations)
        if (e.name == name)
            return &e;
    return nullptr;
}

class Replay
{
public:
    Replay(const Script &s, Driver &d) : m_s(s), m_d(d) {}

    std::vector<std::string> run()
    {
        for (const auto &[name, bytes] : m_s.files)
            m_d.writeFile(name, bytes);
        m_d.setClock(kClockBase);
        for (const Line &line : m_s.steps) {
            m_line = &line;
            try {
                step(line);
            } catch (const std::exception &e) {
                fail(std::string("cannot run this step: ") + e.what());
            }
        }
        drainMessages();
        for (const Message &m : m_pending)
            m_failures.push_back(m_s.name + ": end: message box never checked: " + iconText(m.icon) + " "
                                 + quoted(m.text));
        return m_failures;
    }

private:
    void fail(const std::string &what)
    {
        m_failures.push_back(m_s.name + ":" + std::to_string(m_line->number) + ": " + what);
    }

    void need(std::size_t n)
    {
        if (m_line->args.size() != n)
            throw std::runtime_error(m_line->verb + " takes " + std::to_string(n) + " argument(s)");
    }

    void drainMessages()
    {
        for (Message &m : m_d.takeMessages())
            m_pending.push_back(std::move(m));
    }

    std::u16string expandPaths(const std::string &text)
    {
        std::string out;
        std::size_t i = 0;
        while (i < text.size()) {
            const std::size_t open = text.find("{path ", i);
            if (open == std::string::npos) {
                out += text.substr(i);
                break;
            }
            const std::size_t close = text.find('}', open);
            out += text.substr(i, open - i);
            out += utf8(m_d.pathOf(text.substr(open + 6, close - open - 6)));
            i = close + 1;
        }
        return utf16(out);
    }

    void compare(const std::string &what, const std::u16string &actual, const std::u16string &expected)
    {
        if (actual != expected)
            fail(what + " is " + quoted(actual) + ", expected " + quoted(expected));
    }

    void step(const Line &line)
    {
        const auto &a = line.args;
        if (line.verb == "at") {
            need(1);
            m_d.setClock(kClockBase + std::stof(a[0]));
        } else if (line.verb == "start" || line.verb == "cancel") {
            // "start NAME" / "cancel" click 开始练习; a last word "ctrl+o" presses the key instead.
            const bool byKey = !a.empty() && a.back() == "ctrl+o";
            const bool start = line.verb == "start";
            need((start ? 1 : 0) + (byKey ? 1 : 0));
            const std::u16string path = start ? m_d.pathOf(a[0]) : std::u16string();
            if (byKey)
                m_d.pressOpenKey(path);
            else
                m_d.clickStart(path);
        } else if (line.verb == "type") {
            need(1);
            for (const char16_t c : utf16(a[0]))
                m_d.typeChar(c);
        } else if (line.verb == "key") {
            need(1);
            const auto it = keyCodes().find(a[0]);
            if (it == keyCodes().end())
                throw std::runtime_error("unknown key " + a[0]);
            m_d.pressKey(it->second);
        } else if (line.verb == "tick") {
            need(0);
            if (!m_d.state().timer1)
                fail("Timer1 ticks but is stopped");
            else
                m_d.fireTimer1();
        } else if (line.verb == "catchup") {
            need(0);
            if (m_d.state().catchUpMs == 0)
                fail("no catch-up is waiting");
            else
                m_d.fireCatchUp();
        } else if (line.verb == "expect") {
            drainMessages();
            expect(a);
        }
    }

    void expect(const std::vector<std::string> &a)
    {
        if (a.empty())
            throw std::runtime_error("expect what?");
        if (a[0] == "no-message") {
            if (!m_pending.empty())
                fail("a message box is shown: " + iconText(m_pending.front().icon) + " " + quoted(m_pending.front().text));
            return;
        }
        if (a[0] == "message") {
            need(3);
            if (m_pending.empty()) {
                fail("no message box is shown, expected " + a[1] + " " + quoted(expandPaths(a[2])));
                return;
            }
            const Message m = m_pending.front();
            m_pending.erase(m_pending.begin());
            if (iconText(m.icon) != a[1])
                fail("message box icon is " + iconText(m.icon) + ", expected " + a[1]);
            compare("message box text", m.text, expandPaths(a[2]));
            return;
        }
        // A variable is named by two words ("var Types"), anything else by one.
        const bool variable = a[0] == "var" && a.size() > 1;
        const std::string name = variable ? a[0] + " " + a[1] : a[0];
        const Expectation *e = findExpectation(name);
        if (!e)
            throw std::runtime_error(variable ? "unknown variable " + a[1] : "unknown expectation " + name);
        const std::size_t first = variable ? 2 : 1;
        std::size_t words = 0;
        while (words < e->words.size() && e->words[words].subject)
            ++words;
        need(first + words);
        const ViewState v = m_d.state();
        const Observed o{v, m_d.run()};
        for (std::size_t i = 0; i < words; ++i)
            check(e->words[i], e->words[i].actual(o), a[first + i]);
    }

    void check(const Check &c, const std::u16string &actual, const std::string &word)
    {
        std::string subject = c.subject;
        std::u16string expected;
        switch (c.kind) {
        case Kind::Path: expected = expandPaths(word); break;
        case Kind::Glyphs:
            subject += " (glyphs of " + word + ")";
            expected = word.empty() ? std::u16string() : m_d.glyphsOf(utf16(word));
            break;
        case Kind::Text:
        case Kind::State: expected = utf16(word); break;
        }
        if (actual == expected)
            return;
        if (c.kind == Kind::State)
            fail(subject + " " + c.verb + " " + utf8(actual) + ", expected " + word);
        else
            fail(subject + " " + c.verb + " " + quoted(actual) + ", expected " + quoted(expected));
    }

    const Script &m_s;
    Driver &m_d;
    const Line *m_line = nullptr;
    std::vector<Message> m_pending;
    std::vector<std::string> m_failures;
};

} // namespace

std::vector<std::string> replay(const Script &s, Driver &driver) { return Replay(s, driver).run(); }

} // namespace script
