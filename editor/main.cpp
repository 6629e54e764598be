#include "mainwindow.h"
#include "qtuserdialogs.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qx7::answerInformationOptions(argc, argv);
    QApplication app(argc, argv);
    qx7::setApplicationTitle();
    QApplication::setApplicationVersion(QStringLiteral(QX7_VERSION));
    const std::optional<QString> profile = qx7::profileToOpen(QApplication::arguments());
    qx7::QtUserDialogs dialogs;
    qx7::MainWindow window(dialogs);
    dialogs.setParentWidget(&window);
    window.show();
    // Once the window is on screen, so that a message about the file has it as its parent.
    if (profile)
        QMetaObject::invokeMethod(
            &window, [&window, &profile] { window.openNamedProfile(*profile); },
            Qt::QueuedConnection);
    return app.exec();
}
