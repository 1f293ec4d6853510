// Qt's own dialog texts: Chinese when Qt's catalogue is there, English when it is not.
#include "qttranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// QTest runs these slots in the order they are declared, which is why the check without a
// catalogue comes before the slot that installs one.
class TestQtTranslations : public QObject {
    Q_OBJECT

    static QString okText()
    {
        // A throwaway message box is built only to read the text Qt gives its standard Ok button,
        // so the result shows whichever translation is installed at that moment.
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velmora"), QStringLiteral("x"), QMessageBox::Ok);
        return box.button(QMessageBox::Ok)->text();
    }

private slots:
    // Runs first, while no catalogue is installed.
    void missingCatalogueLeavesEnglish()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        // An empty temporary folder holds no catalogue, so the install must report false and the
        // button text must stay in English.
        QVERIFY(!installChineseQtTexts(empty.path()));
        QCOMPARE(okText(), QStringLiteral("OK"));
    }

    void catalogueTurnsDialogButtonsChinese()
    {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                             + QStringLiteral("/qtbase_zh_CN.qm");
        // When the catalogue is absent the test fails and names the expected path, rather than
        // passing on English texts.
        QVERIFY2(QFile::exists(file), qPrintable(file + QStringLiteral(" is missing (Debian package qt6-translations-l10n)")));
        QVERIFY(installChineseQtTexts());

        QCOMPARE(okText(), QString::fromUtf16(u"确定"));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf16(u"取消"));

        // The Open File dialog as the practice run opens it (Qt's own, not a native one).
        QFileDialog dialog(nullptr, QString(), QDir::tempPath(), QStringLiteral("*.txt"));
        // A native dialog has no QDialogButtonBox child, so without this option findChild below
        // would find nothing to check.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        // Compared with startsWith rather than equality, and the actual button text is printed on
        // failure.
        QVERIFY2(box->button(QDialogButtonBox::Open)->text().startsWith(QString::fromUtf16(u"打开")),
                 qPrintable(box->button(QDialogButtonBox::Open)->text()));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf16(u"取消"));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "test_qttranslations.moc"
