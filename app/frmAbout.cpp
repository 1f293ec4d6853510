/*
 * Builds the About dialog from the layout table. It sets a fixed client size via layout::pixels,
 * the dialog font and the parent's icon, then creates the table's controls; the OK button closes
 * it through accept().
 */
#include "frmAbout.h"

#include "controls/ImageBox.h"
#include "controls/Label.h"
#include "controls/units.h"
#include "core/controls.h"
#include "platform/qfont.h"
#include "tablecontrols.h"

#include <QPushButton>

namespace layout = core::layout;

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf16(layout::kAboutCaption));
    // With CustomizeWindowHint and only these hints, the frame has a title, a system menu and a
    // close button, but no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(layout::pixels(layout::kAboutClient.width), layout::pixels(layout::kAboutClient.height));
    setModal(true);
    // The dialog font of a Chinese desktop.
    setFont(platform::toQFont(core::StdFont(layout::kDialogFont)));
    if (parent)
        setWindowIcon(parent->windowIcon());

    m_controls.create(layout::kAboutControls, this);
    QPushButton *ok = control<layout::AboutRow::cmdOK>();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}
