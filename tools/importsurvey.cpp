// Imports every mode of up to 36 channels of every fixture definition under the folders given
// (any format the import reads) and checks each profile as "Save" would, then the promises an
// import makes: no label repeats within a profile, a shutter with an open range starts in one,
// a smoke or haze output starts at 0. Prints the figures, and each failure on the error stream.
// Then, by library (format), how far the profile as saved can be trusted: wheel steps that land
// on a range moving the wheel, table rows that repeat an earlier one, colour rows that mix two
// wheels or a wheel and CMY, strobe ranges not on a plain strobe, channels of preset colours that
// are not Color Macro, and the levels Dimmer channels start at. These are judged by the source's
// words as well as by the reader's kinds, so that a reader that misreads a range is still caught.
//
//   qx7-import-survey [--name] FOLDER...
// --name lists each strobe range not on a plain strobe, each step on a moving range, each
// repeated or mixed row and each preset-colour channel that is not Color Macro.
#include "definitionfiles.h"
#include "formats/formats.h"
#include "formats/mapping.h"
#include "formats/words.h"

#include "model/fixture.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QCoreApplication>
#include <QMap>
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

// How far a library's imports can be trusted without checking each channel.
struct Trust
{
    int wheelSteps = 0; // distinct levels of each colour-wheel and gobo channel in its table
    int movingSteps = 0; // of which on a range that moves the wheel
    int tableRows = 0; // rows of the colour tables with a wheel or CMY, and of the gobo tables
    int repeatedRows = 0; // of which equal to an earlier row of their table
    int wheelRows = 0; // rows of colour tables with a colour wheel
    int rowsTwoWheels = 0; // of which two wheels off their open slot
    int rowsWheelCmy = 0; // of which a wheel off its open slot while CMY is not 0
    int strobeRanges = 0; // strobe ranges the import chose from the source
    int strobeNotPlain = 0; // of which not on a plain strobe
    int strobeAvoidable = 0; // of those, on a channel that has a plain strobe elsewhere
    QStringList notPlain; // which, by file, mode and channel
    QStringList moving; // the steps on moving ranges, likewise
    QStringList others; // the repeated and mixed rows, the preset-colour channels elsewhere
    int colourMacroChannels = 0; // channels selecting preset colours, not a wheel
    int colourMacroElsewhere = 0; // of which not Color Macro
    QMap<int, int> dimmerLevels; // Dimmer channels by start level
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

// A range that moves a wheel instead of holding one slot: by the reader's kind or the source's
// own words.
bool movesWheel(const Capability &c)
{
    using CK = CapabilityKind;
    if (c.kind == CK::WheelRotation || c.kind == CK::WheelShake || c.kind == CK::WheelScroll
        || c.kind == CK::WheelRandom || c.kind == CK::Rotation)
        return true;
    // A slot's own name is a gobo's or filter's name ("Rotating Dots", "Blue + Green >> 03").
    QString words = c.text;
    if (!c.name.isEmpty())
        words.remove(c.name, Qt::CaseInsensitive);
    const QString text = words.toLower();
    return hasWord(text,
               "shake|shaking|spin|spinning|scroll|scrolling|rainbow|rotation|rotating|rotate|"
               "rot|random|rndm|sound|audio|music|cw|ccw|<<<|>>>|<<|>>|continuous|bounce|swing")
        || text.contains(QLatin1StringView("<<<")) || text.contains(QLatin1StringView(">>>"));
}

const Capability *capabilityAt(const Channel &channel, int level)
{
    for (const Capability &c : channel.capabilities) {
        if (c.min >= 0 && level >= c.min && level <= c.max)
            return &c;
    }
    return nullptr;
}

// A wheel at its open slot: the source's open slot, or the level it has in the table's first row.
bool atRest(const Channel &channel, int level, int firstRowLevel)
{
    if (level == firstRowLevel)
        return true;
    const Capability *c = capabilityAt(channel, level);
    return c && (c->open || hasWord(c->text.toLower(), "open"));
}

// A plain strobe: a regular flashing, not random, pulsed, ramped, faded or another effect. A
// speed range counts on a channel named for its strobe.
bool isPlainStrobe(const Channel &channel, const Capability &c)
{
    using CK = CapabilityKind;
    if (c.random || c.kind == CK::ShutterOpen || c.kind == CK::ShutterClosed)
        return false;
    const QString text = c.text.toLower();
    if (hasWord(text,
            "random|rndm|puls*|ramp*|fade*|lightning|burst*|sound|audio|music|thunder|sparkle|"
            "chase*|program*|macro*|none|without|gradual*|open|close|closed"))
        return false;
    // "No strobe", "Off": the range where it does not strobe.
    if (text.startsWith(QLatin1StringView("no ")) || text == u"off")
        return false;
    const bool named = hasWord(channel.name.toLower(), "strob*|stobe|shutter|flash*");
    // A strobe the source marks without a word of its own (a preset on the whole channel).
    if (c.kind == CK::Strobe)
        return !text.isEmpty() || named || c.marked;
    if (hasWord(text, "strob*|flash*"))
        return true;
    return (c.kind == CK::Speed || c.kind == CK::Unknown) && named
        && hasWord(text, "speed|rate|slow|fast|hz");
}

// A channel whose ranges select preset colours: three or more ranges that name a colour and no
// more, or that the source marks as preset colours; a wheel's slots do not count.
bool selectsPresetColours(const Channel &channel)
{
    if (channel.kind == ChannelKind::ColourWheel || channel.kind == ChannelKind::ColourIntensity
        || channel.fine.byte != 0)
        return false;
    int presets = 0;
    for (const Capability &c : channel.capabilities) {
        if (c.kind == CapabilityKind::WheelSlot || c.kind == CapabilityKind::WheelScroll)
            return false;
        if (c.kind == CapabilityKind::ColourPreset) {
            ++presets;
            continue;
        }
        const QString text = c.text.toLower();
        int words = 0;
        bool colour = false;
        for (const auto word : QStringView(text).tokenize(u' ', Qt::SkipEmptyParts)) {
            ++words;
            colour = colour || hasWord(word, Words::Colours);
        }
        if (colour && words <= 3 && !hasWord(text, "fade|jump|chase|strob*|pulse|mix*"))
            ++presets;
    }
    return presets >= 3;
}

void surveyTables(const Definition &definition, const Mode &mode, const Profile &profile,
    const Report &report, Trust &trust, const QString &where)
{
    const auto channelOf = [&](int number) -> const Channel * {
        const int index = mode.channels.value(number - 1).channel;
        return index >= 0 && index < definition.channels.size() ? &definition.channels[index]
                                                                : nullptr;
    };
    const auto attributeOf = [&](int number) {
        return profile.channels[number - 1].attribute.value_or(Attr::Generic);
    };
    const auto wheelTable = [&](const ProfileTable &table, int wheelAttribute) {
        QSet<QList<int>> seen;
        for (qsizetype column = 0; column < table.channels.size(); ++column) {
            const int number = table.channels[column];
            const Channel *channel = channelOf(number);
            if (!channel || attributeOf(number) != wheelAttribute)
                continue;
            QSet<int> levels;
            for (qsizetype r = 0; r < table.rowCount; ++r)
                levels.insert(table.row(r)[std::size_t(column)]);
            for (int level : std::as_const(levels)) {
                ++trust.wheelSteps;
                const Capability *c = capabilityAt(*channel, level);
                // A scroll from one colour to the next shows the first whole at its start.
                const bool wholeColour
                    = c && c->colours.size() == 2 && (level == c->min || level == c->max);
                if (c && movesWheel(*c) && !wholeColour) {
                    ++trust.movingSteps;
                    trust.moving << QStringLiteral(
                        "%1: mode \"%2\": channel %3 \"%4\" at %5 \"%6\"")
                                        .arg(where, mode.name)
                                        .arg(number)
                                        .arg(channel->name)
                                        .arg(level)
                                        .arg(c->text);
                }
            }
        }
        for (qsizetype r = 0; r < table.rowCount; ++r) {
            const auto row = table.row(r);
            const QList<int> levels(row.begin(), row.end());
            ++trust.tableRows;
            if (seen.contains(levels)) {
                ++trust.repeatedRows;
                trust.others << QStringLiteral("%1: mode \"%2\": repeated row %3")
                                    .arg(where, mode.name)
                                    .arg(r + 1);
            }
            seen.insert(levels);
        }
    };
    if (profile.gobo)
        wheelTable(*profile.gobo, Attr::Gobo);
    if (profile.colour) {
        const ProfileTable &table = *profile.colour;
        QList<qsizetype> wheels;
        QList<qsizetype> cmy;
        bool mix = false;
        for (qsizetype column = 0; column < table.channels.size(); ++column) {
            const int attribute = attributeOf(table.channels[column]);
            if (attribute == Attr::Color)
                wheels << column;
            else if (attribute == Attr::Cyan || attribute == Attr::Magenta
                || attribute == Attr::Yellow)
                cmy << column;
            else
                mix = true;
        }
        // Beside a colour mix the table's rows are the mix's steps: no wheel table.
        if (!mix && (!wheels.isEmpty() || !cmy.isEmpty()))
            wheelTable(table, Attr::Color);
        if (!wheels.isEmpty()) {
            for (qsizetype r = 0; r < table.rowCount; ++r) {
                const auto row = table.row(r);
                int moved = 0;
                for (qsizetype column : std::as_const(wheels)) {
                    const Channel *channel = channelOf(table.channels[column]);
                    const int level = row[std::size_t(column)];
                    if (channel && !atRest(*channel, level, table.row(0)[std::size_t(column)]))
                        ++moved;
                }
                const bool mixed = std::any_of(
                    cmy.begin(), cmy.end(), [&](qsizetype c) { return row[std::size_t(c)] > 0; });
                ++trust.wheelRows;
                if (moved >= 2 || (moved == 1 && mixed)) {
                    ++(moved >= 2 ? trust.rowsTwoWheels : trust.rowsWheelCmy);
                    trust.others << QStringLiteral("%1: mode \"%2\": row %3 mixes")
                                        .arg(where, mode.name)
                                        .arg(r + 1);
                }
            }
        }
    }
    for (int number = 1; number <= profile.channels.size(); ++number) {
        const Channel *channel = channelOf(number);
        if (!channel)
            continue;
        const ProfileChannel &row = profile.channels[number - 1];
        const int attribute = attributeOf(number);
        if (attribute == Attr::Dimmer)
            ++trust.dimmerLevels[row.defaultValue];
        if (selectsPresetColours(*channel) && attribute != Attr::Color) {
            ++trust.colourMacroChannels;
            if (attribute != Attr::ColorMacro) {
                ++trust.colourMacroElsewhere;
                trust.others << QStringLiteral("%1: mode \"%2\": channel %3 \"%4\" is %5")
                                    .arg(where, mode.name)
                                    .arg(number)
                                    .arg(channel->name, attributeText(attribute));
            }
        }
        if (attribute != Attr::ShutterStrobe)
            continue;
        const bool chosen = std::none_of(
            report.entries.begin(), report.entries.end(), [&](const ReportEntry &entry) {
                return entry.what == ReportEntry::What::NoStrobeRange && entry.channel == number;
            });
        if (!chosen)
            continue;
        ++trust.strobeRanges;
        const int low = std::min(row.minimum, row.maximum);
        const int high = std::max(row.minimum, row.maximum);
        bool plain = false;
        for (const Capability &c : channel->capabilities) {
            if (c.min >= 0 && c.min <= high && c.max >= low)
                plain = plain || isPlainStrobe(*channel, c);
        }
        if (!plain) {
            ++trust.strobeNotPlain;
            const bool avoidable
                = std::any_of(channel->capabilities.begin(), channel->capabilities.end(),
                    [&](const Capability &c) { return c.min >= 0 && isPlainStrobe(*channel, c); });
            trust.strobeAvoidable += avoidable ? 1 : 0;
            const Capability *c = capabilityAt(*channel, (low + high) / 2);
            trust.notPlain << QStringLiteral("%1: mode \"%2\": channel %3 \"%4\" %5-%6 \"%7\"%8")
                                  .arg(where, mode.name)
                                  .arg(number)
                                  .arg(channel->name)
                                  .arg(low)
                                  .arg(high)
                                  .arg(c ? c->text : QString(),
                                      avoidable ? QStringLiteral(" (a plain one is there)")
                                                : QString());
        }
    }
}

// The problem of one imported mode, or an empty string.
QString checkMode(const Definition &definition, const Mode &mode, const Fixture &imported,
    const Report &report, Figures &figures, Trust &trust, const QString &where)
{
    Fixture fixture = imported;
    if (const QList<Refusal> refusals = enterDerivedPages(fixture); !refusals.isEmpty())
        return refusals.first().message();
    if (const Outcome check = ProfileWriter::validate(fixture); check.refused())
        return check.message();
    const QByteArray bytes = ProfileWriter::buildProfile(fixture);
    const Result<Profile> reread = ProfileReader::parse(bytes);
    if (!reread.value)
        return QStringLiteral("the saved profile does not read back: ") + reread.message();
    surveyTables(definition, mode, *reread.value, report, trust, where);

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

void survey(const QString &path, Figures &figures, QMap<QString, Trust> &trust)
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
        Report report;
        const Result<Fixture> imported = importMode(definition, m, &report);
        const QString problem = imported.value ? checkMode(definition, mode, *imported.value,
                                    report, figures, trust[definition.format], path)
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
    const bool named = folders.removeAll(QStringLiteral("--name")) > 0;
    Figures figures;
    QMap<QString, Trust> trust;
    for (const QString &folder : std::as_const(folders)) {
        for (const QString &file : definitionFiles(folder))
            survey(file, figures, trust);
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
    const auto share = [](int part, int whole) {
        return QStringLiteral("%1 of %2 (%3%)")
            .arg(part)
            .arg(whole)
            .arg(whole > 0 ? 100.0 * part / whole : 0.0, 0, 'f', 2);
    };
    for (auto it = trust.cbegin(); it != trust.cend(); ++it) {
        const Trust &t = it.value();
        out << it.key() << ":\n"
            << "  wheel steps on a range moving the wheel:    "
            << share(t.movingSteps, t.wheelSteps) << '\n'
            << "  wheel-table rows repeating an earlier row:  "
            << share(t.repeatedRows, t.tableRows) << '\n'
            << "  colour rows mixing two wheels:              "
            << share(t.rowsTwoWheels, t.wheelRows) << '\n'
            << "  colour rows mixing a wheel and CMY:         "
            << share(t.rowsWheelCmy, t.wheelRows) << '\n'
            << "  strobe ranges not on a plain strobe:        "
            << share(t.strobeNotPlain, t.strobeRanges) << '\n'
            << "    where the channel has a plain one:        "
            << share(t.strobeAvoidable, t.strobeRanges) << '\n'
            << "  preset-colour channels not Color Macro:     "
            << share(t.colourMacroElsewhere, t.colourMacroChannels) << '\n'
            << "  Dimmer channels starting at:               ";
        for (auto level = t.dimmerLevels.cbegin(); level != t.dimmerLevels.cend(); ++level)
            out << ' ' << level.key() << " (" << level.value() << ')';
        out << '\n';
        if (named) {
            for (const QString &line : t.notPlain)
                out << "    not plain: " << line << '\n';
            for (const QString &line : t.moving)
                out << "    moving: " << line << '\n';
            for (const QString &line : t.others)
                out << "    " << line << '\n';
        }
    }
    out.flush();
    const bool good = figures.unreadable == 0 && figures.importedFixtures == figures.fittingFixtures
        && figures.repeatedLabels == 0 && figures.shuttersNotOpen == 0
        && figures.smokeAboveZero == 0;
    return good ? 0 : 1;
}
