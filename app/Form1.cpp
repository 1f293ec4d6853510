#include "Form1.h"

#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "controls/units.h"
#include "core/layout.h"
#include "core/texts.h"
#include "desktopservices.h"
#include "frmAbout.h"
#include "practice/brontelbinding.h"
#include "practice/qtext.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

using controls::placed;
using controls::twips;
using controls::twipsRect;

namespace layout = core::layout;

namespace {

QRect placeOf(const layout::Rect &r) { return twipsRect(r.left, r.top, r.width, r.height); }

StdFont stdFont(const layout::Font &f)
{
    return StdFont(QString::fromUtf16(f.face.data(), qsizetype(f.face.size())), f.points, int16_t(f.weight),
                   int16_t(f.charset));
}

const QSize kClientSize(controls::twips(layout::kMainClient.width), controls::twips(layout::kMainClient.height));

QPixmap art(const char *name) { return QPixmap(QStringLiteral(":/art/") + QLatin1String(name)); }

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setServices(nullptr, nullptr, nullptr);
    setLibraryFolder(QString());
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(core::kProgramTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setFont(stdFont(layout::kWindowFont).toQFont());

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
    using namespace controls;
    const StdFont paneFont = stdFont(layout::kPaneFont);

    Picture2 = placed(new PictureBox(this), "Picture2", placeOf(layout::Picture2));
    Picture2->setStdFont(paneFont);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // A precise timer does not fire early; an early tick is still caught by the run.
    Timer1->setTimerType(Qt::PreciseTimer);
    m_clockCatchUp = new QTimer(this);
    m_clockCatchUp->setObjectName(QStringLiteral("clockCatchUp"));
    m_clockCatchUp->setSingleShot(true);
    m_clockCatchUp->setTimerType(Qt::PreciseTimer);

    txtInput = placed(new TextBox(this), "txtInput", placeOf(layout::txtInput));
    txtInput->setStdFont(stdFont(layout::kInputFont));
    txtInput->setFrame(false);
    txtInput->setEnabled(false);

    Picture1 = placed(new PictureBox(this), "Picture1", placeOf(layout::Picture1));
    Picture1->setStdFont(paneFont);

    const StdFont blockFont = stdFont(layout::kBlockFont);
    auto makeBlock = [&](int p) {
        const QByteArray name = "lb" + QByteArray::number(p);
        auto *block = placed(new Label(this), name.constData(),
                            twipsRect(layout::kBlockLeft, layout::kBlockTops[size_t(p - 1)],
                                      layout::kBlockWidth, layout::kBlockHeight));
        // The caption's cell is taller than the distance between two blocks: each block
        // shows one step of the column, with a pixel of the ground between neighbours.
        block->setMaximumHeight(twips(layout::kBlockPitch) - 1);
        block->setStdFont(blockFont);
        block->setForeColor(bgrColor(core::blockcolour::kNeutral));
        block->setCaption(QString::fromUtf16(layout::kBlockCaption));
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

    Label2 = placed(new Label(this), "Label2", placeOf(layout::Label2));
    Label2->hide();

    Image1 = placed(new ImageBox(this), "Image1", placeOf(layout::Image1));
    Image1->setPicture(art("check.png"));
    Image1->hide();
    Image2 = placed(new ImageBox(this), "Image2", placeOf(layout::Image2));
    Image2->setPicture(art("cross.png"));
    Image2->hide();

    ImgAbout = placed(new ImageBox(this), "ImgAbout", placeOf(layout::ImgAbout));
    ImgAbout->setPicture(art("button-about.png"));
    ImgAbout->setCursor(Qt::PointingHandCursor);
    ImgStart = placed(new ImageBox(this), "ImgStart", placeOf(layout::ImgStart));
    ImgStart->setPicture(art("button-start.png"));
    ImgStart->setCursor(Qt::PointingHandCursor);

    const StdFont statusFont = stdFont(layout::kStatusFont);
    lbtime = placed(new Label(this), "lbtime", placeOf(layout::lbtime));
    lbtime->setStdFont(statusFont);
    lbtime->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbtime->setCaption(QString::fromUtf16(core::kClockStartCaption));
    lbtime->setAutoSize(true);

    lbshudu = placed(new Label(this), "lbshudu", placeOf(layout::lbshudu));
    lbshudu->setStdFont(statusFont);
    lbshudu->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbshudu->setCaption(QString::fromUtf16(core::kSpeedStartCaption));

    lbZql = placed(new Label(this), "lbZql", placeOf(layout::lbZql));
    lbZql->setStdFont(statusFont);
    lbZql->setAlignment(Qt::AlignRight | Qt::AlignTop);

    lblianxi = placed(new Label(this), "lblianxi", placeOf(layout::lblianxi));
    lblianxi->setStdFont(stdFont(layout::kInputFont));
    lblianxi->setForeColor(Qt::black);

    Label1 = placed(new Label(this), "Label1", placeOf(layout::Label1));
    Label1->setStdFont(stdFont(layout::kHintFont));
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
    RotFont = std::make_unique<CLogFont>();
    const StdFont paneFont = Picture1->stdFont();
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
