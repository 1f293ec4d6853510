// The tutor's main window: a fixed layout of controls over a background picture, the
// rotated display font RotFont and the variables of a practice run.
//
// Event handlers are private members named <control>_<event>. connectHandlers() connects
// each to its control's signal by pointer to member (Label::change, TextBox::change and
// keyDown, ImageBox::click, QTimer::timeout), so a handler or signal that is renamed or
// gone fails the build rather than a lookup by name at run time. All connections are
// direct: a handler runs inside the call that caused the event.
#pragma once

#include "CLogFont.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QTimer;

namespace practice {
class DayClock;
class FileChooser;
class MessageBoxes;
} // namespace practice

namespace controls {
class ImageBox;
class Label;
class PictureBox;
class TextBox;
} // namespace controls

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // ---- Controls, in the order the window defines them (object names alike) ----
    controls::PictureBox *Picture2 = nullptr;  // typed text in Manchu script
    QTimer *Timer1 = nullptr;                  // one-second tick for clock and speed
    controls::TextBox *txtInput = nullptr;     // the learner types here
    controls::PictureBox *Picture1 = nullptr;  // target word in Manchu script
    controls::Label *lb12 = nullptr, *lb11 = nullptr, *lb10 = nullptr;
    controls::Label *lb1 = nullptr, *lb2 = nullptr, *lb3 = nullptr, *lb4 = nullptr,
                    *lb5 = nullptr, *lb6 = nullptr, *lb7 = nullptr, *lb8 = nullptr,
                    *lb9 = nullptr;
    controls::Label *Label2 = nullptr;         // hidden holder of the last glyph string
    controls::ImageBox *Image1 = nullptr;      // check mark
    controls::ImageBox *Image2 = nullptr;      // cross
    controls::ImageBox *ImgAbout = nullptr;
    controls::ImageBox *ImgStart = nullptr;
    controls::Label *lbtime = nullptr;
    controls::Label *lbshudu = nullptr;
    controls::Label *lbZql = nullptr;
    controls::Label *lblianxi = nullptr;       // holder of the target word, off-screen
    controls::Label *Label1 = nullptr;         // the hint

    // Letter block of position p (1..12), or nullptr outside that range.
    controls::Label *letterBlock(int p) const;

    // ---- Practice variables ----
    QString Fname;             // path of the practice file
    QString Temp;              // the current target word
    int16_t Jishu = 0;         // characters in txtInput as last counted
    QString oldInput;          // txtInput as last accepted
    float Times = 0;           // clock start, seconds since midnight; 0 = not started
    int16_t Types = 0;         // words presented in this run
    int16_t ATypes = 0;        // characters typed in this run
    int16_t RightTypes = 0;    // words typed right in this run
    int16_t Lianxicishu = 0;   // presentations per word
    int16_t nowLianXiCiShu = 0;
    bool bHelp = false;        // hint switched on with F1
    bool bOver2 = false;       // practice file exhausted
    std::unique_ptr<CLogFont> RotFont;  // display font turned by 270 degrees
    QString GlyphStr;          // glyph code string last drawn
    int32_t WordCount = 0;     // receives the converter's word count; never read

    // ---- Practice operations and handlers ----
    // Lianxi and the handlers of ImgStart, txtInput, lblianxi and Timer1 are defined in
    // Form1_practice.cpp, Form1_typing.cpp and Form1_scoring.cpp.

    // Presents the next word of the practice file, or finishes the run at its end.
    void Lianxi();

    // The Open File dialog, the message boxes and the time of day. nullptr puts the
    // window's own (desktop) implementation back. The window does not own what it is
    // given.
    void setServices(practice::FileChooser *chooser, practice::MessageBoxes *messages,
                     practice::DayClock *clock);
    // Binds the converter library from `folder` instead of the executable's folder, at
    // the next conversion.
    void setLibraryFolder(const QString &folder);
    // True while a practice file is open for reading.
    bool isPracticeFileOpen() const;

    struct PracticeRun;  // practice file, converter binding and services

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ImgAbout_Click();
    void ImgStart_Click();
    void txtInput_Change();
    void txtInput_KeyDown(int &keyCode, int shift);  // keyCode = 0 swallows
    void lblianxi_Change();
    void Timer1_Timer();
    // The end of an early tick's wait for its second (Timer1_Timer).
    void clockCatchUp();
    void connectHandlers();

    int16_t CountSpaces(const QString &text) const;
    // The script display steps: convert `text`, hold the glyph codes in Label2 and
    // GlyphStr, and draw them with RotFont into `pane`.
    void showScript(const QString &text, controls::PictureBox *pane);
    void setAllBlocks(uint32_t colour);
    void setBlock(int p, uint32_t colour);
    void finishRun();
    // Finishing's first steps: the word holder and hint emptied, the input box disabled,
    // the clock stopped, the marks hidden.
    void closeRunControls();
    // Ends a run whose file turned out to be no practice file: as finishing, but
    // without a score.
    void stopRun();

    void createControls();
    void Form_Load();

    std::unique_ptr<PracticeRun> m_run;  // complete in Form1_practicerun.h
    std::array<controls::Label *, 12> m_blocks{};
    QTimer *m_clockCatchUp = nullptr;  // single shot: an early tick waiting for its second
    QPixmap m_background;
};
