// The tutor's main window: the controls of core::layout::kMainControls over a background
// picture and the rotated display font RotFont, showing a practice run of the run core.
//
// The window decides nothing about a run: each handler forwards its event to the
// core::PracticeRun, and the run's calls (core::View) land on the controls. What the run
// asks of the desktop (clock, files, converter) comes from the services it is given; the
// Open File dialog and the message boxes are the window's own. Event handlers are
// private members named <control>_<event>. connectHandlers() connects each to its
// control's signal by pointer to member (TextBox::change and keyDown, ImageBox::click,
// QTimer::timeout), so a handler or signal that is renamed or gone fails the build
// rather than a lookup by name at run time. All connections are direct: a handler runs
// inside the call that caused the event.
#pragma once

#include "CLogFont.h"
#include "core/controls.h"
#include "core/practicerun.h"
#include "tablecontrols.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QTimer;

class Form1 : public QWidget, private core::View {
    Q_OBJECT
public:
    explicit Form1(core::Services &services, QWidget *parent = nullptr);
    ~Form1() override;

    // ---- Controls: the rows of core::layout::kMainControls (object names alike) ----
    // The control of row R as the class its kind is made as: control<Row::txtInput>()
    // is the input box.
    template <core::layout::Row R>
    auto *control() const { return m_controls.get<R>(); }
    QWidget *control(core::layout::Row r) const { return m_controls[r]; }
    // Letter block of position p (1..12), or nullptr outside that range.
    controls::Label *letterBlock(int p) const;

    QTimer *Timer1 = nullptr;           // one-second tick for clock and speed
    std::unique_ptr<CLogFont> RotFont;  // display font turned by 270 degrees

    // The practice run this window shows: its variables (Temp, Jishu, Types, ...) and
    // operations.
    core::PracticeRun &run() { return m_run; }
    const core::PracticeRun &run() const { return m_run; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Every key pressed in this window reaches the run first, whichever control has the
    // keyboard (or none, before a run): Ctrl+O starts a run.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ImgAbout_Click();
    void ImgStart_Click();
    void txtInput_Change();
    void txtInput_KeyDown(int &keyCode, int shift);  // keyCode = 0 swallows
    void Timer1_Timer();
    // The end of an early tick's wait for its second.
    void clockCatchUp();
    void connectHandlers();

    // core::View: what the run shows, on this window's controls.
    void setCaption(core::Caption label, const std::u16string &text) override;
    void setLabelVisible(core::Caption label, bool visible) override;
    void setBlockColour(int p, std::uint32_t bgr) override;
    void setMarkVisible(core::Mark mark, bool visible) override;
    void drawScript(core::Pane pane, const std::u16string &glyphs) override;
    void setInputText(const std::u16string &text) override;
    void setInputEnabled(bool enabled) override;
    void focusInput() override;
    void setTimer1(bool running) override;
    void setCatchUp(int ms) override;
    void showMessage(const std::u16string &text, core::MessageIcon icon) override;
    void requestFile(const core::OpenFileRequest &request) override;

    void createControls();
    void Form_Load();

    core::PracticeRun m_run;
    TableControls<core::layout::Row> m_controls;
    QTimer *m_clockCatchUp = nullptr;  // single shot: an early tick waiting for its second
    QPixmap m_background;
};
