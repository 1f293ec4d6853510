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
#include "core/layout.h"
#include "dialogs.h"
#include "practice/qtext.h"

#include <QSignalBlocker>
#include <QTimer>

using practice::qs;
using practice::u16;

controls::Label *Form1::captionLabel(core::Caption label) const
{
    switch (label) {
    case core::Caption::lbtime: return lbtime;
    case core::Caption::lbshudu: return lbshudu;
    case core::Caption::lbZql: return lbZql;
    case core::Caption::Label1: return Label1;
    case core::Caption::lblianxi: return lblianxi;
    case core::Caption::Label2: return Label2;
    }
    return nullptr;
}

void Form1::setCaption(core::Caption label, const std::u16string &text)
{
    captionLabel(label)->setCaption(qs(text));
}

void Form1::setLabelVisible(core::Caption label, bool visible)
{
    captionLabel(label)->setVisible(visible);
}

void Form1::setBlockColour(int p, std::uint32_t bgr)
{
    if (controls::Label *block = letterBlock(p))
        block->setForeColor(controls::bgrColor(bgr));
}

void Form1::setMarkVisible(core::Mark mark, bool visible)
{
    (mark == core::Mark::Image1 ? Image1 : Image2)->setVisible(visible);
}

void Form1::drawScript(core::Pane which, const std::u16string &glyphs)
{
    controls::PictureBox *pane = which == core::Pane::Picture1 ? Picture1 : Picture2;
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
    const QSignalBlocker quiet(txtInput);
    txtInput->setText(qs(text));
}

void Form1::setInputEnabled(bool enabled)
{
    txtInput->setEnabled(enabled);
    if (enabled)
        txtInput->show();
}

void Form1::focusInput() { txtInput->setFocus(); }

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
