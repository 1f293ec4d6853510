#include "desktopservices.h"

#include "core/texts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTime>

QString qtNameFilter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts[i];
        const QString &pattern = parts[i + 1];
        const QString tail = u'(' + pattern + u')';
        entries << (description.endsWith(tail) ? description
                                               : description + QStringLiteral(" (") + pattern + u')');
    }
    return entries.join(u";;");
}

QString DialogFileChooser::chooseFile(const practice::OpenFileRequest &request)
{
    QFileDialog dialog(m_parent, QString(), request.initialFolder,
                       qtNameFilter(request.filter));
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
    QMessageBox box(boxIcon, QString::fromUtf16(core::kProgramTitle), text, QMessageBox::Ok,
                    m_parent);
    box.exec();
}

float SystemDayClock::secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}
