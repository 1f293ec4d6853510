// A one-line text box. change() fires whenever the text changes, also when the
// program sets it; keyDown() fires before the box acts on a key, with the key's
// virtual-key code, which a handler sets to 0 to swallow the key.
#pragma once

#include "core/stdfont.h"

#include <QLineEdit>

class QKeyEvent;

namespace controls {

// The virtual-key code (core::key) of a Qt key, or 0 for keys without one; the shift
// state (core::shiftmask) of Qt's modifiers.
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
