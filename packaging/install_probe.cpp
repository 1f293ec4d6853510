// Probe of an installed tree: started from the program's folder of a package unpacked
// into a temporary root, it opens the real main window as the program does, clicks
// "开始练习", reads what the real Open File dialog shows, chooses the first lesson and
// lets the first word be converted. It prints
//   dialog folder: FOLDER
//   library: PATH            (the file of the converter mapped into the process)
//   lessons listed: N
// and fails when the dialog does not list every lesson named in LESSON_LIST (one file
// name a line), when the converter gives no glyph codes, or when a message box appears.
//
//   install_probe LESSON_LIST
#include "Form1.h"
#include "controls/ImageBox.h"
#include "desktopservices.h"
#include "startup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include "core/controls.h"

using core::layout::Row;


namespace {

int failures = 0;

void fail(const QString &what)
{
    std::fprintf(stderr, "install_probe: %s\n", qPrintable(what));
    ++failures;
}

QStringList readLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

// The files the dialog's model lists (after its name filter) in `folder`.
QStringList listedFiles(QFileDialog *dialog, const QString &folder)
{
    auto *model = dialog->findChild<QFileSystemModel *>();
    if (!model)
        return {};
    const QModelIndex parent = model->index(folder);
    // The model reads the folder in a thread of its own; wait until it has.
    for (int i = 0; i < 100 && model->rowCount(parent) == 0; ++i)
        QTest::qWait(50);
    QTest::qWait(100);
    QStringList names;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex idx = model->index(r, 0, parent);
        if (!model->isDir(idx) && (model->flags(idx) & Qt::ItemIsEnabled))
            names << model->fileName(idx);
    }
    return names;
}

// Path of the mapped file whose name is `name`, from the process's memory map.
QStringList mappedFiles(const QString &name)
{
    QStringList paths;
    for (const QString &line : readLines(QStringLiteral("/proc/self/maps"))) {
        const int slash = line.indexOf(QLatin1Char('/'));
        if (slash < 0)
            continue;
        const QString path = line.mid(slash);
        if (path.endsWith(QLatin1Char('/') + name) && !paths.contains(path))
            paths << path;
    }
    return paths;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: install_probe LESSON_LIST\n");
        return 2;
    }
    const QStringList expected = readLines(QString::fromLocal8Bit(argv[1]));
    // As the program starts.
    setUpTutorApplication();

    DesktopServices services;
    Form1 form(services);
    form.show();

    QString folder;
    QStringList listed;
    QString openText;
    bool dialogSeen = false;
    // The dialog is handled from a timer that watches the modal window; message boxes
    // (a missing library, an unreadable lesson) are failures and are closed, so the
    // probe never hangs.
    QTimer watch;
    auto handleDialog = [&](QFileDialog *dialog) {
        dialogSeen = true;
        folder = dialog->directory().absolutePath();
        listed = listedFiles(dialog, folder);
        if (auto *box = dialog->findChild<QDialogButtonBox *>())
            if (QPushButton *open = box->button(QDialogButtonBox::Open))
                openText = open->text();
        if (expected.isEmpty() || !listed.contains(expected.first())) {
            dialog->reject();
            return;
        }
        // The learner types the lesson's name into the file name box and confirms, from
        // the dialog's own event loop. (selectFile leaves a focused name box alone.)
        QTimer::singleShot(0, dialog, [dialog, name = expected.first()] {
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(name);
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept checks the name
            if (dialog->isVisible()) {
                fail(QStringLiteral("the dialog does not accept the lesson ") + name);
                dialog->reject();
            }
        });
    };
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            fail(QStringLiteral("message box: ") + box->text());
            box->reject();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && !dialogSeen) {
            watch.stop();
            handleDialog(dialog);
            watch.start();
        }
    });
    watch.start(50);
    QTimer::singleShot(20000, [&] {
        fail(QStringLiteral("no answer within 20 s"));
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::mouseClick(form.control<Row::ImgStart>(), Qt::LeftButton);
    watch.stop();

    const QStringList libraries = mappedFiles(QStringLiteral("libBrontel.so"));
    std::printf("dialog folder: %s\n", qPrintable(folder));
    std::printf("library: %s\n", qPrintable(libraries.join(QLatin1Char(' '))));
    std::printf("lessons listed: %d\n", int(listed.size()));
    std::printf("open button: %s\n", qPrintable(openText));

    if (!dialogSeen) {
        fail(QStringLiteral("no Open File dialog after a click on 开始练习"));
        return 1;
    }
    if (expected.isEmpty())
        fail(QStringLiteral("the lesson list %1 is empty").arg(QString::fromLocal8Bit(argv[1])));
    for (const QString &name : expected)
        if (!listed.contains(name))
            fail(QStringLiteral("the dialog does not list the lesson ") + name);
    if (libraries.size() != 1)
        fail(QStringLiteral("expected one mapped libBrontel.so, found %1").arg(libraries.size()));
    if (form.run().GlyphStr.empty())
        fail(QStringLiteral("the first word of %1 has no glyph codes").arg(expected.value(0)));
    if (!openText.startsWith(QString::fromUtf16(u"打开")))
        fail(QStringLiteral("the dialog's open button reads ") + openText);
    return failures == 0 ? 0 : 1;
}
