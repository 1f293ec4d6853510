#include "replay.h"

#include "core/codepage.h"

#include <map>
#include <stdexcept>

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

std::string iconName(core::MessageIcon icon)
{
    switch (icon) {
    case core::MessageIcon::None: return "none";
    case core::MessageIcon::Exclamation: return "exclamation";
    case core::MessageIcon::Critical: return "critical";
    }
    return "?";
}

const std::map<std::string, int> &keyCodes()
{
    static const std::map<std::string, int> codes = {
        {"F1", core::key::kF1},      {"ENTER", core::key::kReturn}, {"PGDN", core::key::kNext},
        {"BS", core::key::kBack},    {"ESC", core::key::kEscape},   {"LEFT", core::key::kLeft},
        {"RIGHT", core::key::kRight}, {"UP", core::key::kUp},       {"DOWN", core::key::kDown}};
    return codes;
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
            m_failures.push_back(m_s.name + ": end: message box never checked: " + iconName(m.icon) + " "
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
        } else if (line.verb == "start") {
            need(1);
            m_d.clickStart(m_d.pathOf(a[0]));
        } else if (line.verb == "cancel") {
            need(0);
            m_d.clickStart(std::u16string());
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
        const std::string &what = a[0];
        if (what == "no-message") {
            if (!m_pending.empty())
                fail("a message box is shown: " + iconName(m_pending.front().icon) + " " + quoted(m_pending.front().text));
            return;
        }
        if (what == "message") {
            need(3);
            if (m_pending.empty()) {
                fail("no message box is shown, expected " + a[1] + " " + quoted(expandPaths(a[2])));
                return;
            }
            const Message m = m_pending.front();
            m_pending.erase(m_pending.begin());
            if (iconName(m.icon) != a[1])
                fail("message box icon is " + iconName(m.icon) + ", expected " + a[1]);
            compare("message box text", m.text, expandPaths(a[2]));
            return;
        }
        if (what == "var") {
            need(3);
            const core::PracticeRun &r = m_d.run();
            const std::map<std::string, long> numbers = {
                {"Types", r.Types}, {"ATypes", r.ATypes}, {"RightTypes", r.RightTypes}, {"Jishu", r.Jishu},
                {"nowLianXiCiShu", r.nowLianXiCiShu}, {"bHelp", r.bHelp}, {"bOver2", r.bOver2}};
            if (a[1] == "Temp")
                compare("Temp", r.Temp, utf16(a[2]));
            else if (a[1] == "Fname")
                compare("Fname", r.Fname, expandPaths(a[2]));
            else if (a[1] == "oldInput")
                compare("oldInput", r.oldInput, utf16(a[2]));
            else if (const auto it = numbers.find(a[1]); it != numbers.end()) {
                if (std::to_string(it->second) != a[2])
                    fail(a[1] + " is " + std::to_string(it->second) + ", expected " + a[2]);
            } else
                throw std::runtime_error("unknown variable " + a[1]);
            return;
        }
        const ViewState v = m_d.state();
        if (what == "input") {
            need(3);
            compare("txtInput", v.input, utf16(a[1]));
            const std::string e = v.inputEnabled ? "enabled" : "disabled";
            if (e != a[2])
                fail("txtInput is " + e + ", expected " + a[2]);
            return;
        }
        need(2);
        const std::map<std::string, const std::u16string *> captions = {
            {"lbtime", &v.lbtime}, {"lbshudu", &v.lbshudu}, {"lbZql", &v.lbZql},
            {"Label1", &v.Label1}, {"lblianxi", &v.lblianxi}};
        if (const auto it = captions.find(what); it != captions.end()) {
            compare(what, *it->second, utf16(a[1]));
        } else if (what == "hint") {
            const std::string shown = v.label1Visible ? "shown" : "hidden";
            if (shown != a[1])
                fail("the hint is " + shown + ", expected " + a[1]);
        } else if (what == "blocks") {
            std::string signs;
            for (const std::uint32_t c : v.blocks)
                signs.push_back(blockSign(c));
            if (signs != a[1])
                fail("blocks are \"" + signs + "\", expected \"" + a[1] + "\"");
        } else if (what == "marks") {
            const std::string marks = v.check && v.cross ? "both" : v.check ? "check" : v.cross ? "cross" : "none";
            if (marks != a[1])
                fail("marks are " + marks + ", expected " + a[1]);
        } else if (what == "Picture1" || what == "Picture2") {
            const std::u16string expected = a[1].empty() ? std::u16string() : m_d.glyphsOf(utf16(a[1]));
            compare(what + " (glyphs of " + a[1] + ")", what == "Picture1" ? v.picture1 : v.picture2, expected);
        } else if (what == "timer") {
            const std::string t = v.timer1 ? "running" : "stopped";
            if (t != a[1])
                fail("Timer1 is " + t + ", expected " + a[1]);
        } else if (what == "catchup") {
            const std::string c = v.catchUpMs ? std::to_string(v.catchUpMs) : "none";
            if (c != a[1])
                fail("catch-up is " + c + ", expected " + a[1]);
        } else {
            throw std::runtime_error("unknown expectation " + what);
        }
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
