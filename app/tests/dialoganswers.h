// Answers the main window's modal dialogs as a learner would, from inside their own event
// loop, as each is shown: the Open File dialog with the next queued file typed into its
// name box (none queued: Cancel), a message box with OK, noting its text and icon. Between
// dialogs it does nothing (no timer runs), so it may stay while keystrokes are timed.
#pragma once

#include "core/view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class DialogAnswers : public QObject
{
public:
    struct Shown
    {
        QString text;
        core::MessageIcon icon;
    };
    struct Asked   // what an Open File dialog showed
    {
        QString folder;
        QStringList filters;
        QString suffix;
    };

    QStringList files;   // one per Open File dialog, front first
    QList<Shown> shown;
    QList<Asked> asked;

    DialogAnswers() { qApp->installEventFilter(this); }
    ~DialogAnswers() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Answered once the dialog's own event loop runs.
        if (event->type() == QEvent::Show && (qobject_cast<QMessageBox *>(watched) || qobject_cast<QFileDialog *>(watched)))
            QTimer::singleShot(0, this, &DialogAnswers::answer);
        return false;
    }

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->isVisible()) {
            shown.append({box->text(), iconOf(box->icon())});
            box->button(QMessageBox::Ok)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && dialog->isVisible()) {
            asked.append({dialog->directory().absolutePath(), dialog->nameFilters(), dialog->defaultSuffix()});
            if (files.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(files.takeFirst());
            // Past QFileDialog::accept's own check, so that a file gone since it was listed,
            // or a folder named like a lesson, reaches the run as the dialog hands it over.
            dialog->QDialog::accept();
        }
    }

    static core::MessageIcon iconOf(QMessageBox::Icon icon)
    {
        switch (icon) {
        case QMessageBox::Warning: return core::MessageIcon::Exclamation;
        case QMessageBox::Critical: return core::MessageIcon::Critical;
        default: return core::MessageIcon::None;
        }
    }
};
