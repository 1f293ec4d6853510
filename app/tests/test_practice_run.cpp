// Whole practice runs through the main window, driven by real key events on txtInput
// and clicks on ImgStart; the window's own Open File dialog and message boxes are
// answered as a learner would. The time of day is the test's; practice files are
// written into a temporary folder. What the run computes (the score's texts, the
// reader's fields) has its tables in the core's tests: here is what the window does.
#include "Form1.h"
#include "practice/qtext.h"
#include "brontel.h"
#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "fonts.h"
#include "platform/devicecontext.h"
#include "core/codepage.h"
#include "core/practicefile.h"
#include "core/texts.h"
#include "dialoganswers.h"
#include "testservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include "core/controls.h"

using core::layout::Row;

using core::MessageIcon;

namespace {

using Shown = DialogAnswers::Shown;

// The converter's own answer for a word, called directly.
QString glyphsOf(const QString &word)
{
    int32_t count = 0;
    return practice::qs(core::fromAnsi(fQuorrin(core::toAnsi(practice::u16(word)).c_str(), &count)));
}

// A run painted as a glyph pane paints it, on the pane's ground.
QImage paneImage(const controls::PictureBox *pane, const platform::TextRun &run)
{
    QImage image(pane->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(pane->BackColor());
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    platform::paintTextRun(p, run);
    return image;
}

} // namespace

class TestPracticeRun : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TestServices> services;
    std::unique_ptr<DialogAnswers> dialogs;
    std::unique_ptr<Form1> form;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir->filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Clicks ImgStart; the dialog answers `path` (empty: cancel).
    void start(const QString &path)
    {
        if (!path.isEmpty())
            dialogs->files << path;
        QTest::mouseClick(form->control<Row::ImgStart>(), Qt::LeftButton);
    }

    QString startFile(const QByteArray &bytes, const QString &name = QStringLiteral("lesson.txt"))
    {
        const QString path = writeFile(name, bytes);
        start(path);
        return path;
    }

    // Types a script into txtInput: plain characters, and <BS>, <ENTER>, <ESC>, <F1>,
    // <PGDN>, <LEFT> for those keys.
    void type(const QString &script)
    {
        static const QHash<QString, Qt::Key> keys = {
            {"BS", Qt::Key_Backspace}, {"ENTER", Qt::Key_Return}, {"ESC", Qt::Key_Escape},
            {"F1", Qt::Key_F1},        {"PGDN", Qt::Key_PageDown}, {"LEFT", Qt::Key_Left}};
        for (qsizetype i = 0; i < script.size(); ++i) {
            if (script[i] == u'<') {
                const qsizetype end = script.indexOf(u'>', i);
                QTest::keyClick(form->control<Row::txtInput>(), keys.value(script.mid(i + 1, end - i - 1)));
                i = end;
            } else {
                QTest::keyClick(form->control<Row::txtInput>(), script[i].toLatin1());
            }
        }
    }

    // Colours of lb1..control<Row::lb12>(): W neutral, G right, R wrong, ? anything else.
    QString blocks() const
    {
        QString s;
        for (int p = 1; p <= 12; ++p) {
            const QRgb c = form->letterBlock(p)->ForeColor().rgb() & 0xFFFFFF;
            s += c == 0xFFFFFF ? u'W' : c == 0x00C000 ? u'G' : c == 0xFF0000 ? u'R' : u'?';
        }
        return s;
    }

    QString marks() const
    {
        const bool check = form->control<Row::Image1>()->Visible(), cross = form->control<Row::Image2>()->Visible();
        return check && cross ? "both" : check ? "check" : cross ? "cross" : "";
    }

    QString paneText(controls::PictureBox *pane) const
    {
        return pane->runs().empty() ? QStringLiteral("<clear>") : pane->runs().back().text;
    }

