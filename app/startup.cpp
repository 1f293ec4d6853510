#include "startup.h"

#include "fonts.h"
#include "qttranslations.h"

#include <QGuiApplication>

void setUpTutorApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("Tarnwick"));
    // The menu entry and icon the desktop shows for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarnwick.Tarnwick"));
    installTutorFonts();
    // Chinese dialog buttons; without Qt's catalogue the program goes on in English.
    installChineseQtTexts();
}
