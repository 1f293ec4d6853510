// The run's clock and speed, refreshed once a second, and the end of a run: the
// accuracy in lbZql and the graded message.
#include "Form1.h"
#include "Form1_practicerun.h"

#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/TextBox.h"
#include "practice/scoring.h"

#include <QTimer>

void Form1::Timer1_Timer()
{
    // A run that goes on past midnight keeps counting: the time of day has wrapped.
    const double elapsed = practice::elapsedSeconds(m_run->clock->secondsSinceMidnight(), Times);
    // A tick that comes just before a whole second would show the second before it and
    // leave the clock a second behind until the next tick; it waits for its second.
    if (const int wait = practice::msUntilDueSecond(elapsed)) {
        m_clockCatchUp->start(wait);
        return;
    }
    lbtime->setCaption(practice::clockText(elapsed));
    if (const std::optional<QString> speed = practice::speedText(ATypes, elapsed))
        lbshudu->setCaption(*speed);
}

void Form1::clockCatchUp()
{
    // Nothing when the clock was stopped meanwhile. Otherwise the ticks start again from
    // this whole second, so that the next ones do not come early too.
    if (!Timer1->isActive())
        return;
    Timer1->start();
    Timer1_Timer();
}

void Form1::closeRunControls()
{
    bOver2 = true;
    lblianxi->setCaption(QString());
    txtInput->setEnabled(false);
    Timer1->stop();
    Label1->hide();
    Image1->hide();
    Image2->hide();
}

void Form1::stopRun()
{
    closeRunControls();
    m_run->file->close();
}

void Form1::finishRun()
{
    closeRunControls();
    // An empty file presents no word: no accuracy then, and a message that says so.
    const practice::RunScore score = practice::finishScore(Types, RightTypes);
    lbZql->setCaption(score.accuracyCaption);
    m_run->messages->showMessage(score.message, practice::MessageIcon::None);
    m_run->file->close();
}
