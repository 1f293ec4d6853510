// A label: a caption on a transparent ground. Setting the caption emits change() at
// once, inside the call that set it, also when the caption is the one it already holds,
// so a handler sees the new caption before the setter's caller goes on.
#pragma once

#include "core/stdfont.h"

#include <QLabel>

namespace controls {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    // Hides QLabel::setText so that every caption change notifies.
    void setText(const QString &caption) { setCaption(caption); }

    QColor ForeColor() const;
    void setForeColor(const QColor &colour);

    // Grows or shrinks to the caption, keeping the top-left corner; otherwise the
    // caption wraps at the label's width.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    const core::StdFont &stdFont() const { return m_font; }
    void setStdFont(const core::StdFont &font);

    bool Visible() const { return !isHidden(); }

signals:
    void change();

private:
    void fitToCaption();

    bool m_autoSize = false;
    core::StdFont m_font;
};

} // namespace controls
