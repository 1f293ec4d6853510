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

#include <QGuiApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace layout = core::layout;

namespace {

const QSize kClientSize(controls::twips(layout::kMainClient.width), controls::twips(layout::kMainClient.height));

QPixmap art(const char *name) { return QPixmap(QStringLiteral(":/art/") + QLatin1String(name)); }

// The member that holds the control of a name.
template <typename T>
using Members = std::initializer_list<std::pair<std::string_view, T *Form1::*>>;

template <typename T>
bool keepIn(Form1 &form, Members<T> members, std::string_view name, QWidget *control)
{
    for (const auto &[n, member] : members)
        if (n == name) {
            form.*member = qobject_cast<T *>(control);
            return true;
        }
    return false;
}

} // namespace

Form1::Form1(core::Services &services, QWidget *parent) : QWidget(parent), m_run(*this, services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(core::kProgramTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(platform::toQFont(core::StdFont(layout::kWindowFont)));

    QIcon icon;
    for (const char *file : {"icon-16.png", "icon-32.png"}) {
        const QPixmap pm = art(file);
        if (!pm.isNull())
            icon.addPixmap(pm);
    }
    if (!icon.isNull())
        setWindowIcon(icon);
    m_background = art("background.jpg");

    createControls();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), kClientSize);
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }

    Form_Load();
    connectHandlers();
}

void Form1::connectHandlers()
{
    connect(ImgAbout, &controls::ImageBox::click, this, &Form1::ImgAbout_Click);
    connect(ImgStart, &controls::ImageBox::click, this, &Form1::ImgStart_Click);
    connect(txtInput, &controls::TextBox::change, this, &Form1::txtInput_Change);
    connect(txtInput, &controls::TextBox::keyDown, this, &Form1::txtInput_KeyDown);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(m_clockCatchUp, &QTimer::timeout, this, &Form1::clockCatchUp);
}


void Form1::createControls()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // A precise timer does not fire early; an early tick is still caught by the run.
    Timer1->setTimerType(Qt::PreciseTimer);
    m_clockCatchUp = new QTimer(this);
    m_clockCatchUp->setObjectName(QStringLiteral("clockCatchUp"));
    m_clockCatchUp->setSingleShot(true);
    m_clockCatchUp->setTimerType(Qt::PreciseTimer);

    ::createControls(layout::kMainControls, this,
                     [this](const layout::Control &c, QWidget *control) { keep(c.name, control); });
    m_blocks = {lb1, lb2, lb3, lb4, lb5, lb6, lb7, lb8, lb9, lb10, lb11, lb12};
}

void Form1::keep(std::string_view name, QWidget *control)
{
    using namespace controls;
    const bool kept =
        keepIn<PictureBox>(*this, {{"Picture1", &Form1::Picture1}, {"Picture2", &Form1::Picture2}}, name, control)
        || keepIn<TextBox>(*this, {{"txtInput", &Form1::txtInput}}, name, control)
        || keepIn<ImageBox>(*this,
                            {{"Image1", &Form1::Image1}, {"Image2", &Form1::Image2}, {"ImgAbout", &Form1::ImgAbout},
                             {"ImgStart", &Form1::ImgStart}},
                            name, control)
        || keepIn<Label>(*this,
                         {{"lb1", &Form1::lb1}, {"lb2", &Form1::lb2}, {"lb3", &Form1::lb3}, {"lb4", &Form1::lb4},
                          {"lb5", &Form1::lb5}, {"lb6", &Form1::lb6}, {"lb7", &Form1::lb7}, {"lb8", &Form1::lb8},
                          {"lb9", &Form1::lb9}, {"lb10", &Form1::lb10}, {"lb11", &Form1::lb11},
                          {"lb12", &Form1::lb12}, {"Label1", &Form1::Label1}, {"Label2", &Form1::Label2},
                          {"lbtime", &Form1::lbtime}, {"lbshudu", &Form1::lbshudu}, {"lbZql", &Form1::lbZql},
                          {"lblianxi", &Form1::lblianxi}},
                         name, control);
    Q_ASSERT_X(kept, "Form1::keep", "a control of the table without a member");
    (void)kept;
}

controls::Label *Form1::letterBlock(int p) const
{
    return p >= 1 && p <= 12 ? m_blocks[size_t(p - 1)] : nullptr;
}

void Form1::Form_Load()
{
    RotFont = std::make_unique<CLogFont>();
    const core::StdFont paneFont = Picture1->stdFont();
    RotFont->setLogFont(&paneFont);
    RotFont->setRotation(270.0f);
    m_run.Form_Load();
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_background.isNull()) {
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
    frmAbout about(this);
    about.exec();
}
