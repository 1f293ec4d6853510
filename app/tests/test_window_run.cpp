// What the Qt window itself does in a run, beyond what the scripted runs (replayed
// against it in test_scripted_runs) see: the converter bound from the program's folder,
// the glyph panes drawn with the rotated, embedded Sorvane, and the real timers that move
// the clock. Keys are real key events on txtInput; the window's Open File dialog and
// message boxes are answered as a learner would.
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
#include "dialoganswers.h"
#include "testservices.h"

#include <QDir>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using core::MessageIcon;
using core::layout::Row;

namespace {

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

class TestWindowRun : public QObject {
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

    // Types letters into txtInput, one key press each.
    void type(const QString &letters) { QTest::keyClicks(form->control<Row::txtInput>(), letters); }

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

    // The real timers move the clock: Timer1's timeout is connected to the clock's tick
    // (here at a short interval), and the catch-up timer that an early tick sets fires by
    // itself and shows the second that tick waited for.
    void realTimersMoveTheClock()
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

        form->Timer1->setInterval(3600 * 1000);
        auto *catchUp = form->findChild<QTimer *>(QStringLiteral("clockCatchUp"));
        QVERIFY(catchUp);
        services->now = 36008 - 0.04f;   // 40 ms early
        tick();
        QCOMPARE(form->control<Row::lbtime>()->Caption(), " 0:00:07");
        QVERIFY(catchUp->isActive());
        services->now = 36008;
        QTRY_COMPARE_WITH_TIMEOUT(form->control<Row::lbtime>()->Caption(), " 0:00:08", 500);
        QVERIFY(!catchUp->isActive());
        QVERIFY(form->Timer1->isActive());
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
        QTest::keyClick(form->control<Row::txtInput>(), Qt::Key_Backspace);
        QCOMPARE(paneText(form->control<Row::Picture2>()), glyphsOf("m"));
        QCOMPARE(form->control<Row::Picture2>()->runs().size(), size_t(1));
        QCOMPARE(paneText(form->control<Row::Picture1>()), word);
        QVERIFY(form->control<Row::Picture2>()->hDC().selectedFont() != form->RotFont->Handle());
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
};

QTEST_MAIN(TestWindowRun)
#include "test_window_run.moc"
