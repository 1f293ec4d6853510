// Tarnwick: a typing tutor for the Manchu script.
#include "Form1.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpTutorApplication();

    Form1 form;
    form.show();
    return app.exec();
}
