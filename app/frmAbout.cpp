#include "frmAbout.h"

#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/units.h"
#include "core/controls.h"
#include "platform/qfont.h"
#include "tablecontrols.h"

#include <QPushButton>

namespace layout = core::layout;

QString frmAbout::helpText() { return QString::fromUtf16(layout::kHelpText); }

QString frmAbout::descriptionText() { return QString::fromUtf16(layout::kDescriptionText); }

QString frmAbout::contactText() { return QString::fromUtf16(layout::kContactText); }

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf16(layout::kAboutCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(controls::twips(layout::kAboutClient.width), controls::twips(layout::kAboutClient.height));
    setModal(true);
    // The dialog font of a Chinese desktop.
    setFont(platform::toQFont(core::StdFont(layout::kDialogFont)));
    if (parent)
        setWindowIcon(parent->windowIcon());

    createControls(layout::kAboutControls, this, [this](const layout::Control &c, QWidget *control) {
        if (c.name == "cmdOK")
            cmdOK = qobject_cast<QPushButton *>(control);
        else if (c.name == "Label2")
            Label2 = qobject_cast<controls::Label *>(control);
        else if (c.name == "Label1")
            Label1 = qobject_cast<controls::Label *>(control);
        else if (c.name == "Image1")
            Image1 = qobject_cast<controls::ImageBox *>(control);
        else if (c.name == "lblDescription")
            lblDescription = qobject_cast<controls::Label *>(control);
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK->setFocus();
}
