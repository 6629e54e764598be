#include "language.h"
#include "ldftool.h"
#include "pdftext.h"

#include <QGuiApplication>

#include <csignal>
#include <memory>

int main(int argc, char *argv[])
{
    // A closed pipe is a failed write with a message, not a silent end; so is a file-size limit,
    // and the temporary file of a save is removed.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The chart is laid out with fonts, which only a GUI application has; it never shows a
    // window, so it needs no display.
    std::unique_ptr<QCoreApplication> app;
    if (qx7::cli::laysOutText(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // What the platform says of the desktop session while it starts (no runtime folder,
        // no display) does not concern a program that shows nothing; later messages pass.
        const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        app = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(previous);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("ldf"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX7_VERSION));
    // Messages and --help in the environment's language; what ldf writes for programs and into
    // files never goes through a translation.
    qx7::Language::install(qx7::Language::fromEnvironment(qx7::Language::Environment::current()));
    qx7::Pdf::install();
    return qx7::cli::run(QCoreApplication::arguments());
}
