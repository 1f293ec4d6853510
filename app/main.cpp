// Tarnwick: a typing tutor for the Manchu script.
#include "Form1.h"
#include "desktopservices.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpTutorApplication();

    DesktopServices services;
    Form1 form(services);
    form.show();
    return app.exec();
}
