// What the practice run shows, on the window's controls (core::View). Each call is one
// plain control call; setting a text here is no event of the control's. The Open File
// dialog and the message boxes are the window's own, modal: the run hears the answer
// before the call returns.
#include "Form1.h"

#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "controls/units.h"
#include "core/controls.h"
#include "dialogs.h"
#include "practice/qtext.h"

#include <QSignalBlocker>
#include <QTimer>

using practice::qs;
using practice::u16;

void Form1::setCaption(core::Caption label, const std::u16string &text)
{
    static_cast<controls::Label *>(control(core::layout::row(label)))->setCaption(qs(text));
}

void Form1::setLabelVisible(core::Caption label, bool visible)
{
    control(core::layout::row(label))->setVisible(visible);
}

void Form1::setBlockColour(int p, std::uint32_t bgr)
{
    if (controls::Label *block = letterBlock(p))
        block->setForeColor(controls::bgrColor(bgr));
}

void Form1::setMarkVisible(core::Mark mark, bool visible)
{
    control(core::layout::row(mark))->setVisible(visible);
}

void Form1::drawScript(core::Pane which, const std::u16string &glyphs)
{
    auto *pane = static_cast<controls::PictureBox *>(control(core::layout::row(which)));
    pane->cls();
    platform::DeviceContext &dc = pane->hDC();
    const platform::FontHandle kept = dc.selectFont(RotFont->Handle());
    pane->setCurrentX(core::layout::kScriptX);
    pane->setCurrentY(core::layout::kScriptY);
    pane->print(qs(glyphs));
    dc.selectFont(kept);
}

void Form1::setInputText(const std::u16string &text)
{
    controls::TextBox *box = control<core::layout::Row::txtInput>();
    const QSignalBlocker quiet(box);
    box->setText(qs(text));
}

void Form1::setInputEnabled(bool enabled)
{
    controls::TextBox *box = control<core::layout::Row::txtInput>();
    box->setEnabled(enabled);
    if (enabled)
        box->show();
}

void Form1::focusInput() { control<core::layout::Row::txtInput>()->setFocus(); }

void Form1::setTimer1(bool running)
{
    if (running)
        Timer1->start();
    else
        Timer1->stop();
}

void Form1::setCatchUp(int ms)
{
    if (ms > 0)
        m_clockCatchUp->start(ms);
    else
        m_clockCatchUp->stop();
}

void Form1::showMessage(const std::u16string &text, core::MessageIcon icon)
{
    showRunMessage(this, qs(text), icon);
}

void Form1::requestFile(const core::OpenFileRequest &request)
{
    m_run.fileChosen(u16(choosePracticeFile(this, request)));
}
