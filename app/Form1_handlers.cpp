// Starting a practice run, presenting its words one by one (Lianxi), and drawing a
// glyph code string into a glyph pane with the rotated display font.
#include "Form1.h"

#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "controls/units.h"
#include "Form1_practicerun.h"
#include "practice/counters.h"
#include "practice/practicetexts.h"
#include "practice/scoring.h"
#include "practice/services.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

using blockcolour::kNeutral;

// The pen position of the script in a glyph pane, in pixels.
constexpr int kScriptX = 50;
constexpr int kScriptY = 0;

} // namespace

void Form1::setServices(practice::FileChooser *chooser, practice::MessageBoxes *messages,
                        practice::DayClock *clock)
{
    m_run->chooser = chooser ? chooser : &m_run->ownChooser;
    m_run->messages = messages ? messages : &m_run->ownMessages;
    m_run->clock = clock ? clock : &m_run->ownClock;
}

void Form1::setLibraryFolder(const QString &folder) { m_run->bindConverter(folder); }

bool Form1::isPracticeFileOpen() const { return m_run->file->isOpen(); }

int16_t Form1::CountSpaces(const QString &text) const { return practice::CountSpaces(text); }

void Form1::setBlock(int p, uint32_t colour)
{
    if (controls::Label *block = letterBlock(p))
        block->setForeColor(controls::bgrColor(colour));
}

void Form1::setAllBlocks(uint32_t colour)
{
    for (int p = 1; p <= 12; ++p)
        setBlock(p, colour);
}

void Form1::showScript(const QString &text, controls::PictureBox *pane)
{
    // The converter reads an 8-bit copy of the text and never writes into it, so the
    // text that was converted keeps its value.
    Label2->setCaption(m_run->converter->convert(text, WordCount));
    GlyphStr = Label2->Caption();
    pane->cls();
    platform::DeviceContext &dc = pane->hDC();
    const platform::FontHandle kept = dc.selectFont(RotFont->Handle());
    pane->setCurrentX(kScriptX);
    pane->setCurrentY(kScriptY);
    pane->print(GlyphStr);
    dc.selectFont(kept);
}

void Form1::ImgStart_Click()
{
    bOver2 = false;
    Timer1->stop();
    Times = 0;
    Jishu = 0;
    RightTypes = 0;
    Types = 0;
    ATypes = 0;
    Picture2->cls();
    txtInput->setText(QString());
    lbtime->setCaption(QString::fromUtf16(practice::kClockStartCaption));
    lbshudu->setCaption(QString::fromUtf16(practice::kSpeedStartCaption));
    lbZql->setCaption(QString());
    oldInput.clear();
    setAllBlocks(kNeutral);

    practice::OpenFileRequest request;
    request.initialFolder = QCoreApplication::applicationDirPath();
    // The dialog's file name is emptied after every use, so every start shows it.
    const QString taken = m_run->chooser->chooseFile(request);
    if (!taken.isEmpty())
        Fname = taken;
    if (Fname.isEmpty())
        return;

    if (!practice::hasPracticeExtension(Fname)) {
        m_run->messages->showMessage(practice::notPracticeFileMessage(Fname),
                                     practice::MessageIcon::Exclamation);
        return;
    }

    // The new file is opened before the old one is closed: a file that cannot be opened
    // leaves the program as a refused name does, and a run in progress goes on reading
    // its own file.
    auto next = std::make_unique<practice::PracticeFile>();
    if (!next->open(Fname)) {
        m_run->messages->showMessage(practice::cannotOpenMessage(Fname, next->errorString()),
                                     practice::MessageIcon::Critical);
        return;
    }
    m_run->file->close();
    m_run->file = std::move(next);

    lblianxi->setEnabled(true);
    txtInput->setEnabled(true);
    lblianxi->show();
    txtInput->show();
    Jishu = 0;
    Lianxi();
}

void Form1::Lianxi()
{
    GlyphStr.clear();
    txtInput->setText(QString());
    txtInput->setFocus();
    Jishu = 0;
    Temp.clear();
    oldInput.clear();
    setAllBlocks(kNeutral);

    if (bOver2) {
        lblianxi->setCaption(QString());
        return;
    }
    if (m_run->file->atEnd()) {
        finishRun();
        return;
    }
    // With more than one presentation per word, the word held in lblianxi comes again
    // without being read, drawn or counted anew.
    if (!(nowLianXiCiShu != 0 && nowLianXiCiShu < Lianxicishu)) {
        Temp = m_run->file->readField();
        if (m_run->file->hasOverlongField()) {
            m_run->messages->showMessage(practice::overlongFieldMessage(Fname),
                                         practice::MessageIcon::Exclamation);
            stopRun();
            return;
        }
        if (CountSpaces(Temp) > 0) {
            m_run->messages->showMessage(practice::badFormatMessage(), practice::MessageIcon::None);
            nowLianXiCiShu = 0;
            return;
        }
        lblianxi->setCaption(Temp);
        showScript(Temp, Picture1);
        nowLianXiCiShu = 0;
        Types = practice::saturatingIncrement(Types);
    }
    Temp = lblianxi->Caption();
    nowLianXiCiShu = practice::saturatingIncrement(nowLianXiCiShu);
}
