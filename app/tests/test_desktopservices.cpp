// The desktop behind a practice run: the Open File dialog the main window runs from
// ImgStart, the message boxes with the program's title, and the services (clock,
// converter, program folder).
#include "Form1.h"
#include "controls/ImageBox.h"
#include "controls/TextBox.h"
#include "desktopservices.h"
#include "dialogs.h"
#include "practice/qtext.h"
#include "qttranslations.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include "core/controls.h"

using core::layout::Row;

class TestDesktopServices : public QObject {
    Q_OBJECT

    // Runs `open`, which shows a modal dialog of type D; `inspect` sees it and closes it.
    template <typename D>
    bool whileModal(const std::function<void()> &open, const std::function<void(D *)> &inspect)
    {
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dlg = qobject_cast<D *>(modal);
            if (!dlg) {
                if (modal)
                    modal->close();  // some other window: fail, but do not hang
                return;
            }
            seen = true;
            // A dialog still open after inspecting fails the test instead of hanging it.
            QTimer::singleShot(500, dlg, [dlg] { dlg->reject(); });
            inspect(dlg);
        });
        open();
        return seen;
    }

private slots:
    void messageBoxes_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("expected");
        QTest::newRow("none") << int(core::MessageIcon::None) << int(QMessageBox::NoIcon);
        QTest::newRow("exclamation") << int(core::MessageIcon::Exclamation) << int(QMessageBox::Warning);
        QTest::newRow("critical") << int(core::MessageIcon::Critical) << int(QMessageBox::Critical);
    }

    void messageBoxes()
    {
        QFETCH(int, icon);
        QFETCH(int, expected);
        QString title, text;
        int shownIcon = -1;
        QMessageBox::StandardButtons buttons;
        const bool seen = whileModal<QMessageBox>(
            [&] { showRunMessage(nullptr, "练习文件共有 2个单词，\n你打对了 2个", core::MessageIcon(icon)); },
            [&](QMessageBox *box) {
                title = box->windowTitle();
                text = box->text();
                shownIcon = int(box->icon());
                buttons = box->standardButtons();
                box->accept();
            });
        QVERIFY(seen);
        QCOMPARE(title, "Velmora");
        QCOMPARE(text, "练习文件共有 2个单词，\n你打对了 2个");
        QCOMPARE(shownIcon, expected);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // ImgStart runs the real dialog in the program's folder; cancelling it before any
    // run leaves the input box closed.
    void startOpensTheDialog()
    {
        DesktopServices services;
        Form1 form(services);
        form.show();
        QString folder;
        QStringList filters;
        QString suffix;
        const bool seen = whileModal<QFileDialog>(
            [&] { QTest::mouseClick(form.control<Row::ImgStart>(), Qt::LeftButton); },
            [&](QFileDialog *dlg) {
                folder = dlg->directory().absolutePath();
                filters = dlg->nameFilters();
                suffix = dlg->defaultSuffix();
                dlg->reject();
            });
        QVERIFY(seen);
        QCOMPARE(folder, QDir(QCoreApplication::applicationDirPath()).absolutePath());
        QCOMPARE(filters, QStringList{"练习文件(*.txt)"});
        QCOMPARE(suffix, "txt");
        QVERIFY(!form.control<Row::txtInput>()->isEnabled());
        QVERIFY(form.run().Fname.empty());
    }

    void dialogReturnsTheChosenFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("lesson.txt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        core::OpenFileRequest request;
        request.initialFolder = practice::u16(dir.path());
        QString chosen;
        const bool seen = whileModal<QFileDialog>(
            [&] { chosen = choosePracticeFile(nullptr, request); },
            [&](QFileDialog *dlg) {
                dlg->selectFile(path);
                static_cast<QDialog *>(dlg)->accept();  // QFileDialog::accept checks the name
            });
        QVERIFY(seen);
        QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    }

    // Qt's dialog whatever the desktop, so that its texts are the Chinese ones of Qt's
    // catalogue. The detail view shows no column in the system's language: Size (in
    // English "bytes") and Type (the MIME texts) are hidden, with no menu to show them.
    void dialogShowsNoEnglishColumns()
    {
        QVERIFY(installChineseQtTexts());
        // Qt keeps the dialog's columns in the user's settings; the test starts without.
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
        QTemporaryDir dir;
        QFile f(dir.filePath("lesson.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abc\r\n");
        f.close();
        core::OpenFileRequest request;
        request.initialFolder = practice::u16(dir.path());
        bool native = true;
        QList<int> hidden;
        QStringList shownHeaders;
        Qt::ContextMenuPolicy menu = Qt::DefaultContextMenu;
        const bool seen = whileModal<QFileDialog>(
            [&] { choosePracticeFile(nullptr, request); },
            [&](QFileDialog *dlg) {
                native = !dlg->testOption(QFileDialog::DontUseNativeDialog);
                dlg->setViewMode(QFileDialog::Detail);
                auto *tree = dlg->findChild<QTreeView *>();
                QVERIFY(tree);
                QHeaderView *header = tree->header();
                menu = header->contextMenuPolicy();
                for (int section = 0; section < header->count(); ++section) {
                    if (header->isSectionHidden(section))
                        hidden << section;
                    else
                        shownHeaders << tree->model()->headerData(section, Qt::Horizontal).toString();
                }
                dlg->reject();
            });
        QVERIFY(seen);
        QVERIFY(!native);
        QCOMPARE(hidden, (QList<int>{1, 2}));   // QFileSystemModel: name, size, type, date
        QCOMPARE(shownHeaders, (QStringList{QString::fromUtf16(u"名称"), QString::fromUtf16(u"修改日期")}));
        QCOMPARE(menu, Qt::NoContextMenu);
    }

    void nameFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("practice files") << QStringLiteral("练习文件(*.txt)|*.txt") << QStringLiteral("练习文件(*.txt)");
        QTest::newRow("pattern added") << "Text|*.txt" << "Text (*.txt)";
        QTest::newRow("two entries") << "Text|*.txt|All|*.*" << "Text (*.txt);;All (*.*)";
    }

    void nameFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(qtNameFilter(filter.toStdU16String()), qt);
    }

    void services()
    {
        DesktopServices services;
        // The converter is bound from the program's own folder, where the dialog opens too.
        QCOMPARE(services.binding().libraryPath(),
                 QCoreApplication::applicationDirPath() + u'/' + practice::BrontelBinding::libraryFileName());
        QCOMPARE(practice::qs(services.programFolder()), QCoreApplication::applicationDirPath());
        std::u16string error;
        QVERIFY(!services.openFile(practice::u16(QCoreApplication::applicationDirPath()), error));
        QVERIFY(!error.empty());   // a folder is no practice file

        const float before = float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
        const float now = services.secondsSinceMidnight();
        QVERIFY(now >= 0 && now < 86400);
        // Within a second of the system's time of day (or just past midnight).
        QVERIFY2(std::abs(now - before) < 1 || before > 86399, qPrintable(QString::number(now)));
    }
};

QTEST_MAIN(TestDesktopServices)
#include "test_desktopservices.moc"

