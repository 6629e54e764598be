#include "mainwindow.h"
#include "pdftext.h"
#include "qtuserdialogs.h"
#include "session/recoverystore.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qx7::answerInformationOptions(argc, argv);
    QApplication app(argc, argv);
    qx7::setApplicationTitle();
    QApplication::setApplicationVersion(QStringLiteral(QX7_VERSION));
    qx7::Pdf::install();
    const std::optional<QString> profile = qx7::profileToOpen(QApplication::arguments());
    qx7::QtUserDialogs dialogs;
    // Declared before the window, which writes its copy there to the end.
    qx7::RecoveryStore recovery(qx7::RecoveryStore::defaultFolder());
    qx7::MainWindow window(dialogs);
    dialogs.setParentWidget(&window);
    window.setRecovery(&recovery);
    window.show();
    // Once the window is on screen, so that the questions have it as their parent: first the
    // work an editor left, then the file named.
    QMetaObject::invokeMethod(
        &window, [&window] { window.offerRecoveryCopies(); }, Qt::QueuedConnection);
    if (profile)
        QMetaObject::invokeMethod(
            &window, [&window, &profile] { window.openNamedProfile(*profile); },
            Qt::QueuedConnection);
    return app.exec();
}
