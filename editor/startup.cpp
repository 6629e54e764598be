#include "startup.h"

#include "editortexts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

namespace qx7 {

void setApplicationTitle()
{
    // Not the display name: Qt appends that to every window title on X11 and Windows, and the
    // caption must read exactly "Orvia QX7 Profile Creator". The application name becomes the
    // X11 window class, which task bars match with the installed desktop entry of this name.
    QGuiApplication::setApplicationName(Text::applicationTitle());
    QGuiApplication::setDesktopFileName(Text::desktopFileName());
}

std::optional<QString> profileToOpen(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Editor of fixture profiles for the Orvia QX7 DMX controller."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A fixture profile (.LDF) to open at start."),
                                 QStringLiteral("[FILE.LDF]"));
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return std::nullopt;
    // The open dialog hands over absolute paths too; "Save" then writes there whatever the
    // working folder.
    return QFileInfo(files.first()).absoluteFilePath();
}

} // namespace qx7
