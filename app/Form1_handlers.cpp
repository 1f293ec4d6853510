// The window's event handlers: each forwards its event to the practice run, with what
// the run needs to know of the control (the input box's text).
#include "Form1.h"

#include "controls/TextBox.h"
#include "practice/qtext.h"

#include <QKeyEvent>
#include <QTimer>

using practice::u16;

Form1::~Form1() = default;

void Form1::ImgStart_Click() { m_run.ImgStart_Click(); }

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // A key goes to the widget with the focus (this window itself when none has it) and,
    // when ignored there, on to its parents; the run takes only Ctrl+O, at the first.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        auto *key = static_cast<QKeyEvent *>(event);
        int keyCode = controls::virtualKeyCode(key->key());
        if (keyCode != 0) {
            m_run.Form_KeyDown(keyCode, controls::shiftState(key->modifiers()));
            if (keyCode == 0) {
                key->accept();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::txtInput_Change() { m_run.txtInput_Change(u16(control<core::layout::Row::txtInput>()->Text())); }

void Form1::txtInput_KeyDown(int &keyCode, int shift)
{
    // The box deletes a character at Backspace after this handler: the text still holds it.
    m_run.txtInput_KeyDown(keyCode, shift, u16(control<core::layout::Row::txtInput>()->Text()));
}

void Form1::Timer1_Timer() { m_run.Timer1_Timer(); }

void Form1::clockCatchUp() { m_run.clockCatchUp(); }
