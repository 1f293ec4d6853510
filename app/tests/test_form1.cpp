// The main window right after load, and the About window it opens.
#include "Form1.h"
#include "desktopservices.h"
#include "practice/qtext.h"
#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "fonts.h"
#include "frmAbout.h"
#include "platform/fonttable.h"
#include "platform/screen.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>
#include "core/controls.h"

using core::layout::Row;
using core::layout::AboutRow;

namespace {

// The same face name is held as a QString for Qt fonts and as a u16string for StdFont comparisons.
const QString kSong = QStringLiteral("宋体");
const std::u16string kSongFace = u"宋体";

// What one opening of the About window showed.
struct AboutSnapshot {
    QString title;
    QSize size;
    QStringList controls;  // name, geometry, text of each control
    // This is true only for application-modal windows.
    bool modal = false;
    bool okHasFocus = false;
    QPoint centre;
    // The defaulted comparison lets three openings be checked field by field in a single QCOMPARE.
    bool operator==(const AboutSnapshot &) const = default;
};

// Reads the running dialog. It writes one line per child widget, "name x,y,w,h text". The text is
// a Label's caption or a push button's text, and empty for any other widget.
AboutSnapshot snapshot(frmAbout *dlg)
{
    AboutSnapshot s;
    s.title = dlg->windowTitle();
    s.size = dlg->size();
    s.modal = dlg->windowModality() == Qt::ApplicationModal;
    s.okHasFocus = dlg->focusWidget() == dlg->control<AboutRow::cmdOK>();
    s.centre = dlg->geometry().center();
    for (QWidget *w : dlg->findChildren<QWidget *>()) {
        QString text;
        if (auto *l = qobject_cast<controls::Label *>(w))
            text = l->Caption();
        else if (auto *b = qobject_cast<QPushButton *>(w))
            text = b->text();
        const QRect g = w->geometry();
        s.controls << QStringLiteral("%1 %2,%3,%4,%5 %6")
                          .arg(w->objectName()).arg(g.x()).arg(g.y()).arg(g.width())
                          .arg(g.height()).arg(text);
    }
    return s;
}

} // namespace

// Each test gets a fresh Form1, built in init after the DPI is pinned and destroyed in cleanup
// before the override is removed. The services object lasts for the whole test run.
class TestForm1 : public QObject {
    Q_OBJECT

    DesktopServices services;
    // It is a unique_ptr so that a test can destroy the window early. The reset in cleanup does
    // nothing after that.
    std::unique_ptr<Form1> form;

    // Clicks ImgAbout; while the modal window runs, records it and closes it with `close`.
    // A window that `close` left open is closed after 500 ms so that the test does not
    // hang, and the test fails for it.
    AboutSnapshot openAbout(const std::function<void(frmAbout *)> &close)
    {
        AboutSnapshot seen;
        bool ran = false;
        bool leftOpen = false;
        // The zero-delay timer fires inside the modal loop that the click below enters. The click
        // does not return until the window has closed.
        QTimer::singleShot(0, this, [&] {
            auto *dlg = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
            // A failing QVERIFY returns only from this lambda, so `ran` is how the outer code
            // learns of the failure.
            QVERIFY(dlg);
            ran = true;
            seen = snapshot(dlg);
            close(dlg);
            // The timer takes dlg as its context, so it is dropped if the dialog is destroyed
            // first.
            QTimer::singleShot(500, dlg, [dlg, &leftOpen] {
                leftOpen = true;
                dlg->reject();
            });
        });
        QTest::mouseClick(form->control<Row::ImgAbout>(), Qt::LeftButton);
        // QVERIFY returns void on failure, which this function cannot do because it returns a
        // snapshot. Wrapping each check in a lambda that runs at once gets around that.
        [&] { QVERIFY(ran); }();
        [&] { QVERIFY2(!leftOpen, "the About window stayed open"); }();
        [&] { QVERIFY(QApplication::activeModalWidget() == nullptr); }();
        return seen;
    }

private slots:
    // The program's own font set-up, so that the panes' font is the embedded Sorvane.
    void initTestCase()
    {
        // This runs once, before the first test.
        installTutorFonts();
    }

