#include "frmAbout.h"

#include "StdFont.h"
#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/units.h"

#include <QPushButton>

using controls::placed;
using controls::twipsRect;

namespace {

const QSize kClientSize(controls::twips(8250), controls::twips(4050));

} // namespace

QString frmAbout::helpText()
{
    // The title and each item start a line of their own; items wrap at the label's width.
    return QStringLiteral(
        "使用帮助：\n"
        "1，打开练习文件，练习文件为文本格式，每行一个单词，可以自己随意编辑。\n"
        "2，在输入框中输入左侧传统满文的满文罗马转写，如果输入正确，会在旁边打勾；错误则打叉。\n"
        "3，软件有提示功能，可以按F1键开关，按一次F1键：提示功能开启，在输入框上方提示满文罗马转写；"
        "再按一次，关闭提示。\n"
        "4，单词若拼写正确，可以直接跳到下一个单词。不会拼写的单词可按ENTER键强行跳过。");
}

QString frmAbout::descriptionText()
{
    return QStringLiteral(
        "Velmora Version 1.0.0 Beta  满文通（Pelquin）\n"
        "采用穆林德夫满文转写,字母ū在输入时请用v代替,s~用x代替。\n"
        "特定字母写法为：k',g',h',ts',ts'i,dz,z~,sy,cy,jy。(z~输入时用z代替；输入' 时用半角字符) \n"
        "本软件供满文学习者免费使用，欢迎转发。");
}

QString frmAbout::contactText()
{
    return QStringLiteral("发现问题请来信：velmora-help@example.org");
}

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Pelquin"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientSize);
    setModal(true);
    // The dialog font of a Chinese desktop.
    setFont(StdFont(QStringLiteral("宋体"), 9, 400, 134).toQFont());
    if (parent)
        setWindowIcon(parent->windowIcon());

    cmdOK = placed(new QPushButton(QStringLiteral("好"), this), "cmdOK",
                  twipsRect(6060, 3120, 1260, 345));
    cmdOK->setDefault(true);  // Enter; Esc closes a dialog by itself
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    Label2 = placed(new controls::Label(this), "Label2", twipsRect(120, 3720, 4455, 255));
    Label2->setCaption(contactText());

    Label1 = placed(new controls::Label(this), "Label1", twipsRect(4920, 120, 3195, 2715));
    Label1->setCaption(helpText());

    Image1 = placed(new controls::ImageBox(this), "Image1", twipsRect(60, 60, 4530, 1740));
    Image1->setBorderStyle(true);
    Image1->setPicture(QPixmap(QStringLiteral(":/art/title.jpg")));

    lblDescription = placed(new controls::Label(this), "lblDescription",
                           twipsRect(120, 1920, 4245, 1710));
    lblDescription->setStdFont(StdFont(QStringLiteral("MS Sans Serif"), 9.75, 400, 0));
    lblDescription->setForeColor(Qt::black);
    lblDescription->setCaption(descriptionText());

    cmdOK->setFocus();
}
