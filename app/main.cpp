// Tarnwick: a typing tutor for the Manchu script.
#include "Form1.h"
#include "fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    installTutorFonts();

    Form1 form;
    form.show();
    return app.exec();
}
