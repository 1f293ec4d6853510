// A one-line text box. change() fires whenever the text changes, also when the
// program sets it; keyDown() fires before the box acts on a key, with the key's
// virtual-key code, which a handler sets to 0 to swallow the key.
#pragma once

#include "core/stdfont.h"

#include <QLineEdit>

class QKeyEvent;

namespace controls {

// Virtual-key codes the tutor's key handling speaks of.
enum VirtualKey : int {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
    VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
    VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
    VK_F1 = 112,
};

// Shift state bits passed with keyDown().
enum ShiftState : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// The virtual-key code of a Qt key, or 0 for keys without one.
int virtualKeyCode(int qtKey);
int shiftState(Qt::KeyboardModifiers modifiers);

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    QString Text() const { return text(); }

    const core::StdFont &stdFont() const { return m_font; }
    void setStdFont(const core::StdFont &font);

signals:
    void change();
    void keyDown(int &keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    core::StdFont m_font;
};

} // namespace controls
