#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Running the `ldf` tool of the build as a user's shell would: arguments, an optional working
// folder, bytes on its standard input and, when named, its standard output sent to a file.

namespace qx7::test {

struct Run
{
    int exitCode = -1; // -1 unless the tool exited by itself
    QString out;
    QString err;
    bool crashed = true; // killed by a signal, or still running after a minute
};

inline Run ldf(const QStringList &arguments, const QString &workingDirectory = {},
    const QByteArray &input = {}, const QString &outputFile = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(QX7_LDF_PATH), arguments);
    process.write(input);
    process.closeWriteChannel();
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    if (!run.crashed)
        run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace qx7::test
