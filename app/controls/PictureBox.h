// A picture box used as a glyph pane: text is drawn into it through its device
// context. The pane keeps every run drawn since it was last cleared and paints them
// again whenever it is exposed, so covering and uncovering it loses nothing.
#pragma once

#include "core/stdfont.h"
#include "platform/devicecontext.h"

#include <QWidget>
#include <vector>

namespace controls {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // The pane's own font: what it prints with when no other font is selected.
    const core::StdFont &stdFont() const { return m_font; }
    void setStdFont(const core::StdFont &font);

    QColor BackColor() const { return m_back; }
    void setBackColor(const QColor &c);
    QColor ForeColor() const { return m_fore; }
    void setForeColor(const QColor &c);

    // Erases everything drawn and puts the drawing position at the top left.
    void cls();
    platform::DeviceContext &hDC() { return m_dc; }

    qreal CurrentX() const { return m_dc.currentPosition().x(); }
    qreal CurrentY() const { return m_dc.currentPosition().y(); }
    void setCurrentX(qreal x) { m_dc.setCurrentX(x); }
    void setCurrentY(qreal y) { m_dc.setCurrentY(y); }

    // Draws a line of text at the drawing position with the selected font.
    void print(const QString &text) { m_dc.printLine(text); }

    const std::vector<platform::TextRun> &runs() const { return m_runs; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void addRun(platform::TextRun run);

    core::StdFont m_font;
    platform::FontHandle m_stockFont = 0;  // the handle of the pane's own font
    QColor m_back;
    QColor m_fore;
    std::vector<platform::TextRun> m_runs;
    platform::DeviceContext m_dc;
};

} // namespace controls
