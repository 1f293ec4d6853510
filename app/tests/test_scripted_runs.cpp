// The run core's scripted runs (core/tests/runs/*.run), replayed against the real main
// window: keys go to txtInput as key events, clicks to ImgStart (the window's Open File
// dialog is given the script's file, its message boxes are read and closed), and what
// the script expects is read back from the controls.
#include "Form1.h"
#include "brontel.h"
#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "controls/units.h"
#include "dialoganswers.h"
#include "testservices.h"
#include "core/codepage.h"
#include "fonts.h"
#include "practice/qtext.h"
#include "replay.h"
#include "script.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include "core/controls.h"

using core::layout::Row;

using practice::qs;
using practice::u16;

namespace {

// Qt's key for a character typed on a US keyboard, and its text.
Qt::Key qtKey(char16_t c)
{
    // Both cases map to the same key by offset from Key_A, e.g. 'c' and 'C' give Key_A + 2, which
    // is Key_C; the case comes from the text and the Shift that typeChar sends.
    if (c >= u'a' && c <= u'z')
        return Qt::Key(Qt::Key_A + (c - u'a'));
    if (c >= u'A' && c <= u'Z')
        return Qt::Key(Qt::Key_A + (c - u'A'));
    if (c >= u'0' && c <= u'9')
        return Qt::Key(Qt::Key_0 + (c - u'0'));
    switch (c) {
    case u' ': return Qt::Key_Space;
    case u'\'': return Qt::Key_Apostrophe;
    case u',': return Qt::Key_Comma;
    case u'.': return Qt::Key_Period;
    case u'-': return Qt::Key_Minus;
    // Any other character gives Key_unknown; typeChar still sends the character itself as the
    // event's text.
    default: return Qt::Key_unknown;
    }
}

Qt::Key qtKeyOf(int keyCode)
{
    // Translates the core's key codes into Qt keys; a code not listed here becomes Key_unknown.
    switch (keyCode) {
    case core::key::kF1: return Qt::Key_F1;
    case core::key::kReturn: return Qt::Key_Return;
    case core::key::kNext: return Qt::Key_PageDown;
    case core::key::kBack: return Qt::Key_Backspace;
    case core::key::kEscape: return Qt::Key_Escape;
    case core::key::kLeft: return Qt::Key_Left;
    case core::key::kRight: return Qt::Key_Right;
    case core::key::kUp: return Qt::Key_Up;
    case core::key::kDown: return Qt::Key_Down;
    default: return Qt::Key_unknown;
    }
}

// Carries out each script step on a live Form1 and reads the controls back as a ViewState. The
// members are declared in this order so that services and dialogs exist before form is built from
// services.
class WindowDriver : public script::Driver
{
public:
    explicit WindowDriver(const QString &folder) : m_folder(folder)
    {
        // The clock starts at the script's base time before the window is shown, so the window's
        // first clock reads see that time.
        services.now = script::kClockBase;
        form.show();
        // The catch-up timer is looked up once by its object name; fireCatchUp and state both use
        // it.
        m_catchUp = form.findChild<QTimer *>(QStringLiteral("clockCatchUp"));
    }

    TestServices services{QStringLiteral(BRONTEL_DIR)};
    DialogAnswers dialogs;
    Form1 form{services};

