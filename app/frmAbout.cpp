#include "frmAbout.h"

#include "StdFont.h"
#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/units.h"
#include "core/layout.h"

#include <QPushButton>

using controls::placed;
using controls::twipsRect;

namespace {

const QSize kClientSize(controls::twips(8250), controls::twips(4050));

} // namespace

QString frmAbout::helpText() { return QString::fromUtf16(core::layout::kHelpText); }

QString frmAbout::descriptionText() { return QString::fromUtf16(core::layout::kDescriptionText); }

QString frmAbout::contactText() { return QString::fromUtf16(core::layout::kContactText); }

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