    // A fresh window whose converter library is bound from `libraryFolder`.
    void openWindow(const QString &libraryFolder)
    {
        form.reset();
        services = std::make_unique<TestServices>(libraryFolder);
        dialogs = std::make_unique<DialogAnswers>();
        form = std::make_unique<Form1>(*services);
        form->show();
    }

    // One tick of the real Timer1: its timeout signal, with whatever it is connected to.
    void tick() { QVERIFY(QMetaObject::invokeMethod(form->Timer1, "timeout")); }

private slots:
    // The program's own font set-up: the face substitutions and the embedded Sorvane.
    void initTestCase()
    {
        installTutorFonts();
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        openWindow(QStringLiteral(BRONTEL_DIR));
    }

    void cleanup()
    {
        form.reset();
        dialogs.reset();
        services.reset();
        dir.reset();
    }

    void typing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("temp");
        QTest::addColumn<int>("types");
        QTest::addColumn<int>("rightTypes");
        QTest::addColumn<int>("aTypes");
        QTest::addColumn<int>("jishu");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("blockColours");
        QTest::addColumn<QString>("shownMarks");

        const QByteArray two = "abc\ndef\n";
        const QString white = "WWWWWWWWWWWW";
        QTest::newRow("right so far") << two << "ab" << "abc" << 1 << 0 << 2 << 2 << "ab" << "GGWWWWWWWWWW" << "";
        QTest::newRow("wrong third letter") << two << "abd" << "abc" << 1 << 0 << 3 << 3 << "abd" << "GGRWWWWWWWWW" << "cross";
        QTest::newRow("Backspace takes it back") << two << "abd<BS>" << "abc" << 1 << 0 << 3 << 2 << "ab" << "GGWWWWWWWWWW" << "";
        QTest::newRow("two Backspaces") << two << "abd<BS><BS>" << "abc" << 1 << 0 << 3 << 1 << "a" << "GWWWWWWWWWWW" << "";
        QTest::newRow("corrected word is right") << two << "abd<BS>c" << "def" << 2 << 1 << 4 << 0 << "" << white << "check";
        QTest::newRow("complete with a wrong letter") << two << "xbc" << "def" << 2 << 0 << 3 << 0 << "" << white << "cross";
        QTest::newRow("capital is wrong") << two << "Abc" << "def" << 2 << 0 << 3 << 0 << "" << white << "cross";
        QTest::newRow("beyond the length") << two << "abdx" << "abc" << 1 << 0 << 4 << 4 << "abdx" << "GGRRWWWWWWWW" << "cross";
        QTest::newRow("Enter skips at full length") << two << "abdx<ENTER>" << "def" << 2 << 0 << 4 << 0 << "" << white << "cross";
        QTest::newRow("Enter part way does nothing") << two << "ab<ENTER>" << "abc" << 1 << 0 << 2 << 2 << "ab" << "GGWWWWWWWWWW" << "";
        QTest::newRow("Enter on a fresh word does nothing") << two << "<ENTER>" << "abc" << 1 << 0 << 0 << 0 << "" << white << "";
        QTest::newRow("PageDown skips") << two << "a<PGDN>" << "def" << 2 << 0 << 1 << 0 << "" << white << "";
        QTest::newRow("arrows and Esc are swallowed") << two << "ab<LEFT><ESC>c" << "def" << 2 << 1 << 3 << 0 << "" << white << "check";
        QTest::newRow("Backspace in an empty box") << two << "<BS>" << "abc" << 1 << 0 << 0 << -1 << "" << white << "";
        QTest::newRow("empty word skipped by Enter") << QByteArray("\nabc\n") << "<ENTER>" << "abc" << 2 << 0 << 0 << 0 << "" << white << "";
        QTest::newRow("letters past 12 colour nothing") << QByteArray("abcdefghijklmn\n") << "abcdefghijklmX" << "abcdefghijklmn" << 1 << 0 << 14 << 14 << "abcdefghijklmX" << "GGGGGGGGGGGG" << "cross";
        QTest::newRow("two equal words") << QByteArray("ab\nab\n") << "ab" << "ab" << 2 << 1 << 2 << 0 << "" << white << "check";
        QTest::newRow("apostrophe") << QByteArray("k'o\nx\n") << "k'o" << "x" << 2 << 1 << 3 << 0 << "" << white << "check";
        QTest::newRow("word with a NUL typed as shown") << QByteArray("ab\0cd\nxy\n", 9) << "abcd" << "xy" << 2 << 1 << 4 << 0 << "" << white << "check";
    }

    void typing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, keys);
        startFile(file);
        QVERIFY(form->control<Row::txtInput>()->isEnabled());
        type(keys);

        QTEST(practice::qs(form->run().Temp), "temp");
        QTEST(int(form->run().Types), "types");
        QTEST(int(form->run().RightTypes), "rightTypes");
        QTEST(int(form->run().ATypes), "aTypes");
        QTEST(int(form->run().Jishu), "jishu");
        QTEST(form->control<Row::txtInput>()->Text(), "input");
        QTEST(blocks(), "blockColours");
        QTEST(marks(), "shownMarks");
        // The run goes on: the box stays open and nothing was reported.
        QVERIFY(form->control<Row::txtInput>()->isEnabled());
        QVERIFY(!form->run().bOver2);
        QCOMPARE(dialogs->shown.size(), 0);
    }

    // Two words, the first right and the second with a wrong first letter, to the end.
    void wholeRun()
    {
        services->now = 40000;
        startFile("abc\r\ndef\r\n");
        QCOMPARE(form->run().Types, 1);
        QVERIFY(!form->Timer1->isActive());
        type("abc");
        QVERIFY(form->Timer1->isActive());
        QCOMPARE(form->run().Times, 40000.0f);
        type("xe");
        services->now = 40012;
        tick();
        QCOMPARE(form->control<Row::lbtime>()->Caption(), " 0:00:12");
        QCOMPARE(form->control<Row::lbshudu>()->Caption(), " 25 CPM");  // 5 characters in 12 s
        type("f");

        QCOMPARE(form->run().Types, 2);
        QCOMPARE(form->run().RightTypes, 1);
        QCOMPARE(form->run().ATypes, 6);
        QVERIFY(form->run().bOver2);
        QCOMPARE(form->control<Row::lbZql>()->Caption(), " 50");
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].text, "练习文件共有 2个单词，\n你只打对了 1个,还需要努力！");
        QCOMPARE(dialogs->shown[0].icon, MessageIcon::None);
        QVERIFY(!form->control<Row::txtInput>()->isEnabled());
        QVERIFY(!form->Timer1->isActive());
        QVERIFY(!form->isPracticeFileOpen());
        QCOMPARE(marks(), "");
        QCOMPARE(blocks(), "WWWWWWWWWWWW");
        QCOMPARE(form->control<Row::lblianxi>()->Caption(), "");
        QVERIFY(!form->control<Row::Label1>()->Visible());
        // The panes keep the last word and the last input.
        QCOMPARE(paneText(form->control<Row::Picture1>()), glyphsOf("def"));
        QCOMPARE(paneText(form->control<Row::Picture2>()), glyphsOf("xef"));

        // Finished: the clock stands still, and Lianxi only clears the word holder. A
        // timer still running would tick at its short interval during the wait.
        services->now = 40100;
        form->Timer1->setInterval(10);
        QTest::qWait(100);
        QCOMPARE(form->control<Row::lbtime>()->Caption(), " 0:00:12");
        QCOMPARE(form->control<Row::lbshudu>()->Caption(), " 25 CPM");
        form->Lianxi();
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(form->run().Types, 2);
    }

    void fileFields_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("presented");  // "!field@held" for a refused field

        // The reader's fields and their encodings are the core's table; here, what the
        // window presents of them: words, an empty word, and refused fields.
        QTest::newRow("CRLF lines") << QByteArray("abc\r\ndef\r\n") << QStringList{"abc", "def"};
        QTest::newRow("blank line is an empty word") << QByteArray("abc\n\ndef\n") << QStringList{"abc", "", "def"};
        QTest::newRow("field with a space") << QByteArray("xy\nab cd\nef\n") << QStringList{"xy", "!ab cd@xy", "ef"};
        QTest::newRow("refused first field") << QByteArray("\"ab cd\"\nef\n") << QStringList{"!ab cd@", "ef"};
    }

    // Starts the file and presses PageDown until the run finishes, noting each word.
    void fileFields()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, presented);
        startFile(file);
        QStringList seen;
        qsizetype refused = 0;
        for (int guard = 0; !form->run().bOver2 && guard < 20; ++guard) {
            if (dialogs->shown.size() > refused) {
                QCOMPARE(dialogs->shown.last().text, "练习文件格式不正确。");
                QCOMPARE(dialogs->shown.last().icon, MessageIcon::None);
                refused = dialogs->shown.size();
                seen << "!" + practice::qs(form->run().Temp) + "@" + form->control<Row::lblianxi>()->Caption();
                QCOMPARE(form->control<Row::txtInput>()->Text(), "");
                QCOMPARE(form->run().Jishu, 0);
            } else {
                QCOMPARE(form->control<Row::lblianxi>()->Caption(), practice::qs(form->run().Temp));
                QCOMPARE(paneText(form->control<Row::Picture1>()), glyphsOf(practice::qs(form->run().Temp)));
                seen << practice::qs(form->run().Temp);
            }
            type("<PGDN>");
        }
        QCOMPARE(seen, presented);
        int words = 0;
        for (const QString &w : presented)
            words += !w.startsWith(u'!');
        QCOMPARE(int(form->run().Types), words);
        QCOMPARE(dialogs->shown.size(), refused + 1);  // and the score
    }

    void extensionCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("LESSON.TxT") << "LESSON.TxT" << true;
        QTest::newRow("lesson.text") << "lesson.text" << false;
        QTest::newRow("a.txt.bak") << "a.txt.bak" << false;
    }

    void extensionCheck()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        writeFile(name, "abc\n");
        const QString chosen = dir->filePath(name);
        start(chosen);
        if (accepted) {
            QCOMPARE(practice::qs(form->run().Fname), chosen);
            QCOMPARE(practice::qs(form->run().Temp), "abc");
            QVERIFY(form->control<Row::txtInput>()->isEnabled());
            QVERIFY(dialogs->shown.isEmpty());
            return;
        }
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].text, "\n" + chosen + " 不是练习文本文件（*.TXT）！");
        QCOMPARE(dialogs->shown[0].icon, MessageIcon::Exclamation);
        QVERIFY(!form->control<Row::txtInput>()->isEnabled());
        QCOMPARE(form->run().Types, 0);
        // The refused name is not kept: cancelling the next dialog has no file to restart.
        QVERIFY(form->run().Fname.empty());
        start(QString());
        QCOMPARE(dialogs->shown.size(), 1);
    }

    void cancel_data()
    {
        QTest::addColumn<QString>("before");  // keys typed in a run first; null: no run
        QTest::addColumn<QString>("temp");
        QTest::addColumn<int>("types");
        QTest::addColumn<bool>("inputEnabled");
        QTest::newRow("before any run") << QString() << "" << 0 << false;
        QTest::newRow("during a run") << "abcd" << "abc" << 1 << true;
        QTest::newRow("after the run finished") << "abcdef" << "abc" << 1 << true;
    }

    void cancel()
    {
        QFETCH(QString, before);
        QString path;
        if (!before.isNull()) {
            path = startFile("abc\ndef\n");
            type(before);
        }
        form->letterBlock(1)->setForeColor(Qt::red);
        form->control<Row::lbtime>()->setCaption(" 0:01:00");
        form->control<Row::lbshudu>()->setCaption(" 9 CPM");
        form->control<Row::lbZql>()->setCaption(" 50");
        form->run().ATypes = 7;
        form->run().RightTypes = 2;
        const qsizetype shownBefore = dialogs->shown.size();
        start(QString());

        const DialogAnswers::Asked &asked = dialogs->asked.last();
        QCOMPARE(asked.folder, QDir(QCoreApplication::applicationDirPath()).absolutePath());
        QCOMPARE(asked.filters, QStringList{"练习文件(*.txt)"});
        QCOMPARE(asked.suffix, "txt");
        QCOMPARE(practice::qs(form->run().Fname), path);
        QTEST(practice::qs(form->run().Temp), "temp");
        QTEST(int(form->run().Types), "types");
        QTEST(form->control<Row::txtInput>()->isEnabled(), "inputEnabled");
        QCOMPARE(int(form->run().ATypes), 0);
        QCOMPARE(int(form->run().RightTypes), 0);
        QCOMPARE(form->control<Row::lbtime>()->Caption(), "0:00:00");
        QCOMPARE(form->control<Row::lbshudu>()->Caption(), "0 CPM");
        QCOMPARE(form->control<Row::lbZql>()->Caption(), "");
        QCOMPARE(blocks(), "WWWWWWWWWWWW");
        QCOMPARE(dialogs->shown.size(), shownBefore);
        QVERIFY(!form->Timer1->isActive());
    }

    void clockAndSpeed_data()
    {
        QTest::addColumn<float>("startedAt");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<float>("tickAt");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("speed");
        QTest::newRow("65 s") << 36000.0f << "a" << 36065.0f << " 0:01:05" << " 0 CPM";
        QTest::newRow("3725 s") << 36000.0f << "a" << 39725.0f << " 1:02:05" << " 0 CPM";
        QTest::newRow("59.6 s") << 36000.0f << "a" << 36059.6f << " 0:00:59" << " 1 CPM";
        QTest::newRow("10 characters in 20 s") << 36000.0f << "abcdefghij" << 36020.0f << " 0:00:20" << " 30 CPM";
        QTest::newRow("past midnight") << 86390.0f << "abcdefghij" << 10.0f << " 0:00:20" << " 30 CPM";
        QTest::newRow("same second") << 36000.0f << "a" << 36000.0f << " 0:00:00" << "0 CPM";
    }

    void clockAndSpeed()
    {
        QFETCH(float, startedAt);
        QFETCH(QString, keys);
        QFETCH(float, tickAt);
        startFile("abcdefghijklmnop\n");
        services->now = startedAt;
        type(keys);
        QVERIFY(form->Timer1->isActive());
        QCOMPARE(form->run().Times, startedAt);
        QCOMPARE(form->Timer1->interval(), 1000);
        services->now = tickAt;
        tick();
        QTEST(form->control<Row::lbtime>()->Caption(), "time");
        QTEST(form->control<Row::lbshudu>()->Caption(), "speed");
    }

    // A timer may fire a little early. An early tick waits for its whole second, so that
    // the clock never shows the second before the one that has just passed.
    // An early tick leaves the clock as it was and sets the window's catch-up timer for
    // its second; only that timer moves the clock (Timer1's own ticks are an hour apart
    // here). Stopping the clock stops a waiting catch-up too.
    void earlyTickWaitsForItsSecond()
    {
        startFile("abcdefghijklmnop\n");
        services->now = 36000;
        type("ab");
        form->Timer1->setInterval(3600 * 1000);
        auto *catchUp = form->findChild<QTimer *>(QStringLiteral("clockCatchUp"));
        QVERIFY(catchUp);
        const QString speeds[] = {" 120 CPM", " 60 CPM", " 40 CPM"};
        for (int second = 1; second <= 3; ++second) {
            services->now = 36000 + float(second) - 0.04f;   // 40 ms early
            const QString shown = form->control<Row::lbtime>()->Caption();
            tick();
            QCOMPARE(form->control<Row::lbtime>()->Caption(), shown);
            QVERIFY(catchUp->isActive());
            QVERIFY2(catchUp->remainingTime() <= 45, qPrintable(QString::number(catchUp->remainingTime())));
            services->now = 36000 + float(second);
            QTRY_COMPARE_WITH_TIMEOUT(form->control<Row::lbtime>()->Caption(), practice::qs(core::clockText(second)), 500);
            QCOMPARE(form->control<Row::lbshudu>()->Caption(), speeds[second - 1]);
            QVERIFY(form->Timer1->isActive());
            QVERIFY(!catchUp->isActive());
        }
        services->now = 36004 - 0.04f;
        tick();
        QVERIFY(catchUp->isActive());
        start(QString());   // a new start stops the clock
        QVERIFY(!form->Timer1->isActive());
        QVERIFY(!catchUp->isActive());
    }

    // The real Timer1, at a short interval, drives the clock: its timeout is connected
    // to the clock's tick.
    void realTimerMovesTheClock()
    {
        startFile("abcdefghijklmnop\n");
        services->now = 36000;
        type("a");
        QVERIFY(form->Timer1->isActive());
        form->Timer1->setInterval(10);
        services->now = 36005;
        QTRY_COMPARE_WITH_TIMEOUT(form->control<Row::lbtime>()->Caption(), " 0:00:05", 2000);
        services->now = 36007;
        QTRY_COMPARE_WITH_TIMEOUT(form->control<Row::lbtime>()->Caption(), " 0:00:07", 2000);
        QCOMPARE(form->control<Row::lbshudu>()->Caption(), " 8 CPM");   // 1 character in 7 s
    }

    // The finishing step, reached by PageDown on the last word with the counters set:
    // the score (the core's table has every grade) in lbZql and in a message box.
    void finishing()
    {
        startFile("abc\n");
        form->run().Types = 20;
        form->run().RightTypes = 17;
        type("<PGDN>");
        QCOMPARE(form->control<Row::lbZql>()->Caption(), " 85");
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].text, "练习文件共有 20个单词，\n你打对了 17个,太棒了！");
        QCOMPARE(dialogs->shown[0].icon, MessageIcon::None);
        QVERIFY(!form->control<Row::txtInput>()->isEnabled());
    }

    void emptyFile()
    {
        startFile("");
        QVERIFY(form->run().bOver2);
        QCOMPARE(form->run().Types, 0);
        QCOMPARE(form->control<Row::lbZql>()->Caption(), "");
        QCOMPARE(dialogs->shown.size(), 1);
        QVERIFY(dialogs->shown[0].text.contains("没有单词"));
        QVERIFY(!form->control<Row::txtInput>()->isEnabled());
        QVERIFY(!form->isPracticeFileOpen());
        QCOMPARE(form->control<Row::lblianxi>()->Caption(), "");
    }

    void cannotOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("duringRun");
        QTest::newRow("missing, before any run") << "gone.txt" << false;
        QTest::newRow("missing, during a run") << "gone.txt" << true;
        QTest::newRow("a folder, during a run") << "folder.txt" << true;
    }

    // A file that cannot be opened is reported and changes nothing else: a run in
    // progress goes on through its own file, with the letters already typed.
    void cannotOpen()
    {
        QFETCH(QString, name);
        QFETCH(bool, duringRun);
        QVERIFY(QDir(dir->path()).mkdir("folder.txt"));
        if (duringRun) {
            startFile("abc\ndef\n");
            type("a");
        }
        const QString bad = dir->filePath(name);
        start(bad);
        QCOMPARE(dialogs->shown.size(), 1);
        QVERIFY2(dialogs->shown[0].text.contains(bad), qPrintable(dialogs->shown[0].text));
        QCOMPARE(dialogs->shown[0].icon, MessageIcon::Critical);
        QCOMPARE(form->control<Row::txtInput>()->isEnabled(), duringRun);
        QCOMPARE(form->isPracticeFileOpen(), duringRun);
        QCOMPARE(form->control<Row::txtInput>()->Text(), duringRun ? "a" : "");
        if (duringRun) {
            type("bc");
            QCOMPARE(practice::qs(form->run().Temp), "def");
            QCOMPARE(form->run().RightTypes, 1);
        }
    }

    // The converter bound from a folder without the library: one message, and the run
    // works on without script.
    void missingLibrary()
    {
        QTemporaryDir empty;
        openWindow(empty.path());
        startFile("abc\ndef\n");
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].icon, MessageIcon::Critical);
        QVERIFY(dialogs->shown[0].text.contains(QDir::toNativeSeparators(empty.filePath("libBrontel.so"))));
        QCOMPARE(practice::qs(form->run().GlyphStr), "");
        QCOMPARE(form->control<Row::Label2>()->Caption(), "");
        type("abcxef");
        QCOMPARE(form->run().RightTypes, 1);
        QVERIFY(form->run().bOver2);
        QCOMPARE(dialogs->shown.size(), 2);
        QCOMPARE(form->control<Row::lbZql>()->Caption(), " 50");
    }

    // The script display steps put the converter's codes for the word into Label2,
    // GlyphStr and the pane, drawn with RotFont at (50, 0), and select the kept font back.
    void glyphPanes()
    {
        startFile("manju\ngisun\n");
        const QString word = glyphsOf("manju");
        QVERIFY(!word.isEmpty());
        QCOMPARE(form->control<Row::Label2>()->Caption(), word);
        QCOMPARE(practice::qs(form->run().GlyphStr), word);
        QCOMPARE(form->control<Row::Picture1>()->runs().size(), size_t(1));
        const platform::TextRun &run = form->control<Row::Picture1>()->runs().front();
        QCOMPARE(run.text, word);
        QCOMPARE(run.origin, QPointF(50, 0));
        QVERIFY(run.rotation != 0);
        QVERIFY(form->control<Row::Picture1>()->hDC().selectedFont() != form->RotFont->Handle());

        type("ma");
        QCOMPARE(paneText(form->control<Row::Picture2>()), glyphsOf("ma"));
        QCOMPARE(practice::qs(form->run().GlyphStr), glyphsOf("ma"));
        type("<BS>");
        QCOMPARE(paneText(form->control<Row::Picture2>()), glyphsOf("m"));
        QCOMPARE(form->control<Row::Picture2>()->runs().size(), size_t(1));
        QCOMPARE(paneText(form->control<Row::Picture1>()), word);
        QVERIFY(form->control<Row::Picture2>()->hDC().selectedFont() != form->RotFont->Handle());
    }

    void hint()
    {
        startFile("abc\ndef\n");
        type("<F1>");
        QVERIFY(form->run().bHelp);
        QVERIFY(form->control<Row::Label1>()->Visible());
        QCOMPARE(form->control<Row::Label1>()->Caption(), "abc");
        type("abc");
        QCOMPARE(form->control<Row::Label1>()->Caption(), "def");  // follows the presented word
        type("<F1>");
        QVERIFY(!form->run().bHelp);
        QVERIFY(!form->control<Row::Label1>()->Visible());
        type("<F1><PGDN>");
        QVERIFY(form->run().bOver2);
        QVERIFY(!form->control<Row::Label1>()->Visible());
        QCOMPARE(form->control<Row::Label1>()->Caption(), "");
        QVERIFY(form->run().bHelp);
    }

    // The hint holds the word presented last, also when that word is the one the word
    // holder already held (a refused field in between).
    void hintHoldsTheLastPresentedWord()
    {
        startFile("abc\nab cd\nabc\n");
        type("<PGDN>");
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(practice::qs(form->run().Temp), "ab cd");
        type("<F1>");
        QCOMPARE(form->control<Row::Label1>()->Caption(), "ab cd");
        type("<PGDN>");
        QCOMPARE(practice::qs(form->run().Temp), "abc");
        QCOMPARE(form->control<Row::lblianxi>()->Caption(), "abc");
        QCOMPARE(form->control<Row::Label1>()->Caption(), "abc");
        QVERIFY(form->control<Row::Label1>()->Visible());
    }

    void overlongLine_data()
    {
        QTest::addColumn<QByteArray>("before");   // words before the huge line
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("types");
        QTest::newRow("first line") << QByteArray() << "" << 0;
        QTest::newRow("after a word") << QByteArray("abc\n") << "ab" << 1;
    }

    // A line far longer than a field may be is no practice file: one clear message, and
    // the run ends at once (the reader stops at the bound instead of scanning on).
    void overlongLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, keys);
        const QByteArray huge(64 * qsizetype(core::PracticeFile::kMaxScanBytes), 'a');   // 4 MiB
        const QString path = startFile(before + huge + "\nxyz\n");
        type(keys + "<PGDN>");
        QCOMPARE(dialogs->shown.size(), 1);
        const Shown &shown = dialogs->shown[0];
        QVERIFY2(shown.text.startsWith(path + "\n不是练习文件"), qPrintable(shown.text));
        QCOMPARE(shown.icon, MessageIcon::Exclamation);
        QTEST(int(form->run().Types), "types");
        QVERIFY(form->run().bOver2);
        QVERIFY(!form->control<Row::txtInput>()->isEnabled());
        QVERIFY(!form->Timer1->isActive());
        QVERIFY(!form->isPracticeFileOpen());
        QCOMPARE(form->control<Row::lblianxi>()->Caption(), "");
        QCOMPARE(form->control<Row::lbZql>()->Caption(), "");
        // The program stays usable: the next file runs.
        startFile("def\n", "next.txt");
        QCOMPARE(practice::qs(form->run().Temp), "def");
        QVERIFY(form->control<Row::txtInput>()->isEnabled());
    }

    // The panes draw with the embedded Sorvane: the font resolves to it, each glyph code
    // is Sorvane's own outline, and the pixels differ from the face a missing font would
    // fall back to.
    void panesDrawSorvane()
    {
        QFile file(QStringLiteral(":/fonts/Sorvane.ttf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray fontData = file.readAll();
        startFile("manju\n");
        type("ma");
        for (controls::PictureBox *pane : {form->control<Row::Picture1>(), form->control<Row::Picture2>()}) {
            QCOMPARE(pane->runs().size(), size_t(1));
            const platform::TextRun &run = pane->runs().front();
            QCOMPARE(QFontInfo(run.font).family(), "Sorvane");
            const QRawFont drawn = QRawFont::fromFont(run.font);
            const QRawFont embedded(fontData, drawn.pixelSize());
            QVERIFY(drawn.isValid() && embedded.isValid());
            const QList<quint32> glyphs = drawn.glyphIndexesForString(run.text);
            QCOMPARE(glyphs, embedded.glyphIndexesForString(run.text));
            for (quint32 g : glyphs)
                QCOMPARE(drawn.pathForGlyph(g), embedded.pathForGlyph(g));

            const QImage shown = pane->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown, paneImage(pane, run));
            platform::TextRun fallback = run;
            fallback.font.setFamily(QStringLiteral("No Such Face"));
            QVERIFY(shown != paneImage(pane, fallback));
        }
    }

    void countersStopAt32767()
    {
        startFile("abc\ndef\n");
        form->run().Types = form->run().ATypes = form->run().RightTypes = 32767;
        type("abc");
        QCOMPARE(form->run().Types, 32767);
        QCOMPARE(form->run().ATypes, 32767);
        QCOMPARE(form->run().RightTypes, 32767);
    }
};

QTEST_MAIN(TestPracticeRun)
#include "test_practice_run.moc"

