#include "startup.h"

#include "editortexts.h"
#include "language.h"
#include "languagechoice.h"

#include "formats/formats.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qx7 {

namespace {

void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(Text::commandLineDescription());
    parser.addHelpOption();
    parser.addVersionOption();
    // "[FILE.LDF|FILE.qxf|…]": the profile, or a file of any format the import reads.
    const QString file = Text::commandLineFileName() + u'.';
    parser.addPositionalArgument(Text::commandLineFile(),
        Text::commandLineFileHelp(Import::dialogPatterns()),
        u'[' + file + ProfileSuffix + u'|'
            + Import::dialogPatterns().replace(u"*."_s, file).replace(u' ', u'|') + u']');
}

} // namespace

void setApplicationTitle()
{
    // Not the display name: Qt appends that to every window title on X11 and Windows, and the
    // caption must read exactly Text::windowCaption(). The application name becomes the X11
    // window class, which task bars match with the installed desktop entry of this name.
    QGuiApplication::setApplicationName(Text::applicationTitle());
    QGuiApplication::setDesktopFileName(Text::desktopFileName());
}

void answerInformationOptions(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Qt's own options (-style, -reverse, -stylesheet …) are unknown here and must not read as
    // bundles of one-letter options; the full parse sees them once the application has taken
    // them out.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(arguments);
    const bool help = parser.isSet(QStringLiteral("help"));
    if (!help && !parser.isSet(QStringLiteral("version")))
        return;
    // No platform plugin is loaded for a core application: this works in a terminal without a
    // display, in a package build and over ssh.
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(Text::applicationTitle());
    QCoreApplication::setApplicationVersion(QStringLiteral(QX7_VERSION));
    Language::install(startupLanguage());
    if (!help)
        parser.showVersion();
    // The help's texts are taken anew once the application exists: only then can a translation
    // be installed that they go through.
    QCommandLineParser described;
    describeCommandLine(described);
    described.showHelp(0);
}

std::optional<QString> profileToOpen(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return std::nullopt;
    // The open dialog hands over absolute paths too; "Save" then writes there whatever the
    // working folder.
    return QFileInfo(files.first()).absoluteFilePath();
}

} // namespace qx7
