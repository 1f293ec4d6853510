// The run's clock and speed, refreshed once a second, and the end of a run: the
// accuracy in lbZql and the graded message.
#include "Form1.h"
#include "Form1_practicerun.h"

#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/TextBox.h"
#include "practice/scoring.h"

#include <QTimer>

void Form1::on_Timer1_timeout()
{
    // A run that goes on past midnight keeps counting: the time of day has wrapped.
    const double elapsed = practice::elapsedSeconds(m_run->clock->secondsSinceMidnight(), Times);
    lbtime->setCaption(practice::clockText(elapsed));
    if (const std::optional<QString> speed = practice::speedText(ATypes, elapsed))
        lbshudu->setCaption(*speed);
}

void Form1::finishRun()
{
    bOver2 = true;
    lblianxi->setCaption(QString());
    txtInput->setEnabled(false);
    Timer1->stop();
    Label1->hide();
    Image1->hide();
    Image2->hide();
    // An empty file presents no word: no accuracy then, and a message that says so.
    const practice::RunScore score = practice::finishScore(Types, RightTypes);
    lbZql->setCaption(score.accuracyCaption);
    m_run->messages->showMessage(score.message, practice::MessageIcon::None);
    m_run->file->close();
}
