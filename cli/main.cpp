#include "ldftool.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ldf"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QX7_VERSION));
    return qx7::cli::run(QCoreApplication::arguments());
}
