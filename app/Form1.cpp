/*
 * Builds the main window: fixed size, window font, icon, background and controls, centred on the
 * primary screen. Then Form_Load prepares RotFont and the run before connectHandlers runs, so
 * control signals raised during loading reach no handler. The application-wide key filter is
 * installed last.
 */
#include "Form1.h"

#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "controls/units.h"
#include "core/controls.h"
#include "core/texts.h"
#include "frmAbout.h"
#include "platform/qfont.h"
#include "tablecontrols.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace layout = core::layout;

namespace {

const QSize kClientSize(layout::pixels(layout::kMainClient.width), layout::pixels(layout::kMainClient.height));

// A missing resource gives a null pixmap; paintEvent then draws a gradient instead.
QPixmap art(const char *name) { return QPixmap(QStringLiteral(":/art/") + QLatin1String(name)); }

} // namespace

Form1::Form1(core::Services &services, QWidget *parent) : QWidget(parent), m_run(*this, services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(core::kProgramTitle));
    // There is no maximize button, and setFixedSize keeps the window from being resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(platform::toQFont(core::StdFont(layout::kWindowFont)));

    QIcon icon;
    // Every size of the icon theme's set: the desktop picks the one it shows.
    const QDir icons(QStringLiteral(":/art/icons"));
    // Every icon-*.png in the resource folder becomes one size of the icon; files that fail to
    // load are skipped, and if none loads the default icon stays.
    for (const QString &file : icons.entryList({QStringLiteral("icon-*.png")})) {
        const QPixmap pm(icons.filePath(file));
        if (!pm.isNull())
            icon.addPixmap(pm);
    }
    if (!icon.isNull())
        setWindowIcon(icon);
    m_background = art("background.jpg");

    createControls();

    // With no primary screen the window keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // For example, a 600x400 client on an available area centred at (960,520) moves to
        // (660,320).
        QRect r(QPoint(0, 0), kClientSize);
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }

    Form_Load();
    connectHandlers();
    // Installed on qApp, so key presses in every widget reach eventFilter, not only those of this
    // window.
    qApp->installEventFilter(this);
}

void Form1::connectHandlers()
{
    using layout::Row;
    connect(control<Row::ImgAbout>(), &controls::ImageBox::click, this, &Form1::ImgAbout_Click);
    connect(control<Row::ImgStart>(), &controls::ImageBox::click, this, &Form1::ImgStart_Click);
    connect(control<Row::txtInput>(), &controls::TextBox::change, this, &Form1::txtInput_Change);
    connect(control<Row::txtInput>(), &controls::TextBox::keyDown, this, &Form1::txtInput_KeyDown);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(m_clockCatchUp, &QTimer::timeout, this, &Form1::clockCatchUp);
}


void Form1::createControls()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(core::kTimer1IntervalMs);
    // A precise timer does not fire early; an early tick is still caught by the run.
    Timer1->setTimerType(Qt::PreciseTimer);
    m_clockCatchUp = new QTimer(this);
    m_clockCatchUp->setObjectName(QStringLiteral("clockCatchUp"));
    // Starts only on request and fires once, to finish an early tick's wait.
    m_clockCatchUp->setSingleShot(true);
    m_clockCatchUp->setTimerType(Qt::PreciseTimer);

    m_controls.create(layout::kMainControls, this);
}

controls::Label *Form1::letterBlock(int p) const
{
    // Outside the block positions this returns nullptr. Inside, the row's control is cast to
    // Label, so block rows must be made as labels.
    return layout::isBlock(p) ? static_cast<controls::Label *>(control(layout::blockRow(p))) : nullptr;
}

void Form1::Form_Load()
{
    // RotFont is built before the run's Form_Load, so any drawScript that loading causes finds a
    // font handle.
    RotFont = std::make_unique<CLogFont>();
    const core::StdFont paneFont = control<layout::Row::Picture1>()->stdFont();
    // setLogFont copies the description, so the local paneFont may go out of scope afterwards.
    RotFont->setLogFont(&paneFont);
    // Setting the angle after the font builds the handle again; the turned handle is the one kept.
    RotFont->setRotation(float(layout::kScriptTurnDegrees));
    m_run.Form_Load();
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_background.isNull()) {
        // The picture is drawn at its own size, unscaled, from the top left corner.
        p.drawPixmap(0, 0, m_background);
        return;
    }
    // Without the picture: its gradient alone, from blue to nearly white.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x3a, 0x6e, 0xc0));
    g.setColorAt(1, QColor(0xf2, 0xf6, 0xfc));
    p.fillRect(rect(), g);
}

void Form1::ImgAbout_Click()
{
    // This is modal: exec returns only once the About window is closed.
    frmAbout about(this);
    about.exec();
}
