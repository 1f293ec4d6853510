#include "core/practicerun.h"

#include "core/codepage.h"
#include "core/layout.h"
#include "core/texts.h"

#include <algorithm>

namespace core {

namespace {

// The character at position p (from 1) of a text; empty past its end.
std::u16string charAt(const std::u16string &text, int p)
{
    return p >= 1 && std::size_t(p) <= text.size() ? text.substr(std::size_t(p - 1), 1) : std::u16string();
}

std::u16string lastTwo(const std::u16string &text)
{
    return text.size() <= 2 ? text : text.substr(text.size() - 2);
}

std::int16_t length16(const std::u16string &text)
{
    return std::int16_t(std::min<std::size_t>(text.size(), INT16_MAX));
}

} // namespace

std::optional<std::u16string> convertText(Converter &converter, const std::u16string &text,
                                          std::int32_t &wordCount)
{
    // The converter reads an 8-bit copy of the text and never writes into it, so the text
    // that was converted keeps its value.
    const std::string bytes = toAnsi(text);
    std::int32_t count = 0;
    const char *glyphs = converter.fQuorrin(bytes.c_str(), &count);
    if (!glyphs)
        return std::nullopt;
    wordCount = count;
    return fromAnsi(glyphs);
}

PracticeRun::PracticeRun(View &view, Services &services) : m_view(view), m_services(services) {}

PracticeRun::~PracticeRun() = default;

std::int16_t PracticeRun::CountSpaces(const std::u16string &text)
{
    std::int16_t count = 0;
    for (const char16_t c : text) {
        if (c == 32)
            count = saturatingIncrement(count);
    }
    return count;
}

void PracticeRun::Form_Load()
{
    bOver2 = false;
    bHelp = false;
    nowLianXiCiShu = 0;
    if (Lianxicishu < 1 || Lianxicishu > 3)
        Lianxicishu = 1;
    Jishu = 0;
}

void PracticeRun::setBlock(int p, std::uint32_t colour)
{
    if (p >= 1 && p <= 12)
        m_view.setBlockColour(p, colour);
}

void PracticeRun::setAllBlocks(std::uint32_t colour)
{
    for (int p = 1; p <= 12; ++p)
        setBlock(p, colour);
}

void PracticeRun::setTimer1(bool running)
{
    m_timer1 = running;
    m_view.setTimer1(running);
    // A stopped clock has no early tick waiting either.
    if (!running)
        m_view.setCatchUp(0);
}

void PracticeRun::setLblianxi(const std::u16string &caption)
{
    m_lblianxi = caption;
    m_view.setCaption(Caption::lblianxi, caption);
    // The hint always holds the word presented last.
    m_view.setCaption(Caption::Label1, Temp);
}

void PracticeRun::showScript(const std::u16string &text, Pane pane)
{
    Converter &converter = m_services.converter();
    const std::optional<std::u16string> glyphs = convertText(converter, text, WordCount);
    const std::u16string failure = converter.takeFailure();
    if (!failure.empty())
        m_view.showMessage(failure, MessageIcon::Critical);
    GlyphStr = glyphs.value_or(std::u16string());
    m_view.setCaption(Caption::Label2, GlyphStr);
    m_view.drawScript(pane, GlyphStr);
}

void PracticeRun::closeFile() { m_file.reset(); }

void PracticeRun::ImgStart_Click()
{
    OpenFileRequest request;
    request.initialFolder = m_services.programFolder();
    // The dialog's file name is emptied after every use, so every start shows it.
    m_view.requestFile(request);
}

void PracticeRun::resetRun()
{
    bOver2 = false;
    setTimer1(false);
    Times = 0;
    Jishu = 0;
    RightTypes = 0;
    Types = 0;
    ATypes = 0;
    m_view.drawScript(Pane::Picture2, std::u16string());
    m_view.setInputText(std::u16string());   // no growth: the typing check does nothing
    m_view.setCaption(Caption::lbtime, kClockStartCaption);
    m_view.setCaption(Caption::lbshudu, kSpeedStartCaption);
    m_view.setCaption(Caption::lbZql, std::u16string());
    oldInput.clear();
    setAllBlocks(blockcolour::kNeutral);
}

void PracticeRun::fileChosen(const std::u16string &taken)
{
    // A cancel starts the last run's file again.
    const std::u16string name = taken.empty() ? Fname : taken;
    if (name.empty()) {
        resetRun();   // a cancel before any run
        return;
    }

    // A start that opens no new file changes nothing of the run before it: the learner
    // keeps the words, the clock and the place of a run in progress (or the score of a
    // finished one), and Fname stays the file that run reads.
    if (!hasPracticeExtension(name)) {
        m_view.showMessage(notPracticeFileMessage(name), MessageIcon::Exclamation);
        return;
    }
    std::u16string error;
    std::unique_ptr<ByteSource> source = m_services.openFile(name, error);
    if (!source) {
        m_view.showMessage(cannotOpenMessage(name, error), MessageIcon::Critical);
        return;
    }

    Fname = name;
    resetRun();
    m_file = std::make_unique<PracticeFile>(std::move(source));
    m_view.setLabelVisible(Caption::lblianxi, true);
    m_view.setInputEnabled(true);
    Jishu = 0;
    Lianxi();
}

void PracticeRun::Lianxi()
{
    GlyphStr.clear();
    m_view.setInputText(std::u16string());   // a shrink: the typing check does nothing
    m_view.focusInput();
    Jishu = 0;
    Temp.clear();
    oldInput.clear();
    setAllBlocks(blockcolour::kNeutral);

    if (bOver2) {
        setLblianxi(std::u16string());
        return;
    }
    if (!m_file || m_file->atEnd()) {
        finishRun();
        return;
    }
    // With more than one presentation per word, the word held in lblianxi comes again
    // without being read, drawn or counted anew.
    if (!(nowLianXiCiShu != 0 && nowLianXiCiShu < Lianxicishu)) {
        Temp = m_file->readField();
        if (m_file->hasOverlongField()) {
            m_view.showMessage(overlongFieldMessage(Fname), MessageIcon::Exclamation);
            stopRun();
            return;
        }
        if (CountSpaces(Temp) > 0) {
            m_view.showMessage(badFormatMessage(), MessageIcon::None);
            nowLianXiCiShu = 0;
            return;
        }
        setLblianxi(Temp);
        showScript(Temp, Pane::Picture1);
        nowLianXiCiShu = 0;
        Types = saturatingIncrement(Types);
    }
    Temp = m_lblianxi;
    nowLianXiCiShu = saturatingIncrement(nowLianXiCiShu);
}

void PracticeRun::txtInput_Change(const std::u16string &text)
{
    // Shrinking, and the emptying of the box between words, is no typing.
    if (text.size() <= oldInput.size())
        return;
    oldInput = text;
    ATypes = saturatingIncrement(ATypes);
    if (Times == 0) {
        setTimer1(true);
        Times = m_services.secondsSinceMidnight();
    }
    Jishu = length16(text);
    const std::u16string typed = charAt(text, Jishu);
    const std::u16string expected = charAt(Temp, Jishu);

    showScript(text, Pane::Picture2);

    if (typed == expected) {
        setBlock(Jishu, blockcolour::kRight);
    } else {
        setBlock(Jishu, blockcolour::kWrong);
        m_view.setMarkVisible(Mark::Image2, true);
        m_view.setMarkVisible(Mark::Image1, false);
    }
    if (text == Temp) {
        // A refused field stays in Temp without being presented or counted as a word (the
        // word holder keeps the word before it), so typing it is no right word either.
        if (Temp == m_lblianxi)
            RightTypes = saturatingIncrement(RightTypes);
        m_view.setMarkVisible(Mark::Image2, false);
        m_view.setMarkVisible(Mark::Image1, true);
    }
    // Complete: the word's length, ending in the word's last two letters (wrong letters
    // before them do not hold the word back, but it is not counted right).
    if (std::size_t(Jishu) == Temp.size() && lastTwo(Temp) == lastTwo(text)) {
        if (!bOver2)
            Lianxi();
    }
}

bool PracticeRun::isStartKey(int keyCode, int shift)
{
    return keyCode == key::kO && (shift & (shiftmask::kShift | shiftmask::kCtrl | shiftmask::kAlt)) == shiftmask::kCtrl;
}

void PracticeRun::Form_KeyDown(int &keyCode, int shift)
{
    if (isStartKey(keyCode, shift)) {
        keyCode = 0;
        ImgStart_Click();
    }
}

void PracticeRun::txtInput_KeyDown(int &keyCode, int /*shift*/, const std::u16string &text)
{
    if (keyCode == key::kEscape) {
        keyCode = 0;
        return;
    }
    if (keyCode == key::kF1) {
        if (!bHelp) {
            m_view.setLabelVisible(Caption::Label1, true);
            m_view.setCaption(Caption::Label1, Temp);
            bHelp = true;
        } else {
            m_view.setLabelVisible(Caption::Label1, false);
            bHelp = false;
        }
        return;
    }
    switch (keyCode) {
    case key::kUp:
    case key::kLeft:
    case key::kRight:
    case key::kDown:
        keyCode = 0;
        break;
    case key::kNext:
        if (!bOver2)
            Lianxi();
        break;
    case key::kReturn:
        if (Jishu >= 0 && std::size_t(Jishu) >= Temp.size()) {
            keyCode = 0;
            Lianxi();
        }
        break;
    case key::kBack:
        // The box deletes the character after this handler; the text still holds it.
        Jishu = length16(text);
        if (Jishu > 0)
            oldInput = text.substr(0, text.size() - 1);
        showScript(oldInput, Pane::Picture2);
        setBlock(Jishu, blockcolour::kNeutral);
        m_view.setMarkVisible(Mark::Image2, false);
        Jishu = std::int16_t(Jishu - 1);
        break;
    default:
        break;
    }
}

void PracticeRun::Timer1_Timer()
{
    if (!m_timer1)
        return;
    // A run that goes on past midnight keeps counting: the time of day has wrapped.
    const double elapsed = elapsedSeconds(m_services.secondsSinceMidnight(), Times);
    // A tick that comes just before a whole second would show the second before it and
    // leave the clock a second behind until the next tick; it waits for its second.
    if (const int wait = msUntilDueSecond(elapsed)) {
        m_view.setCatchUp(wait);
        return;
    }
    m_view.setCaption(Caption::lbtime, clockText(elapsed));
    if (const std::optional<std::u16string> speed = speedText(ATypes, elapsed))
        m_view.setCaption(Caption::lbshudu, *speed);
}

void PracticeRun::clockCatchUp()
{
    // Nothing when the clock was stopped meanwhile. Otherwise the ticks start again from
    // this whole second, so that the next ones do not come early too.
    if (!m_timer1)
        return;
    m_view.setTimer1(true);
    Timer1_Timer();
}

void PracticeRun::closeRunControls()
{
    bOver2 = true;
    setLblianxi(std::u16string());
    m_view.setInputEnabled(false);
    setTimer1(false);
    m_view.setLabelVisible(Caption::Label1, false);
    m_view.setMarkVisible(Mark::Image1, false);
    m_view.setMarkVisible(Mark::Image2, false);
}

void PracticeRun::stopRun()
{
    closeRunControls();
    closeFile();
}

void PracticeRun::finishRun()
{
    closeRunControls();
    // An empty file presents no word: no accuracy then, and a message that says so.
    const RunScore score = finishScore(Types, RightTypes);
    m_view.setCaption(Caption::lbZql, score.accuracyCaption);
    m_view.showMessage(score.message, MessageIcon::None);
    closeFile();
}

} // namespace core
