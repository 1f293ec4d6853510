/*
 * Builds the Qt side of a run's dialogs. It turns the run's filter list into Qt name filters for a
 * widget-based QFileDialog, which returns one chosen path. It also maps the run's icon kinds onto
 * QMessageBox icons.
 */
#include "dialogs.h"

#include "core/filefilter.h"
#include "core/texts.h"
#include "practice/qtext.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QStringList>
#include <QTreeView>

using practice::qs;

QString qtNameFilter(const std::u16string &filter)
{
    QStringList entries;
    for (const core::FileFilter &f : core::fileFilters(filter)) {
        const QString description = qs(f.description), pattern = qs(f.pattern);
        const QString tail = u'(' + pattern + u')';
        // For example, a description "Text files" with pattern "*.txt" becomes "Text files
        // (*.txt)". "Text files (*.txt)" with that pattern is kept unchanged. The entries are then
        // joined with ";;".
        entries << (description.endsWith(tail) ? description
                                               : description + QStringLiteral(" (") + pattern + u')');
    }
    return entries.join(u";;");
}

namespace {

// The detail view's columns that come in the system's language, not in Qt's catalogue:
// Size (QLocale's "bytes") and Type (the MIME database's texts) of QFileSystemModel.
constexpr int kSizeColumn = 1, kTypeColumn = 2;

void hideUntranslatedColumns(QFileDialog &dialog)
{
    // If no tree view is found, nothing is hidden and the columns stay visible.
    auto *tree = dialog.findChild<QTreeView *>();
    if (!tree)
        return;
    QHeaderView *header = tree->header();
    header->setSectionHidden(kSizeColumn, true);
    header->setSectionHidden(kTypeColumn, true);
    // Its menu would show them again.
    header->setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace

QString choosePracticeFile(QWidget *parent, const core::OpenFileRequest &request)
{
    QFileDialog dialog(parent, QString(), qs(request.initialFolder), qtNameFilter(request.filter));
    // Must come before hideUntranslatedColumns, which looks for the widget-based dialog's tree
    // view.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    hideUntranslatedColumns(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // "*.txt" names the extension the dialog adds to a name typed without one.
    QString suffix = qs(request.defaultExtension);
    // For example, "*.txt" becomes "txt", the bare suffix Qt expects.
    suffix.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
    dialog.setDefaultSuffix(suffix);
    // Cancelling and an empty selection both give an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void showRunMessage(QWidget *parent, const QString &text, core::MessageIcon icon)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    switch (icon) {
    case core::MessageIcon::None: boxIcon = QMessageBox::NoIcon; break;
    case core::MessageIcon::Exclamation: boxIcon = QMessageBox::Warning; break;
    case core::MessageIcon::Critical: boxIcon = QMessageBox::Critical; break;
    }
    QMessageBox box(boxIcon, QString::fromUtf16(core::kProgramTitle), text, QMessageBox::Ok, parent);
    box.exec();
}
