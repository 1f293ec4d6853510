// The typing check: what the learner types into txtInput is drawn in script, compared
// letter by letter with the target word, marked on the letter blocks, and a complete
// word brings the next one. Keys give the hint (F1), skip a word (PageDown, Enter) and
// take back the last letter (Backspace).
#include "Form1.h"
#include "Form1_practicerun.h"

#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/TextBox.h"
#include "practice/counters.h"

#include <QTimer>

namespace {

using blockcolour::kNeutral;
using blockcolour::kRight;
using blockcolour::kWrong;

// The character at position p (from 1) of a text; empty past its end.
QString charAt(const QString &text, int p)
{
    return p >= 1 && p <= text.size() ? text.mid(p - 1, 1) : QString();
}

int16_t length16(const QString &text)
{
    return int16_t(std::min<qsizetype>(text.size(), INT16_MAX));
}

} // namespace

void Form1::txtInput_Change()
{
    const QString text = txtInput->Text();
    // Shrinking, and the emptying of the box between words, is no typing.
    if (text.size() <= oldInput.size())
        return;
    oldInput = text;
    ATypes = practice::saturatingIncrement(ATypes);
    if (Times == 0) {
        Timer1->start();
        Times = m_run->clock->secondsSinceMidnight();
    }
    Jishu = length16(text);
    const QString typed = charAt(text, Jishu);
    const QString expected = charAt(Temp, Jishu);

    showScript(text, Picture2);

    if (typed == expected) {
        setBlock(Jishu, kRight);
    } else {
        setBlock(Jishu, kWrong);
        Image2->show();
        Image1->hide();
    }
    if (text == Temp) {
        RightTypes = practice::saturatingIncrement(RightTypes);
        Image2->hide();
        Image1->show();
    }
    // Complete: the word's length, ending in the word's last two letters (wrong letters
    // before them do not hold the word back, but it is not counted right).
    if (Jishu == Temp.size() && Temp.right(2) == text.right(2)) {
        if (!bOver2)
            Lianxi();
    }
}

void Form1::txtInput_KeyDown(int &keyCode, int /*shift*/)
{
    using namespace controls;
    if (keyCode == VK_ESCAPE) {
        keyCode = 0;
        return;
    }
    if (keyCode == VK_F1) {
        if (!bHelp) {
            Label1->show();
            Label1->setCaption(Temp);
            bHelp = true;
        } else {
            Label1->hide();
            bHelp = false;
        }
        return;
    }
    switch (keyCode) {
    case VK_UP:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_DOWN:
        keyCode = 0;
        break;
    case VK_NEXT:
        if (!bOver2)
            Lianxi();
        break;
    case VK_RETURN:
        if (Jishu >= Temp.size()) {
            keyCode = 0;
            Lianxi();
        }
        break;
    case VK_BACK: {
        // The box deletes the character after this handler; the text still holds it.
        const QString text = txtInput->Text();
        Jishu = length16(text);
        if (Jishu > 0)
            oldInput = text.left(text.size() - 1);
        showScript(oldInput, Picture2);
        setBlock(Jishu, kNeutral);
        Image2->hide();
        Jishu = int16_t(Jishu - 1);
        break;
    }
    default:
        break;
    }
}

void Form1::lblianxi_Change()
{
    // The hint always holds the word presented last.
    Label1->setCaption(Temp);
}
