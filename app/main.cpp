// Tarnwick: a typing tutor for the Manchu script.
#include "Form1.h"
#include "fonts.h"
#include "qttranslations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    // The menu entry and icon the desktop shows for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarnwick.Tarnwick"));
    installTutorFonts();
    // Chinese dialog buttons; without Qt's catalogue the program goes on in English.
    installChineseQtTexts();

    Form1 form;
    form.show();
    return app.exec();
}
