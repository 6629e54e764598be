#include "ldftool.h"
#include "pdftext.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // A closed pipe is a failed write with a message, not a silent end; so is a file-size limit,
    // and the temporary file of a save is removed.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ldf"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX7_VERSION));
    qx7::Pdf::install();
    return qx7::cli::run(QCoreApplication::arguments());
}
