#include "appearance.h"
#include "language.h"
#include "languagechoice.h"
#include "mainwindow.h"
#include "pdftext.h"
#include "qtuserdialogs.h"
#include "session/recentfiles.h"
#include "session/recoverystore.h"
#include "startup.h"
#include "stopsignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qx7::answerInformationOptions(argc, argv);
    QApplication app(argc, argv);
    qx7::setApplicationTitle();
    qx7::Language::install(qx7::startupLanguage());
    QApplication::setApplicationVersion(QStringLiteral(QX7_VERSION));
    qx7::Pdf::install();
    const std::optional<QString> profile = qx7::profileToOpen(QApplication::arguments());
    const std::unique_ptr<QSettings> settings = qx7::RecentFiles::userSettings();
    qx7::RecentFiles recent(*settings);
    qx7::Appearance::applyRemembered(*settings);
    qx7::QtUserDialogs dialogs;
    dialogs.setRecentFiles(&recent);
    // Declared before the window, which writes its copy there to the end.
    qx7::RecoveryStore recovery(qx7::RecoveryStore::defaultFolder());
    qx7::MainWindow window(dialogs);
    dialogs.setParentWidget(&window);
    window.setRecovery(&recovery);
    window.setRecentFiles(&recent);
    window.setSettings(settings.get());
    // Ended from outside, the editor keeps the work for the next start rather than asking, and
    // ends with the status a shell gives a command the signal ended.
    qx7::StopSignals stops;
    QObject::connect(&stops, &qx7::StopSignals::stopRequested, &window, [&window](int signal) {
        window.keepWorkForLater();
        QCoreApplication::exit(128 + signal);
    });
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
