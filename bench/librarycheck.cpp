// Imports every fixture definition under the folders given (any format of import/formats.h)
// and tells how many modes of up to 36 channels import, save and pass the save check, and
// whether the import kept its promises: no label twice in a profile, every shutter with an open
// range starting in it, no smoke or haze output above 0. Prints one line per failure and the
// figures; exits with 1 when any promise is broken.
#include "import/definition.h"
#include "import/formats.h"
#include "import/mapping.h"
#include "import/words.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSet>
#include <QTextStream>

#include <map>

using namespace qx7;
using namespace qx7::Import;
using namespace Qt::StringLiterals;

namespace {

// Counts gathered across all files; main prints them all and tests some of them to choose the exit
// code.
struct Figures
{
    int files = 0;
    int definitions = 0;
    int refusedFiles = 0;
    int fitting = 0; // definitions with a mode of 1 to 36 channels
    int fittingImported = 0; // … whose every such mode imports, saves and passes the check
    int modes = 0;
    int imported = 0;
    int saved = 0;
    // Each sighting of a label already seen in the same profile counts, so a label used three
    // times adds two.
    int repeatedLabels = 0;
    int shutters = 0; // shutter channels with an open range
    int shuttersNotOpen = 0;
    int smokeOutputs = 0;
    // Smoke or haze outputs whose default is not a number or is above 0.
    int fogAboveZero = 0;
    // The enum value is the key, so the printed summary lists entries in enum order.
    std::map<int, int> reported; // report entries of imported modes, by what they say
};

// Text for the report summary; a value outside the listed cases gives "other".
const char *whatText(ReportEntry::What what)
{
    using W = ReportEntry::What;
    switch (what) {
    case W::NoName:
        return "no storable name";
    case W::Undescribed:
        return "undescribed channel";
    case W::NoCounterpart:
        return "no counterpart (Generic Channel)";
    case W::Surplus:
        return "beyond a limit (Generic Channel)";
    case W::NoStrobeRange:
        return "no strobe range";
    case W::SlotsBeyondTable:
        return "wheel slots beyond the table";
    case W::SlotsNotFitted:
        return "gobo slots not fitted";
    case W::SplitSlotSkipped:
        return "split slot skipped";
    case W::MeaningNotHeld:
        return "meaning not held";
    case W::ChannelsCut:
        return "channels cut";
    case W::PageRefused:
        return "page refused";
    }
    return "other";
}

// True when level lies in any ShutterOpen capability, bounds included: a range of 0 to 31 holds 0
// and 31 but not 32.
bool inOpenRange(const Channel &channel, int level)
{
    for (const Capability &capability : channel.capabilities) {
        if (capability.kind == CapabilityKind::ShutterOpen && capability.min <= level
            && level <= capability.max)
            return true;
    }
    return false;
}

bool hasOpenRange(const Channel &channel)
{
    return std::any_of(channel.capabilities.begin(), channel.capabilities.end(),
        [](const Capability &c) { return c.kind == CapabilityKind::ShutterOpen; });
}

// A smoke or haze output: a fog output channel, or a channel of a smoke or haze machine named
// for its pump, fog, smoke, haze or output.
bool isSmokeOutput(const Definition &definition, const Channel &channel)
{
    // A fog output channel counts whatever categories the definition has.
    if (channel.kind == ChannelKind::FogOutput)
        return true;
    // Categories are lowercased before the word test, so case does not matter.
    const bool machine = std::any_of(
        definition.categories.begin(), definition.categories.end(), [](const QString &category) {
            return hasWord(category.toLower(), "smoke|hazer|haze|fog|fogger");
        });
    // A channel's name only counts on a smoke or haze machine, so a channel named "Output" on a
    // fixture without such a category is not a smoke output.
    return machine && hasWord(channel.name.toLower(), "pump|fog|smoke|haze|output");
}

// What a mode's fixture breaks of the import's promises, one text each.
QStringList brokenPromises(
    const Definition &definition, const Mode &mode, const Fixture &fixture, Figures &figures)
{
    // Each broken promise adds a text here and bumps its counter in figures; shutters and smoke
    // outputs seen are counted along the way, broken or not.
    QStringList broken;
    QSet<QString> labels;
    for (int row = 0; row < fixture.channelCount; ++row) {
        const QString &label = fixture.rows[row].label;
        // Empty labels are compared too, so two rows without a label count as a repeat.
        if (labels.contains(label)) {
            ++figures.repeatedLabels;
            broken << u"label \"%1\" repeats"_s.arg(label);
        }
        labels.insert(label);
        // A row whose mode entry points at no definition channel (a negative index) gets only the
        // label check.
        const int at = mode.channels.value(row).channel;
        if (at < 0)
            continue;
        const Channel &channel = definition.channels[at];
        bool isNumber = false;
        // A default that is not an integer breaks both the shutter and the smoke checks below.
        const int level = fixture.rows[row].defaultValue.toInt(&isNumber);
        const bool shutter = channel.kind == ChannelKind::Shutter && hasOpenRange(channel);
        figures.shutters += shutter;
        // Example: a shutter whose only open range is 8 to 15 and whose row starts at 0 is
        // reported as not open.
        if (shutter && (!isNumber || !inOpenRange(channel, level))) {
            ++figures.shuttersNotOpen;
            broken << u"channel %1 \"%2\" starts at %3, not open"_s.arg(row + 1).arg(
                channel.name, fixture.rows[row].defaultValue);
        }
        const bool smoke = isSmokeOutput(definition, channel);
        figures.smokeOutputs += smoke;
        // A default of "0" passes; "10" or a text that is not a number breaks the promise.
        if (smoke && (!isNumber || level > 0)) {
            ++figures.fogAboveZero;
            broken << u"channel %1 \"%2\" starts at %3"_s.arg(row + 1).arg(
                channel.name, fixture.rows[row].defaultValue);
        }
    }
    return broken;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // Every argument after the program name is taken as a folder.
    QStringList folders = app.arguments().mid(1);
    if (folders.isEmpty()) {
        QTextStream(stderr) << "usage: qx7-library-check FOLDER...\n";
        // Exit status 2 marks a usage error, apart from 1 for broken promises.
        return 2;
    }
    QStringList paths;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The library's list of makers describes no fixture.
            if (formatForSuffix(path) && !path.endsWith(u"/manufacturers.json"_s))
                paths << path;
        }
    }
    // Sorted so the failure lines come out in the same order on every run.
    std::sort(paths.begin(), paths.end());

    Figures figures;
    QElapsedTimer timer;
    timer.start();
    for (const QString &path : std::as_const(paths)) {
        ++figures.files;
        const Result<Definition> read = readDefinition(path);
        // A refused file is counted and printed, but it does not change the exit code.
        if (!read.value) {
            ++figures.refusedFiles;
            out << "refused: " << read.message() << '\n';
            continue;
        }
        ++figures.definitions;
        const Definition &definition = *read.value;
        bool fits = false;
        bool allFine = true;
        for (int m = 0; m < definition.modes.size(); ++m) {
            const Mode &mode = definition.modes[m];
            // Modes with no channels or more than MaxChannels are skipped entirely: not counted
            // and unable to fail.
            if (mode.channels.isEmpty() || mode.channels.size() > MaxChannels)
                continue;
            fits = true;
            ++figures.modes;
            const QString where = u"%1 mode \"%2\": "_s.arg(path, mode.name);
            // Report entries are counted even when the import of this mode then fails.
            Report report;
            const Result<Fixture> imported = importMode(definition, m, &report);
            for (const ReportEntry &entry : std::as_const(report.entries))
                ++figures.reported[int(entry.what)];
            if (!imported.value) {
                allFine = false;
                out << where << "not imported: " << imported.message() << '\n';
                continue;
            }
            ++figures.imported;
            const Fixture &fixture = *imported.value;
            // The fixture must pass the writer's check before its profile is built.
            if (const Outcome check = ProfileWriter::validate(fixture); check.refused()) {
                allFine = false;
                out << where << "save refused: " << check.message() << '\n';
                continue;
            }
            const QByteArray bytes = ProfileWriter::buildProfile(fixture);
            // Round trip: the bytes just built must parse back as a profile, or the mode does not
            // count as saved.
            if (!ProfileReader::parse(bytes).value) {
                allFine = false;
                out << where << "the saved profile does not open again\n";
                continue;
            }
            ++figures.saved;
            const QStringList broken = brokenPromises(definition, mode, fixture, figures);
            for (const QString &promise : broken)
                out << where << promise << '\n';
            allFine = allFine && broken.isEmpty();
        }
        // A definition with no fitting mode is printed but does not break any promise.
        if (!fits)
            out << "no mode of 1 to 36 channels: " << path << '\n';
        figures.fitting += fits;
        // Counts definitions that have at least one fitting mode and no failure in any of them.
        figures.fittingImported += fits && allFine;
    }
    const qint64 elapsed = timer.elapsed();

    out << "\nfiles: " << figures.files << ", fixture definitions read: " << figures.definitions
        << ", refused: " << figures.refusedFiles << '\n'
        << "definitions with a mode of 1 to 36 channels: " << figures.fitting
        << ", every such mode imported, saved and checked: " << figures.fittingImported << '\n'
        << "modes of 1 to 36 channels: " << figures.modes << ", imported: " << figures.imported
        << ", saved and passing the save check: " << figures.saved << '\n'
        << "repeated labels: " << figures.repeatedLabels << '\n'
        << "shutter channels with an open range: " << figures.shutters
        << ", not starting open: " << figures.shuttersNotOpen << '\n'
        << "smoke/haze outputs: " << figures.smokeOutputs
        << ", starting above 0: " << figures.fogAboveZero << '\n'
        << "time: " << elapsed << " ms\n";
    out << "report entries:";
    for (const auto &[what, count] : figures.reported)
        out << ' ' << whatText(ReportEntry::What(what)) << ' ' << count << ';';
    out << '\n';
    // The run passes only when every counted mode imported and saved and no promise broke; refused
    // files and definitions without a fitting mode do not affect it.
    const bool kept = figures.imported == figures.modes && figures.saved == figures.imported
        && figures.repeatedLabels == 0 && figures.shuttersNotOpen == 0 && figures.fogAboveZero == 0;
    return kept ? 0 : 1;
}
