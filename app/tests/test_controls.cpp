// The controls over Qt widgets: notifications, key codes and swallowing, the glyph
// pane's kept drawing, and the image button.
#include "CLogFont.h"
#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "core/keys.h"
#include "platform/screen.h"

#include <QSignalSpy>
#include <QtTest>

using namespace controls;

// A window in miniature whose handlers are connected to the controls' signals by pointer
// to member, as Form1's are.
class HandlerWindow : public QWidget {
public:
    // The handlers are private members, yet connecting them here by pointer to member works
    // because the connect calls are inside the class.
    HandlerWindow()
    {
        box = new TextBox(this);
        holder = new Label(this);
        button = new ImageBox(this);
        connect(box, &TextBox::change, this, &HandlerWindow::box_Change);
        connect(box, &TextBox::keyDown, this, &HandlerWindow::box_KeyDown);
        connect(holder, &Label::change, this, &HandlerWindow::holder_Change);
        connect(button, &ImageBox::click, this, &HandlerWindow::button_Click);
    }
    TextBox *box;
    Label *holder;
    ImageBox *button;
    // Each handler appends one entry, so the tests can compare the exact order of events.
    QStringList log;

private:
    void box_Change() { log << QStringLiteral("change ") + box->Text(); }
    // keyCode arrives by reference. Setting it to 0 swallows the key, so Escape and Left never
    // reach the box, although the log still records them.
    void box_KeyDown(int &keyCode, int shift)
    {
        log << QStringLiteral("key %1 %2").arg(keyCode).arg(shift);
        if (keyCode == core::key::kEscape || keyCode == core::key::kLeft)
            keyCode = 0;
    }
    void holder_Change() { log << QStringLiteral("caption ") + holder->Caption(); }
    void button_Click() { log << QStringLiteral("click"); }
};

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void labelNotifiesInsideTheSetter()
    {
        Label source, hint;
        QString seen;
        connect(&source, &Label::change, &source, [&] {
            seen = source.Caption();
            hint.setCaption(source.Caption());
        });
        // The change signal is emitted synchronously from inside setCaption.
        source.setCaption(QStringLiteral("abka"));
        // Both effects happened before setCaption returned.
        QCOMPARE(seen, QStringLiteral("abka"));
        QCOMPARE(hint.Caption(), QStringLiteral("abka"));

        // Setting the caption it already holds notifies as well: a handler that copies
        // the caption elsewhere must run, since the copy may have been changed since.
        QSignalSpy spy(&source, &Label::change);
        hint.setCaption(QStringLiteral("other"));
        source.setCaption(QStringLiteral("abka"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(hint.Caption(), QStringLiteral("abka"));
        // setText, the name QLabel gives this setter, goes through the same notification path.
        source.setText(QString());  // the QLabel name notifies too
        QCOMPARE(spy.count(), 2);
        QCOMPARE(hint.Caption(), QString());
    }

    void labelAutoSizeKeepsCorner()
    {
        Label l;
        l.setGeometry(10, 20, 200, 12);
        // With AutoSize on, the label widens to fit its caption but keeps its top-left corner at
        // 10,20.
        l.setAutoSize(true);
        l.setCaption(QStringLiteral("0:00:00"));
        const int narrow = l.width();
        l.setCaption(QStringLiteral(" 10:01:05"));
        QCOMPARE(l.pos(), QPoint(10, 20));
        QVERIFY(l.width() > narrow);
    }

    void virtualKeyCodes_data()
    {
        // Each row maps a Qt key to the virtual key code the controls report. Both Return and
        // keypad Enter give 13.
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("vk");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 27;
        QTest::newRow("F1") << int(Qt::Key_F1) << 112;
        QTest::newRow("Left") << int(Qt::Key_Left) << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << 40;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 34;
        QTest::newRow("Return") << int(Qt::Key_Return) << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 8;
        QTest::newRow("a") << int(Qt::Key_A) << 65;
        QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << 222;
    }

    void virtualKeyCodes()
    {
        QFETCH(int, qtKey);
        // QTEST compares the result against the row's "vk" column.
        QTEST(virtualKeyCode(qtKey), "vk");
    }

    void textBoxChangeAlsoForProgramText()
    {
        TextBox box;
        QSignalSpy spy(&box, &TextBox::change);
        box.setText(QStringLiteral("ab"));
        // Text set by the program notifies once, just like typed text does.
        QCOMPARE(spy.count(), 1);
        QTest::keyClicks(&box, QStringLiteral("c"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(box.Text(), QStringLiteral("abc"));
    }

    // keyDown comes before the box acts; a key cleared to 0 never reaches the box.
    void textBoxSwallowsClearedKeys()
    {
        TextBox box;
        box.setText(QStringLiteral("abc"));
        QString textAtKeyDown;
        bool swallow = true;
        connect(&box, &TextBox::keyDown, &box, [&](int &keyCode, int) {
            // Reading the text here shows what the box held before it handled the key.
            textAtKeyDown = box.Text();
            if (swallow && keyCode == core::key::kBack)
                keyCode = 0;
        });
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(textAtKeyDown, QStringLiteral("abc"));
        QCOMPARE(box.Text(), QStringLiteral("abc"));

        swallow = false;
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(textAtKeyDown, QStringLiteral("abc"));  // seen before the deletion
        QCOMPARE(box.Text(), QStringLiteral("ab"));
    }

    void textBoxTakesLatinKeysOnly()
    {
        TextBox box;
        // The box switches input methods off and asks for Latin-only input.
        QVERIFY(!box.testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(box.inputMethodHints() & Qt::ImhLatinOnly);
    }

    // The pane keeps what was drawn and paints it again on every exposure; cls clears.
    void paneRepaintsWhatItDrew()
    {
        platform::overrideScreenDpiY(96);
        PictureBox pane;
        // The pane is the size of Picture1 in the main window. Its font is rotated 270 degrees,
        // the angle the main window uses for its rotated font.
        pane.resize(61, 181);
        pane.setStdFont(core::StdFont(u"Liberation Sans", 18));
        CLogFont rot;
        rot.setLogFont(&pane.stdFont());
        rot.setRotation(270);

        // The blank image is grabbed before anything is drawn, as the reference for what cls must
        // bring back.
        const QImage blank = pane.grab().toImage();
        pane.cls();
        // selectFont returns the font that was selected before, and it is put back once printing
        // is done.
        const auto old = pane.hDC().selectFont(rot.Handle());
        pane.setCurrentX(50);
        pane.setCurrentY(0);
        pane.print(QStringLiteral("HHHH"));
        pane.hDC().selectFont(old);

        const QImage drawn = pane.grab().toImage();
        QVERIFY(drawn != blank);
        // Showing the pane and calling repaint force a real paint. The result must equal the
        // drawing, so the pane replays what it kept.
        pane.show();
        pane.repaint();
        QCOMPARE(pane.grab().toImage(), drawn);

        pane.cls();
        QCOMPARE(pane.grab().toImage(), blank);
        // This class has no init or cleanup, so the test removes its own DPI override.
        platform::overrideScreenDpiY(0);
    }

    void handlersRunInsideTheEvent()
    {
        HandlerWindow w;
        w.holder->setCaption(QStringLiteral("abka"));
        QCOMPARE(w.log.takeFirst(), QStringLiteral("caption abka"));  // already ran
        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(w.log.takeFirst(), QStringLiteral("click"));

        w.box->setText(QStringLiteral("ab"));
        w.box->setCursorPosition(1);
        // Ctrl+B logs Control (17) and then B (66), both with shift 2, and inserts nothing. A
        // plain B at cursor 1 gives "abb". Escape and Left are logged, then cleared.
        QTest::keyClick(w.box, Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(w.box, Qt::Key_B);
        QTest::keyClick(w.box, Qt::Key_Escape);
        QTest::keyClick(w.box, Qt::Key_Left);
        const QStringList expected = {
            QStringLiteral("change ab"), QStringLiteral("key 17 2"), QStringLiteral("key 66 2"),
            QStringLiteral("key 66 0"),  QStringLiteral("change abb"), QStringLiteral("key 27 0"),
            QStringLiteral("key 37 0")};
        QCOMPARE(w.log, expected);
        // Inserting "b" at position 1 moved the cursor to 2, and the swallowed Left left it there.
        QCOMPARE(w.box->cursorPosition(), 2);  // Left never reached the box
    }

    void imageClicksWithMouseOnly()
    {
        ImageBox img;
        QPixmap pm(94, 22);
        pm.fill(Qt::gray);
        img.setPicture(pm);
        // The image takes the size of its picture.
        QCOMPARE(img.size(), QSize(94, 22));
        QCOMPARE(img.focusPolicy(), Qt::NoFocus);
        QSignalSpy spy(&img, &ImageBox::click);
        QTest::mouseClick(&img, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // Neither a right click nor Space makes a click. With no focus, the image never gets the
        // key.
        QTest::mouseClick(&img, Qt::RightButton);
        QTest::keyClick(&img, Qt::Key_Space);
        QCOMPARE(spy.count(), 1);

        img.setBorderStyle(true);  // a single-line border adds two pixels a side
        QCOMPARE(img.size(), QSize(98, 26));
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
