/*
 * Translates Qt key events into virtual-key codes and shift masks, and lets a keyDown handler veto
 * a key before the line edit acts on it. Text changes are forwarded synchronously as change().
 */
#include "controls/TextBox.h"

#include "core/keys.h"
#include "platform/qfont.h"

#include <QKeyEvent>

namespace controls {

namespace key = core::key;

int virtualKeyCode(int qtKey)
{
    // Letters run in the same order in both code sets, so an offset maps them. For example,
    // Qt::Key_C is two past Key_A and gives key::kA + 2. Digits map to their ASCII characters.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return key::kA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return key::kF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return key::kBack;
    case Qt::Key_Tab: return key::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return key::kReturn;  // the keypad's Enter too
    case Qt::Key_Shift: return key::kShift;
    case Qt::Key_Control: return key::kControl;
    case Qt::Key_Alt: return key::kMenu;
    case Qt::Key_Escape: return key::kEscape;
    case Qt::Key_Space: return key::kSpace;
    case Qt::Key_PageUp: return key::kPrior;
    case Qt::Key_PageDown: return key::kNext;
    case Qt::Key_End: return key::kEnd;
    case Qt::Key_Home: return key::kHome;
    case Qt::Key_Left: return key::kLeft;
    case Qt::Key_Up: return key::kUp;
    case Qt::Key_Right: return key::kRight;
    case Qt::Key_Down: return key::kDown;
    case Qt::Key_Insert: return key::kInsert;
    case Qt::Key_Delete: return key::kDelete;
    // The punctuation keys of a US keyboard.
    case Qt::Key_Semicolon: case Qt::Key_Colon: return key::kSemicolon;
    case Qt::Key_Equal: case Qt::Key_Plus: return key::kEquals;
    case Qt::Key_Comma: case Qt::Key_Less: return key::kComma;
    case Qt::Key_Minus: case Qt::Key_Underscore: return key::kMinus;
    case Qt::Key_Period: case Qt::Key_Greater: return key::kPeriod;
    case Qt::Key_Slash: case Qt::Key_Question: return key::kSlash;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return key::kBackquote;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return key::kBracketLeft;
    case Qt::Key_Backslash: case Qt::Key_Bar: return key::kBackslash;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return key::kBracketRight;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return key::kApostrophe;
    // Unmapped keys give 0, and keyPressEvent never swallows those.
    default: return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    // Each modifier sets its own bit, so Shift+Ctrl gives kShift | kCtrl.
    int s = 0;
    if (modifiers & Qt::ShiftModifier) s |= core::shiftmask::kShift;
    if (modifiers & Qt::ControlModifier) s |= core::shiftmask::kCtrl;
    if (modifiers & Qt::AltModifier) s |= core::shiftmask::kAlt;
    return s;
}

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    // Romanized Manchu is typed as plain Latin keys, also while a Chinese input method
    // is switched on for the rest of the desktop.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // DirectConnection runs change() inside textChanged, so its handlers run before a setText call
    // returns.
    connect(this, &QLineEdit::textChanged, this, &TextBox::change, Qt::DirectConnection);
}

void TextBox::setStdFont(const core::StdFont &font)
{
    m_font = font;
    setFont(platform::toQFont(font));
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    const int code = virtualKeyCode(event->key());
    // The copy is passed by reference so a handler can change it, while code keeps the original
    // for comparison.
    int keyCode = code;
    emit keyDown(keyCode, shiftState(event->modifiers()));
    // A key is swallowed only when it had a code and the handler set it to 0. Unmapped keys always
    // reach the line edit. Changing the code to another non-zero value does not alter what the box
    // receives.
    if (code != 0 && keyCode == 0) {
        event->accept();  // swallowed: the box never sees it
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace controls
