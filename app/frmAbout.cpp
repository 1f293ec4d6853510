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
    setFixedSize(layout::pixels(layout::kAboutClient.width), layout::pixels(layout::kAboutClient.height));
    setModal(true);
    // The dialog font of a Chinese desktop.
    setFont(platform::toQFont(core::StdFont(layout::kDialogFont)));
    if (parent)
        setWindowIcon(parent->windowIcon());

    createControls(layout::kAboutControls, this);
    take(cmdOK, this, "cmdOK");
    take(Label2, this, "Label2");
    take(Label1, this, "Label1");
    take(Image1, this, "Image1");
    take(lblDescription, this, "lblDescription");
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK->setFocus();
}