    void init()
    {
        // The DPI is pinned before Form1 is built, so the window's fonts are sized at 96 dpi.
        platform::overrideScreenDpiY(96);
        form = std::make_unique<Form1>(services);
    }
    void cleanup()
    {
        form.reset();
        platform::overrideScreenDpiY(0);
    }

    void window()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Velmora"));
        // The icon at every size of the icon theme: the desktop picks the one it shows.
        const QList<QSize> iconSizes = form->windowIcon().availableSizes();
        for (int side : {16, 24, 32, 48, 64, 128, 256, 512})
            QVERIFY2(iconSizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        // The minimum and maximum sizes being equal means the window cannot be resized.
        QCOMPARE(form->size(), QSize(614, 336));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(form->font().family(), kSong);
        QCOMPARE(form->font().pixelSize(), 19);   // 14.25 points at 96 dpi
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // A 2-pixel tolerance allows for rounding when the window is centred on the screen's
        // available area.
        QVERIFY((form->geometry().center() - screenCentre).manhattanLength() <= 2);
    }

    void controlsAtStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");  // an empty size: the control sizes itself
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("caption");

        QTest::newRow("Picture2") << "Picture2" << QRect(132, 100, 81, 177) << true << QString();
        QTest::newRow("txtInput") << "txtInput" << QRect(328, 244, 265, 33) << true << QString();
        QTest::newRow("Picture1") << "Picture1" << QRect(40, 96, 61, 181) << true << QString();
        // The top edges of lb1 to lb12, all placed at x 24. These labels size themselves, so only
        // their positions are checked.
        const int tops[12] = {96, 109, 122, 135, 148, 161, 174, 187, 201, 214, 227, 240};
        for (int p = 1; p <= 12; ++p) {
            const QString name = QStringLiteral("lb%1").arg(p);
            QTest::newRow(qPrintable(name)) << name << QRect(24, tops[p - 1], 0, 0) << true
                                            << QStringLiteral("█");
        }
        QTest::newRow("Label2") << "Label2" << QRect(416, 100, 137, 21) << false << QString();
        QTest::newRow("Image1") << "Image1" << QRect(232, 224, 60, 57) << false << QString();
        QTest::newRow("Image2") << "Image2" << QRect(232, 224, 60, 57) << false << QString();
        QTest::newRow("ImgAbout") << "ImgAbout" << QRect(500, 44, 94, 22) << true << QString();
        QTest::newRow("ImgStart") << "ImgStart" << QRect(380, 44, 94, 22) << true << QString();
        QTest::newRow("lbtime") << "lbtime" << QRect(76, 300, 0, 0) << true << "0:00:00";
        QTest::newRow("lbshudu") << "lbshudu" << QRect(184, 300, 65, 17) << true << "0 CPM";
        QTest::newRow("lbZql") << "lbZql" << QRect(308, 300, 65, 17) << true << QString();
        // Its top of 440 lies below the 336-pixel-high window.
        QTest::newRow("lblianxi") << "lblianxi" << QRect(524, 440, 164, 77) << true << QString();
        QTest::newRow("Label1") << "Label1" << QRect(332, 148, 257, 37) << false << QString();
    }

    void controlsAtStart()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        QFETCH(QString, caption);

        auto *w = form->findChild<QWidget *>(name);
        QVERIFY(w);
        // An empty expected size means the control sizes itself, so only its position is compared.
        if (geometry.size().isEmpty())
            QCOMPARE(w->pos(), geometry.topLeft());
        else
            QCOMPARE(w->geometry(), geometry);
        // isHidden is used because the form is never shown. isVisible would be false for every
        // child.
        QCOMPARE(!w->isHidden(), visible);
        if (auto *l = qobject_cast<controls::Label *>(w)) {
            QCOMPARE(l->Caption(), caption);
            QCOMPARE(l->autoFillBackground(), false);
        }
    }

    void fontsAndColours()
    {
        // Both panes use Sorvane at 36 points, weight 400, with 0 in the last field. The Song
        // fonts below carry 134 there.
        const core::StdFont display(u"Sorvane", 36, 400, 0);
        QCOMPARE(form->control<Row::Picture1>()->stdFont(), display);
        QCOMPARE(form->control<Row::Picture2>()->stdFont(), display);
        QCOMPARE(form->control<Row::txtInput>()->stdFont(), core::StdFont(kSongFace, 18, 400, 134));
        for (int p = 1; p <= 12; ++p) {
            QCOMPARE(form->letterBlock(p)->stdFont(), core::StdFont(kSongFace, 21.75, 400, 134));
            QCOMPARE(form->letterBlock(p)->ForeColor(), QColor(Qt::white));
            QVERIFY(form->letterBlock(p)->AutoSize());
        }
        // Numbers outside 1 to 12 have no letter block.
        QVERIFY(form->letterBlock(0) == nullptr && form->letterBlock(13) == nullptr);
        for (auto *l : {form->control<Row::lbtime>(), form->control<Row::lbshudu>(), form->control<Row::lbZql>()}) {
            QCOMPARE(l->stdFont(), core::StdFont(kSongFace, 10.5, 400, 134));
            QVERIFY(l->alignment() & Qt::AlignRight);
        }
        QCOMPARE(form->control<Row::lblianxi>()->stdFont(), core::StdFont(kSongFace, 18, 400, 134));
        QCOMPARE(form->control<Row::lblianxi>()->ForeColor(), QColor(Qt::black));
        QCOMPARE(form->control<Row::Label1>()->stdFont(), core::StdFont(u"Times New Roman", 18, 400, 0));
        // Label2 has no font of its own, so it takes the window's font.
        QCOMPARE(form->control<Row::Label2>()->font().family(), kSong);  // the window font
    }

    void layering()
    {
        // Picture1 covers the right part of the letter blocks; the holder is off-screen.
        QCOMPARE(form->childAt(45, 100), form->control<Row::Picture1>());
        QCOMPARE(form->childAt(26, 100), form->control<Row::lb1>());
        QVERIFY(!form->rect().intersects(form->control<Row::lblianxi>()->geometry()));
    }

    void loadHandling()
    {
        QVERIFY(form->RotFont);
        QCOMPARE(form->RotFont->Rotation(), 270.0f);
        const uint32_t h = form->RotFont->Handle();
        QVERIFY(h != 0);
        QCOMPARE(form->RotFont->LogFont()->Name(), std::u16string(u"Sorvane"));
        QCOMPARE(form->RotFont->LogFont()->Size(), 36.0);
        QCOMPARE(platform::fontObject(h)->escapement, 2700);
        // 36 points at 96 dpi give 48 pixels.
        QCOMPARE(platform::fontObject(h)->font.pixelSize(), 48);
        // QFontInfo reports the family that was actually matched, so this shows the embedded
        // Sorvane was found.
        QCOMPARE(QFontInfo(platform::fontObject(h)->font).family(), QStringLiteral("Sorvane"));

        QCOMPARE(form->run().Lianxicishu, int16_t(1));
        QCOMPARE(form->run().nowLianXiCiShu, int16_t(0));
        QCOMPARE(form->run().Jishu, int16_t(0));
        QVERIFY(!form->run().bHelp && !form->run().bOver2);
        QCOMPARE(form->run().Types + form->run().ATypes + form->run().RightTypes, 0);
        QCOMPARE(form->run().Times, 0.0f);
        QVERIFY(practice::qs(form->run().Fname).isEmpty() && practice::qs(form->run().Temp).isEmpty() && practice::qs(form->run().oldInput).isEmpty()
                && practice::qs(form->run().GlyphStr).isEmpty());
        QCOMPARE(form->run().WordCount, 0);
    }

    void idleBeforeFirstRun()
    {
        QCOMPARE(form->Timer1->interval(), 1000);
        QVERIFY(!form->Timer1->isActive());
        QVERIFY(!form->control<Row::txtInput>()->isEnabled());
        QVERIFY(form->control<Row::txtInput>()->Text().isEmpty());
        // Keys typed into the disabled box leave its text empty.
        QTest::keyClicks(form->control<Row::txtInput>(), QStringLiteral("abka"));
        QVERIFY(form->control<Row::txtInput>()->Text().isEmpty());
        QVERIFY(form->control<Row::Picture1>()->runs().empty() && form->control<Row::Picture2>()->runs().empty());
    }

    void closingReleasesRotFont()
    {
        // The count is taken before the window is destroyed. Afterwards, three font objects are
        // gone.
        const int live = platform::liveFontCount();
        form.reset();
        // RotFont and the two panes' own fonts are gone.
        QCOMPARE(platform::liveFontCount(), live - 3);
    }

    void aboutWindow()
    {
        // Moving the window off centre shows that the About window centres on the form and not on
        // the screen.
        form->move(10, 10);  // away from the screen's centre
        AboutSnapshot byEnter = openAbout([this](frmAbout *dlg) {
            QCOMPARE(dlg->parentWidget(), form.get());
            QCOMPARE(dlg->control<AboutRow::cmdOK>()->text(), QStringLiteral("好"));
            QVERIFY(dlg->control<AboutRow::cmdOK>()->isDefault());
            QVERIFY(!(dlg->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(dlg->control<AboutRow::lblDescription>()->stdFont(), core::StdFont(u"MS Sans Serif", 9.75, 400, 0));
            QCOMPARE(dlg->control<AboutRow::Image1>()->geometry(), QRect(4, 4, 302, 116));
            // The whole help, wrapped to its label, fits in it.
            const QLabel *help = dlg->control<AboutRow::Label1>();
            // The label's text is wrapped at the label's width in an area 10,000 pixels tall. The
            // height the wrapped text needs must fit the label.
            const int needed = help->fontMetrics().boundingRect(QRect(0, 0, help->width(), 10000), Qt::TextWordWrap,
                                                               help->text()).height();
            QVERIFY2(needed <= help->height(), qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(help->height())));
            // Return on the focused OK button, which is the default button, closes the window.
            QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(byEnter.title, QStringLiteral("About Pelquin"));
        QCOMPARE(byEnter.size, QSize(550, 270));
        QVERIFY(byEnter.modal);
        QVERIFY(byEnter.okHasFocus);
        QVERIFY((byEnter.centre - form->geometry().center()).manhattanLength() <= 2);
        // This is the OK button's recorded name, geometry and text.
        QVERIFY(byEnter.controls.contains(QStringLiteral("cmdOK 404,208,84,23 好")));

        const AboutSnapshot byEsc = openAbout([](frmAbout *dlg) {
            QTest::keyClick(dlg->focusWidget(), Qt::Key_Escape);
        });
        const AboutSnapshot byButton = openAbout([](frmAbout *dlg) {
            QTest::mouseClick(dlg->control<AboutRow::cmdOK>(), Qt::LeftButton);
        });
        // Closing by Escape or by the button must show exactly the same window as closing by
        // Enter. Each opening builds the same layout.
        QCOMPARE(byEsc, byEnter);
        QCOMPARE(byButton, byEnter);
    }

    void aboutTexts()
    {
        // The window is built without being shown, just to read its texts.
        const frmAbout about;
        const QStringList help = about.control<AboutRow::Label1>()->Caption().split(u'\n');
        // The heading is followed by four numbered lines, each starting with its number and "，".
        QCOMPARE(help.size(), 5);
        QCOMPARE(help[0], QStringLiteral("使用帮助："));
        for (int i = 1; i <= 4; ++i)
            QVERIFY(help[i].startsWith(QStringLiteral("%1，").arg(i)));
        // Enter skips only once the word's length is typed; PageDown skips at any time.
        QVERIFY(help[4].contains(QStringLiteral("按ENTER键强行跳过。")));
        QVERIFY(help[4].endsWith(QStringLiteral("按PageDown键可随时跳过当前单词。")));

        const QStringList desc = about.control<AboutRow::lblDescription>()->Caption().split(u'\n');
        // The description has four lines. Only the first three are checked.
        QCOMPARE(desc.size(), 4);
        QVERIFY(desc[0].startsWith(QStringLiteral("Velmora Version 1.0.0 Beta  ")));
        QVERIFY(desc[0].endsWith(QStringLiteral("（Pelquin）")));
        QCOMPARE(desc[1], QStringLiteral("采用穆林德夫满文转写,字母ū在输入时请用v代替,s~用x代替。"));
        QCOMPARE(desc[2], QStringLiteral("特定字母写法为：k',g',h',ts',ts'i,dz,z~,sy,cy,jy。"
                                         "(z~输入时用z代替；输入' 时用半角字符) "));
    }
};

QTEST_MAIN(TestForm1)
#include "test_form1.moc"

