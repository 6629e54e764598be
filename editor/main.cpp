#include "mainwindow.h"
#include "qtuserdialogs.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qx7::setApplicationTitle();
    qx7::QtUserDialogs dialogs;
    qx7::MainWindow window(dialogs);
    dialogs.setParentWidget(&window);
    window.show();
    return app.exec();
}
