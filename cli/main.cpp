#include "ldftool.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // A closed pipe is a failed write with a message, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ldf"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX7_VERSION));
    return qx7::cli::run(QCoreApplication::arguments());
}
