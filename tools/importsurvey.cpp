// Imports every mode of up to 36 channels of every fixture definition under the folders given
// (any format the import reads) and checks each profile as "Save" would, then the promises an
// import makes: no label repeats within a profile, a shutter with an open range starts in one,
// a smoke or haze output starts at 0. Prints the figures, and each failure on the error stream.
//
//   qx7-import-survey [--quiet] FOLDER...
#include "definitionfiles.h"
#include "formats/formats.h"
#include "formats/mapping.h"
#include "formats/words.h"

#include "model/fixture.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QCoreApplication>
#include <QSet>
#include <QTextStream>

#include <cstdio>

using namespace qx7;
using namespace qx7::Import;

namespace {

struct Figures
{
    int files = 0;
    int unreadable = 0;
    int fittingFixtures = 0; // with a mode of 1 to 36 channels
    int importedFixtures = 0; // every such mode imported, saved and passed the check
    int modes = 0;
    int savedModes = 0;
    int repeatedLabels = 0;
    int shuttersWithOpenRange = 0;
    int shuttersNotOpen = 0;
    int smokeOutputs = 0;
    int smokeAboveZero = 0;
};

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool isSmokeOutput(const Definition &definition, const Channel &channel)
{
    if (channel.kind == ChannelKind::FogOutput)
        return true;
    bool machine = false;
    for (const QString &category : definition.categories)
        machine = machine || hasWord(category.toLower(), "smoke|hazer|haze|fog|fogger");
    return machine && hasWord(channel.name.toLower(), "fog|smoke|haze|hazer|output|pump|pumps");
}

// The problem of one imported mode, or an empty string.
QString checkMode(
    const Definition &definition, const Mode &mode, const Fixture &imported, Figures &figures)
{
    Fixture fixture = imported;
    if (const QList<Refusal> refusals = enterDerivedPages(fixture); !refusals.isEmpty())
        return refusals.first().message();
    if (const Outcome check = ProfileWriter::validate(fixture); check.refused())
        return check.message();
    const QByteArray bytes = ProfileWriter::buildProfile(fixture);
    if (const Result<Profile> reread = ProfileReader::parse(bytes); !reread.value)
        return QStringLiteral("the saved profile does not read back: ") + reread.message();

    QStringList problems;
    QSet<QString> labels;
    for (int row = 0; row < fixture.channelCount; ++row) {
        const QString label = fixture.rows[row].label.trimmed();
        if (labels.contains(label)) {
            ++figures.repeatedLabels;
            problems << QStringLiteral("label \"%1\" repeats").arg(label);
        }
        labels.insert(label);

        const int index = mode.channels[row].channel;
        if (index < 0)
            continue;
        const Channel &channel = definition.channels[index];
        const int value = fixture.rows[row].defaultValue.toInt();
        if (fixture.attributeOf(row) == Attr::ShutterStrobe) {
            bool hasOpen = false;
            bool inOpen = false;
            for (const Capability &c : channel.capabilities) {
                if (c.kind != CapabilityKind::ShutterOpen || c.min < 0)
                    continue;
                hasOpen = true;
                inOpen = inOpen || (value >= c.min && value <= c.max);
            }
            if (hasOpen) {
                ++figures.shuttersWithOpenRange;
                if (!inOpen) {
                    ++figures.shuttersNotOpen;
                    problems << QStringLiteral("shutter %1 starts at %2, not open")
                                    .arg(row + 1)
                                    .arg(value);
                }
            }
        }
        if (isSmokeOutput(definition, channel)) {
            ++figures.smokeOutputs;
            if (value > 0) {
                ++figures.smokeAboveZero;
                problems << QStringLiteral("output %1 starts at %2").arg(row + 1).arg(value);
            }
        }
    }
    return problems.join(QStringLiteral("; "));
}

void survey(const QString &path, Figures &figures)
{
    ++figures.files;
    const Result<Definition> read = readDefinition(path);
    if (!read.value) {
        ++figures.unreadable;
        err() << "unreadable: " << read.message() << Qt::endl;
        return;
    }
    const Definition &definition = *read.value;
    bool fits = false;
    bool allGood = true;
    for (int m = 0; m < definition.modes.size(); ++m) {
        const Mode &mode = definition.modes[m];
        if (mode.channels.isEmpty() || mode.channels.size() > MaxChannels)
            continue;
        fits = true;
        ++figures.modes;
        const Result<Fixture> imported = importMode(definition, m);
        const QString problem = imported.value
            ? checkMode(definition, mode, *imported.value, figures)
            : imported.message();
        if (problem.isEmpty()) {
            ++figures.savedModes;
        } else {
            allGood = false;
            err() << path << ": mode \"" << mode.name << "\": " << problem << Qt::endl;
        }
    }
    if (fits) {
        ++figures.fittingFixtures;
        if (allGood)
            ++figures.importedFixtures;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList folders = app.arguments().mid(1);
    if (folders.isEmpty()) {
        err() << "usage: qx7-import-survey FOLDER..." << Qt::endl;
        return 2;
    }
    Figures figures;
    for (const QString &folder : std::as_const(folders)) {
        for (const QString &file : definitionFiles(folder))
            survey(file, figures);
    }
    QTextStream out(stdout);
    out << "files read:                                   " << figures.files - figures.unreadable
        << " of " << figures.files << '\n'
        << "fixtures with a mode of 1 to 36 channels:     " << figures.fittingFixtures << '\n'
        << "  every such mode imported, saved, checked:   " << figures.importedFixtures << '\n'
        << "modes of 1 to 36 channels:                    " << figures.modes << '\n'
        << "  imported, saved and passing the save check: " << figures.savedModes << '\n'
        << "labels repeated within a profile:             " << figures.repeatedLabels << '\n'
        << "shutters with an open range:                  " << figures.shuttersWithOpenRange << '\n'
        << "  not starting in one:                        " << figures.shuttersNotOpen << '\n'
        << "smoke/haze outputs:                           " << figures.smokeOutputs << '\n'
        << "  starting above 0:                           " << figures.smokeAboveZero << '\n';
    out.flush();
    const bool good = figures.unreadable == 0 && figures.importedFixtures == figures.fittingFixtures
        && figures.repeatedLabels == 0 && figures.shuttersNotOpen == 0
        && figures.smokeAboveZero == 0;
    return good ? 0 : 1;
}
