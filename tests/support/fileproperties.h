#pragma once

#include "model/catalogue.h"
#include "model/fixture.h"
#include "profile/profile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "import/formats.h"
#include "import/gdtfreader.h"
#include "import/mapping.h"
#include "import/qlcreader.h"
#include "tables/pageentry.h"
#include "text/gbktext.h"
#include "throughprofile.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

// What must hold for any bytes opened as a profile or imported as a QLC+ or GDTF file. The fuzz
// targets run these on whatever the fuzzer makes up; the regression test runs them on the inputs
// that once broke one. Each returns what broke, or an empty string.
namespace qx7::test {

// A level as a value box or cell holds it: empty, or up to three digits worth at most 255.
inline bool isLevelText(const QString &text)
{
    if (text.size() > 3)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return text.isEmpty() || text.toInt() <= 255;
}

inline bool fitsField(const QString &text, qsizetype bytes)
{
    return Gbk::isStorable(text) && Gbk::byteLength(text) <= bytes;
}

inline QString levelsProblem(const LevelTable &table, const char *grid)
{
    for (int c = 0; c < table.columnCount(); ++c) {
        for (int r = 0; r < table.rowCount(); ++r) {
            if (!isLevelText(table.cell(c, r)))
                return QStringLiteral("a %1 cell holds \"%2\"")
                    .arg(QLatin1StringView(grid), table.cell(c, r));
        }
    }
    return {};
}

// What every fixture must hold, however it was made: a count the channel table can show, texts
// the profile can carry, levels a box or cell can hold, and nothing in hidden rows.
inline QString soundFixtureProblem(const Fixture &f)
{
    if (f.channelCount < 0 || f.channelCount > MaxChannels)
        return QStringLiteral("channel count %1").arg(f.channelCount);
    if (!fitsField(f.name, FieldBytes::Name))
        return QStringLiteral("the name \"%1\" does not fit").arg(f.name);
    for (int i = 0; i < MaxChannels; ++i) {
        const ChannelRow &row = f.rows[i];
        if (row.attribute < Attr::GenericShowingLabel || row.attribute >= AttributeCount)
            return QStringLiteral("channel %1 has attribute %2").arg(i + 1).arg(row.attribute);
        if (i >= f.channelCount) {
            if (!(row == ChannelRow{}))
                return QStringLiteral("hidden row %1 keeps content").arg(i + 1);
            continue;
        }
        if (!fitsField(row.label, FieldBytes::Label))
            return QStringLiteral("the label \"%1\" does not fit").arg(row.label);
        if (!isLevelText(row.defaultValue))
            return QStringLiteral("the value box of channel %1 holds \"%2\"")
                .arg(i + 1)
                .arg(row.defaultValue);
    }
    for (const QString &problem :
         {levelsProblem(f.colourMix, "colour-mix"), levelsProblem(f.gobo, "gobo"),
          levelsProblem(f.shows, "show"), levelsProblem(f.cmy, "CMY"),
          levelsProblem(f.colourWheel, "colour-wheel")}) {
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// The limits the channel table keeps while a user edits it.
inline QString channelLimitsProblem(const Fixture &f)
{
    std::array<int, AttributeCount> seen{};
    int colours = 0;
    bool rgb = false;
    bool cmy = false;
    for (int i = 0; i < f.channelCount; ++i) {
        const int a = f.attributeOf(i);
        const int limit = occurrenceLimit(a);
        if (limit > 0 && ++seen[static_cast<std::size_t>(a)] > limit)
            return QStringLiteral("more than %1 channels of attribute %2").arg(limit).arg(a);
        colours += isColourFamily(a);
        rgb = rgb || isRgb(a);
        cmy = cmy || isCmy(a);
    }
    if (colours > MaxColourRows)
        return QStringLiteral("%1 colour channels").arg(colours);
    if (rgb && cmy)
        return QStringLiteral("RGB together with CMY");
    return {};
}

// The profile of a fixture that passes the save checks opens without a word to the same fixture
// (up to what a profile cannot carry) and saves to the same bytes.
inline QString resaveProblem(const Fixture &saved)
{
    const QByteArray written = ProfileWriter::buildProfile(saved);
    const Result<Profile> parsed = ProfileReader::parse(written);
    if (!parsed.value)
        return QStringLiteral("the saved profile is refused: ") + parsed.message();
    Fixture reopened;
    const QStringList messages = ProfileReader::applyProfile(reopened, *parsed.value);
    if (!messages.isEmpty())
        return QStringLiteral("the saved profile opens with: ") + messages.join(u" | ");
    if (const Outcome check = ProfileWriter::validate(reopened); check.refused())
        return QStringLiteral("the saved profile fails the save checks: ") + check.message();
    if (ProfileWriter::buildProfile(reopened) != written)
        return QStringLiteral("the saved profile saves to other bytes");
    if (const QString lost = difference(throughProfile(saved), reopened); !lost.isEmpty())
        return QStringLiteral("the saved profile opens to another fixture: ") + lost;
    return {};
}

// Any bytes opened as a profile: refused with a reason, or a sound fixture with nothing left to
// enter; and once it passes the save checks, its profile comes back whole.
inline QString profileProblem(const QByteArray &bytes)
{
    const Result<Profile> parsed = ProfileReader::parse(bytes);
    if (!parsed.value)
        return parsed.message().isEmpty() ? QStringLiteral("refused without a reason") : QString();
    Fixture opened;
    ProfileReader::applyProfile(opened, *parsed.value);
    if (const QString problem = soundFixtureProblem(opened); !problem.isEmpty())
        return problem;
    if (opened.channelCount != parsed.value->channels.size())
        return QStringLiteral("the count is not the file's");
    if (opened.hasPendingMarks())
        return QStringLiteral("opening left a page to enter");
    if (ProfileWriter::validate(opened).refused())
        return {};
    return resaveProblem(opened);
}

// What any reader made of a file called `fileName`: refused with a message naming the file, or
// every mode (up to 16: more tell nothing new) becomes a fixture within the channel table's
// limits that the three derived pages accept, and whose profile, once it passes the save checks,
// comes back whole.
inline QString definitionImportProblem(const Result<Import::Definition> &read,
                                       const QString &fileName)
{
    if (!read.value) {
        return read.message().contains(fileName)
                   ? QString()
                   : QStringLiteral("a refusal does not name the file");
    }
    const Import::Definition &definition = *read.value;
    if (definition.modes.isEmpty())
        return QStringLiteral("a definition without modes is read");
    for (int m = 0; m < definition.modes.size() && m < 16; ++m) {
        const Result<Fixture> imported = Import::importMode(definition, int(m));
        if (!imported.value)
            continue;
        Fixture fixture = *imported.value;
        const QString mode = QStringLiteral("mode %1: ").arg(m + 1);
        for (const QString &problem :
             {soundFixtureProblem(fixture), channelLimitsProblem(fixture)}) {
            if (!problem.isEmpty())
                return mode + problem;
        }
        if (fixture.channelCount < 1 || !(fixture.file == ProfileFileState{}))
            return mode + QStringLiteral("no channels, or a remembered file");
        for (const Result<Page> &entry :
             {enterColourMix(fixture, Origin::PageButton), enterGoboShow(fixture, Origin::PageButton),
              enterCmyWheel(fixture, Origin::PageButton)}) {
            if (!entry.value || entry.refused())
                return mode + QStringLiteral("a derived page refuses: ") + entry.message();
        }
        if (fixture.hasPendingMarks())
            return mode + QStringLiteral("marks left after entering every page");
        if (ProfileWriter::validate(fixture).refused())
            continue;
        if (const QString problem = resaveProblem(fixture); !problem.isEmpty())
            return mode + problem;
    }
    return {};
}

// Any bytes imported as a QLC+ definition: see definitionImportProblem.
inline QString qlcImportProblem(const QByteArray &bytes)
{
    const QString fileName = QStringLiteral("fuzz.qxf");
    return definitionImportProblem(Import::readQlcDefinition(bytes, fileName), fileName);
}

// What the GDTF reader gives beyond any reader's duties: modes in DMX order whose channels
// exist, fine bytes that name a coarse channel of the definition, levels and ranges within a
// byte.
inline QString gdtfDefinitionProblem(const Import::Definition &definition)
{
    QSet<QString> keys;
    for (const Import::Channel &channel : definition.channels)
        keys.insert(channel.key);
    for (const Import::Mode &mode : definition.modes) {
        if (mode.channels.isEmpty() || mode.channels.size() > 512)
            return QStringLiteral("mode \"%1\" has no channel or more than 512").arg(mode.name);
        for (const Import::ModeSlot &slot : mode.channels) {
            if (slot.channel < 0 || slot.channel >= definition.channels.size())
                return QStringLiteral("a mode refers to a channel that does not exist");
            const Import::Channel &channel = definition.channels.at(slot.channel);
            if (channel.fine.byte > 0 && !keys.contains(channel.fine.coarse))
                return QStringLiteral("a fine byte names no coarse channel");
            if (channel.defaultValue && (*channel.defaultValue < 0 || *channel.defaultValue > 255))
                return QStringLiteral("a default beyond a byte");
            for (const Import::Capability &c : channel.capabilities) {
                if (c.min < 0 || c.max > 255 || c.min > c.max)
                    return QStringLiteral("a range beyond a byte or upside down");
            }
        }
    }
    return {};
}

// Any bytes imported as a GDTF file, and the same bytes as its description.xml alone (a fuzzer
// rarely gets a mutated zip past its checksums): see definitionImportProblem.
inline QString gdtfImportProblem(const QByteArray &bytes)
{
    const QString fileName = QStringLiteral("fuzz.gdtf");
    for (const Result<Import::Definition> &read :
         {Import::readGdtfDefinition(bytes, fileName), Import::readGdtfXml(bytes, fileName)}) {
        if (read.value) {
            if (const QString problem = gdtfDefinitionProblem(*read.value); !problem.isEmpty())
                return problem;
        }
        if (const QString problem = definitionImportProblem(read, fileName); !problem.isEmpty())
            return problem;
    }
    return {};
}

} // namespace qx7::test
