#include "desktopservices.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTime>

QString DialogFileChooser::chooseFile(const practice::OpenFileRequest &request)
{
    QFileDialog dialog(m_parent, QString(), request.initialFolder,
                       practice::qtNameFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // "*.txt" names the extension the dialog adds to a name typed without one.
    QString suffix = request.defaultExtension;
    suffix.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void DialogMessageBoxes::showMessage(const QString &text, practice::MessageIcon icon)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    switch (icon) {
    case practice::MessageIcon::None: boxIcon = QMessageBox::NoIcon; break;
    case practice::MessageIcon::Exclamation: boxIcon = QMessageBox::Warning; break;
    case practice::MessageIcon::Critical: boxIcon = QMessageBox::Critical; break;
    }
    QMessageBox box(boxIcon, QString::fromUtf16(practice::kProgramTitle), text, QMessageBox::Ok,
                    m_parent);
    box.exec();
}

float SystemDayClock::secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}
