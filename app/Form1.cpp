#include "Form1.h"
#include "Form1_practicerun.h"

#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "controls/units.h"
#include "frmAbout.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

using controls::placed;
using controls::twips;
using controls::twipsRect;

namespace {

const QString kSong = QStringLiteral("宋体");
constexpr int16_t kGb2312 = 134;
const QString kBlock = QStringLiteral("█");

// The client area, 9210 x 5040 twips.
const QSize kClientSize(controls::twips(9210), controls::twips(5040));

// Tops of the letter blocks lb1 .. lb12, in twips.
constexpr std::array<int, 12> kBlockTops = {1440, 1636, 1832, 2028, 2224, 2420,
                                            2616, 2812, 3008, 3204, 3400, 3600};
constexpr int kBlockPitch = 196;

StdFont displayFont() { return StdFont(QStringLiteral("Sorvane"), 36, 400, 0); }

QPixmap art(const char *name) { return QPixmap(QStringLiteral(":/art/") + QLatin1String(name)); }

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent), m_run(std::make_unique<PracticeRun>(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmora"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(StdFont(kSong, 14.25, 400, kGb2312).toQFont());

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
    connect(lblianxi, &controls::Label::change, this, &Form1::lblianxi_Change);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(m_clockCatchUp, &QTimer::timeout, this, &Form1::clockCatchUp);
}

Form1::~Form1() = default;

void Form1::createControls()
{
    using namespace controls;
    const StdFont song18(kSong, 18, 400, kGb2312);
    const StdFont song10(kSong, 10.5, 400, kGb2312);

    Picture2 = placed(new PictureBox(this), "Picture2", twipsRect(1980, 1500, 1215, 2655));
    Picture2->setStdFont(displayFont());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // A precise timer does not fire early; an early tick is still caught (Timer1_Timer).
    Timer1->setTimerType(Qt::PreciseTimer);
    m_clockCatchUp = new QTimer(this);
    m_clockCatchUp->setSingleShot(true);
    m_clockCatchUp->setTimerType(Qt::PreciseTimer);

    txtInput = placed(new TextBox(this), "txtInput", twipsRect(4920, 3660, 3975, 495));
    txtInput->setStdFont(song18);
    txtInput->setFrame(false);
    txtInput->setEnabled(false);

    Picture1 = placed(new PictureBox(this), "Picture1", twipsRect(600, 1440, 915, 2715));
    Picture1->setStdFont(displayFont());

    const StdFont blockFont(kSong, 21.75, 400, kGb2312);
    auto makeBlock = [&](int p) {
        const QByteArray name = "lb" + QByteArray::number(p);
        auto *block = placed(new Label(this), name.constData(),
                            twipsRect(360, kBlockTops[size_t(p - 1)], 1215, 180));
        // The caption's cell is taller than the distance between two blocks: each block
        // shows one step of the column, with a pixel of the ground between neighbours.
        block->setMaximumHeight(twips(kBlockPitch) - 1);
        block->setStdFont(blockFont);
        block->setForeColor(bgrColor(blockcolour::kNeutral));
        block->setCaption(kBlock);
        block->setAutoSize(true);
        m_blocks[size_t(p - 1)] = block;
        return block;
    };
    lb12 = makeBlock(12);
    lb11 = makeBlock(11);
    lb10 = makeBlock(10);
    lb1 = makeBlock(1);
    lb2 = makeBlock(2);
    lb3 = makeBlock(3);
    lb4 = makeBlock(4);
    lb5 = makeBlock(5);
    lb6 = makeBlock(6);
    lb7 = makeBlock(7);
    lb8 = makeBlock(8);
    lb9 = makeBlock(9);

    Label2 = placed(new Label(this), "Label2", twipsRect(6240, 1500, 2055, 315));
    Label2->hide();

    Image1 = placed(new ImageBox(this), "Image1", twipsRect(3480, 3360, 900, 855));
    Image1->setPicture(art("check.png"));
    Image1->hide();
    Image2 = placed(new ImageBox(this), "Image2", twipsRect(3480, 3360, 900, 855));
    Image2->setPicture(art("cross.png"));
    Image2->hide();

    ImgAbout = placed(new ImageBox(this), "ImgAbout", twipsRect(7500, 660, 1410, 330));
    ImgAbout->setPicture(art("button-about.png"));
    ImgAbout->setCursor(Qt::PointingHandCursor);
    ImgStart = placed(new ImageBox(this), "ImgStart", twipsRect(5700, 660, 1410, 330));
    ImgStart->setPicture(art("button-start.png"));
    ImgStart->setCursor(Qt::PointingHandCursor);

    lbtime = placed(new Label(this), "lbtime", twipsRect(1140, 4500, 735, 210));
    lbtime->setStdFont(song10);
    lbtime->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbtime->setCaption(QStringLiteral("0:00:00"));
    lbtime->setAutoSize(true);

    lbshudu = placed(new Label(this), "lbshudu", twipsRect(2760, 4500, 975, 255));
    lbshudu->setStdFont(song10);
    lbshudu->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbshudu->setCaption(QStringLiteral("0 CPM"));

    lbZql = placed(new Label(this), "lbZql", twipsRect(4620, 4500, 975, 255));
    lbZql->setStdFont(song10);
    lbZql->setAlignment(Qt::AlignRight | Qt::AlignTop);

    lblianxi = placed(new Label(this), "lblianxi", twipsRect(7860, 6600, 2460, 1155));
    lblianxi->setStdFont(song18);
    lblianxi->setForeColor(Qt::black);

    Label1 = placed(new Label(this), "Label1", twipsRect(4980, 2220, 3855, 555));
    Label1->setStdFont(StdFont(QStringLiteral("Times New Roman"), 18, 400, 0));
    Label1->hide();

    // Windowed controls lie above the lightweight ones, whatever their order.
    Picture2->raise();
    txtInput->raise();
    Picture1->raise();
}

controls::Label *Form1::letterBlock(int p) const
{
    return p >= 1 && p <= 12 ? m_blocks[size_t(p - 1)] : nullptr;
}

void Form1::Form_Load()
{
    bOver2 = false;
    bHelp = false;
    RotFont = std::make_unique<CLogFont>();
    const StdFont paneFont = Picture1->stdFont();
    RotFont->setLogFont(&paneFont);
    RotFont->setRotation(270.0f);
    nowLianXiCiShu = 0;
    if (Lianxicishu < 1 || Lianxicishu > 3)
        Lianxicishu = 1;
    Jishu = 0;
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