    std::u16string pathOf(const std::string &name) override
    {
        // Every file name in a script resolves inside this test's temporary folder.
        return u16(QDir(m_folder).filePath(QString::fromStdString(name)));
    }
    void writeFile(const std::string &name, const std::string &bytes) override
    {
        QFile f(qs(pathOf(name)));
        // An open failure or a short write aborts the whole test run.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            qFatal("cannot write %s", name.c_str());
    }
    void setClock(float seconds) override { services.now = seconds; }
    void clickStart(const std::u16string &path) override
    {
        // An empty path queues no file, so the Open File dialog is left unanswered and cancels.
        if (!path.empty())
            dialogs.files << qs(path);
        QTest::mouseClick(form.control<Row::ImgStart>(), Qt::LeftButton);
        // Timer1's own ticks come from the script alone.
        form.Timer1->setInterval(3600 * 1000);
    }
    void pressOpenKey(const std::u16string &path) override
    {
        if (!path.empty())
            dialogs.files << qs(path);
        // Where the keyboard is: the input box during a run, the window itself before it.
        QWidget *focus = form.focusWidget();
        // A disabled focus widget would not take the key, so Ctrl+O goes to the form itself
        // instead.
        QTest::keyClick(focus && focus->isEnabled() ? focus : static_cast<QWidget *>(&form), Qt::Key_O,
                        Qt::ControlModifier);
        // As in clickStart, the hour-long interval leaves every tick to fireTimer1.
        form.Timer1->setInterval(3600 * 1000);
    }
    void typeChar(char16_t c) override
    {
        // A capital is typed with Shift and makes its capital.
        const bool shift = c >= u'A' && c <= u'Z';
        // The text is given explicitly, so that characters which map to Key_unknown still type
        // themselves.
        QTest::sendKeyEvent(QTest::Click, form.control<Row::txtInput>(), qtKey(c), QString(QChar(c)),
                            shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
    void pressKey(int keyCode) override { QTest::keyClick(form.control<Row::txtInput>(), qtKeyOf(keyCode)); }
    // Emitting timeout directly runs whatever is connected to it at once, without waiting for the
    // interval.
    void fireTimer1() override { QMetaObject::invokeMethod(form.Timer1, "timeout"); }
    void fireCatchUp() override
    {
        // The timer is stopped first, so it does not fire again by itself after the timeout forced
        // here.
        m_catchUp->stop();
        QMetaObject::invokeMethod(m_catchUp, "timeout");
    }
    script::ViewState state() override
    {
        script::ViewState v;
        // Each index c of captions is turned into a core::Caption, then mapped to its row's Label.
        for (std::size_t c = 0; c < v.captions.size(); ++c)
            v.captions[c] = u16(static_cast<controls::Label *>(form.control(core::layout::row(core::Caption(c))))->Caption());
        v.label1Visible = !form.control<Row::Label1>()->isHidden();
        // Letter blocks are numbered 1 to 12 on the form and stored at indices 0 to 11.
        for (int p = 1; p <= 12; ++p)
            v.blocks[size_t(p - 1)] = controls::toBgr(form.letterBlock(p)->ForeColor());
        v.check = !form.control<Row::Image1>()->isHidden();
        v.cross = !form.control<Row::Image2>()->isHidden();
        v.picture1 = paneText(form.control<Row::Picture1>());
        v.picture2 = paneText(form.control<Row::Picture2>());
        v.input = u16(form.control<Row::txtInput>()->Text());
        v.inputEnabled = form.control<Row::txtInput>()->isEnabled();
        v.timer1 = form.Timer1->isActive();
        // 0 stands for an inactive catch-up timer; otherwise the timer's current interval is
        // reported.
        v.catchUpMs = m_catchUp->isActive() ? m_catchUp->interval() : 0;
        return v;
    }
    std::vector<script::Message> takeMessages() override
    {
        std::vector<script::Message> out;
        for (const DialogAnswers::Shown &shown : dialogs.shown)
            out.push_back({u16(shown.text), shown.icon});
        // Clearing the list means each call returns only the messages shown since the previous
        // call.
        dialogs.shown.clear();
        return out;
    }
    const core::PracticeRun &run() override { return form.run(); }
    std::u16string glyphsOf(const std::u16string &word) override
    {
        std::int32_t count = 0;
        // The text goes through the ANSI code page and back to UTF-16; count is filled in by the
        // converter and not read.
        return core::fromAnsi(fQuorrin(core::toAnsi(word).c_str(), &count));
    }

private:
    static std::u16string paneText(const controls::PictureBox *pane)
    {
        // Only the last run drawn counts as the pane's text; a pane with no runs reads as an empty
        // string.
        return pane->runs().empty() ? std::u16string() : u16(pane->runs().back().text);
    }

    QString m_folder;
    QTimer *m_catchUp = nullptr;
};

} // namespace

class TestScriptedRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installTutorFonts(); }

    void replay_data()
    {
        QTest::addColumn<QString>("path");
        const std::vector<std::string> runs = script::listRuns(CORE_RUNS_DIR);
        // Fewer than ten scripts fails the data step, so a wrong or empty runs folder cannot pass
        // as a test with no rows.
        QVERIFY(runs.size() >= 10);
        for (const std::string &run : runs)
            QTest::newRow(QFileInfo(QString::fromStdString(run)).fileName().toUtf8()) << QString::fromStdString(run);
    }

    void replay()
    {
        QFETCH(QString, path);
        // Each row gets its own folder and its own window, so no state carries over from one
        // script to the next.
        QTemporaryDir dir;
        WindowDriver driver(dir.path());
        const std::vector<std::string> failures = script::replay(script::load(path.toStdString()), driver);
        // Every failure is logged, while the test's failure message carries only the first one.
        for (const std::string &failure : failures)
            qWarning("%s", failure.c_str());
        QVERIFY2(failures.empty(), failures.empty() ? "" : failures.front().c_str());
    }
};

QTEST_MAIN(TestScriptedRuns)
#include "test_scripted_runs.moc"

