#pragma once

#include "formats/chart/chartpdf.h"
#include "formats/chart/chartreader.h"
#include "formats/formats.h"
#include "formats/gdtf/gdtfreader.h"
#include "formats/json/profilejson.h"
#include "formats/mapping.h"
#include "formats/ofl/oflreader.h"
#include "formats/qlc/qlcreader.h"
#include "model/catalogue.h"
#include "model/fixture.h"
#include "profile/profile.h"
#include "profile/profilecheck.h"
#include "profile/profilefile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"
#include "text/gbktext.h"
#include "throughprofile.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QSet>
#include <QString>
#include <QStringList>

// What must hold for any bytes opened as a profile or imported as a fixture definition. The fuzz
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
            if (!(row == ChannelRow {}))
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
    for (const QString &problem : { levelsProblem(f.colourMix, "colour-mix"),
             levelsProblem(f.gobo, "gobo"), levelsProblem(f.shows, "show"),
             levelsProblem(f.cmy, "CMY"), levelsProblem(f.colourWheel, "colour-wheel") }) {
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// The limits the channel table keeps while a user edits it.
inline QString channelLimitsProblem(const Fixture &f)
{
    std::array<int, AttributeCount> seen {};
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

// "Save" refuses exactly the fixtures the check list finds a problem in.
inline QString saveCheckProblem(const Fixture &f)
{
    const bool refused = ProfileWriter::validate(f).refused();
    if (refused == checkFixture(f).isEmpty()) {
        return refused ? QStringLiteral("Save refuses a fixture the check list passes")
                       : QStringLiteral("Save passes a fixture the check list objects to");
    }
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
    const QStringList messages = applyProfile(reopened, *parsed.value);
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
    applyProfile(opened, *parsed.value);
    if (const QString problem = soundFixtureProblem(opened); !problem.isEmpty())
        return problem;
    if (opened.channelCount != parsed.value->channels.size())
        return QStringLiteral("the count is not the file's");
    if (opened.hasPendingMarks())
        return QStringLiteral("opening left a page to enter");
    if (const QString problem = saveCheckProblem(opened); !problem.isEmpty())
        return problem;
    if (ProfileWriter::validate(opened).refused())
        return {};
    return resaveProblem(opened);
}

// What every reader's definition must hold: at least one mode, every slot referring to one of
// its channels or to none, ranges and defaults within 0..255, fine roles naming a channel.
inline QString definitionProblem(const Import::Definition &definition)
{
    if (definition.modes.isEmpty())
        return QStringLiteral("a definition without modes is read");
    QSet<QString> keys;
    for (const Import::Channel &channel : definition.channels)
        keys.insert(channel.key);
    for (const Import::Channel &channel : definition.channels) {
        if (channel.defaultValue && (*channel.defaultValue < 0 || *channel.defaultValue > 255))
            return QStringLiteral("channel \"%1\" defaults to %2")
                .arg(channel.key)
                .arg(*channel.defaultValue);
        if (!channel.fine.coarse.isEmpty() && !keys.contains(channel.fine.coarse))
            return QStringLiteral("channel \"%1\" is the fine byte of no channel").arg(channel.key);
        for (const Import::Capability &c : channel.capabilities) {
            const bool none = c.min == -1 && c.max == -1;
            if (!none && !(0 <= c.min && c.min <= c.max && c.max <= 255))
                return QStringLiteral("channel \"%1\" has the range %2 to %3")
                    .arg(channel.key)
                    .arg(c.min)
                    .arg(c.max);
        }
    }
    for (const Import::Mode &mode : definition.modes) {
        for (const Import::ModeSlot &slot : mode.channels) {
            if (slot.channel < -1 || slot.channel >= definition.channels.size())
                return QStringLiteral("mode \"%1\" refers to channel %2")
                    .arg(mode.name)
                    .arg(slot.channel);
        }
    }
    return {};
}

// A definition's modes imported (up to 16: more tell nothing new): each becomes a fixture within
// the channel table's limits that the three derived pages accept, and whose profile, once it
// passes the save checks, comes back whole.
inline QString importedModesProblem(const Import::Definition &definition)
{
    if (const QString problem = definitionProblem(definition); !problem.isEmpty())
        return problem;
    for (int m = 0; m < definition.modes.size() && m < 16; ++m) {
        const Result<Fixture> imported = Import::importMode(definition, int(m));
        if (!imported.value)
            continue;
        Fixture fixture = *imported.value;
        const QString mode = QStringLiteral("mode %1: ").arg(m + 1);
        for (const QString &problem :
            { soundFixtureProblem(fixture), channelLimitsProblem(fixture) }) {
            if (!problem.isEmpty())
                return mode + problem;
        }
        if (fixture.channelCount < 1)
            return mode + QStringLiteral("no channels");
        for (const Result<Page> &entry : { enterPage(fixture, Page::ColourMix, Origin::PageButton),
                 enterPage(fixture, Page::GoboShow, Origin::PageButton),
                 enterPage(fixture, Page::CmyWheel, Origin::PageButton) }) {
            if (!entry.value || entry.refused())
                return mode + QStringLiteral("a derived page refuses: ") + entry.message();
        }
        if (fixture.hasPendingMarks())
            return mode + QStringLiteral("marks left after entering every page");
        if (const QString problem = saveCheckProblem(fixture); !problem.isEmpty())
            return mode + problem;
        if (ProfileWriter::validate(fixture).refused())
            continue;
        if (const QString problem = resaveProblem(fixture); !problem.isEmpty())
            return mode + problem;
    }
    return {};
}

// Any bytes read as a JSON document for `ldf build`: refused with a message naming the file, or
// a document that reads back the same once written again, and a fixture whose profile, once it
// passes the save checks, comes back whole.
inline QString jsonProblem(const QByteArray &bytes)
{
    const QString fileName = QStringLiteral("fuzz.json");
    const Result<Profile> described = ProfileJson::fromJson(bytes, fileName);
    if (!described.value) {
        return described.message().contains(fileName)
            ? QString()
            : QStringLiteral("a refusal does not name the file");
    }
    const QByteArray again = QJsonDocument(ProfileJson::toJson(*described.value)).toJson();
    const Result<Profile> reread = ProfileJson::fromJson(again, fileName);
    if (!reread.value || !(*reread.value == *described.value))
        return QStringLiteral("the document written again reads as another profile");
    const Result<Fixture> built = ProfileJson::fixtureFromJson(bytes, fileName);
    if (!built.value) {
        return built.message().contains(fileName)
            ? QString()
            : QStringLiteral("a refusal does not name the file");
    }
    if (const QString problem = soundFixtureProblem(*built.value); !problem.isEmpty())
        return problem;
    if (ProfileWriter::validate(*built.value).refused())
        return {};
    return resaveProblem(*built.value);
}

// Any bytes read by `read` (a reader of formats.h): refused with a message naming the file, or a
// definition whose modes import as importedModesProblem requires.
inline QString definitionImportProblem(const QByteArray &bytes, const QString &fileName,
    Result<Import::Definition> (*read)(const QByteArray &, const QString &))
{
    const Result<Import::Definition> definition = read(bytes, fileName);
    if (!definition.value) {
        return definition.message().contains(fileName)
            ? QString()
            : QStringLiteral("a refusal does not name the file");
    }
    return importedModesProblem(*definition.value);
}

// Any bytes imported as a QLC+ definition.
inline QString qlcImportProblem(const QByteArray &bytes)
{
    return definitionImportProblem(bytes, QStringLiteral("fuzz.qxf"), &Import::readQlcDefinition);
}

// Any bytes imported as an Open Fixture Library fixture.
inline QString oflImportProblem(const QByteArray &bytes)
{
    return definitionImportProblem(bytes, QStringLiteral("fuzz.json"), &Import::readOflFixture);
}

// Any bytes read as a DMX chart: refused with a message naming the file, or a definition whose
// fine bytes name a coarse channel of the chart and whose modes import as importedModesProblem
// requires.
inline QString chartImportProblem(const QByteArray &bytes)
{
    const QString fileName = QStringLiteral("fuzz.txt");
    const Result<Import::Definition> read = Import::readChartText(bytes, fileName);
    if (read.value) {
        QSet<QString> keys;
        for (const Import::Channel &channel : read.value->channels)
            keys.insert(channel.key);
        for (const Import::Channel &channel : read.value->channels) {
            if (channel.fine.byte > 0 && !channel.fine.coarse.isEmpty()
                && !keys.contains(channel.fine.coarse))
                return QStringLiteral("a fine byte names no coarse channel");
        }
    }
    return definitionImportProblem(bytes, fileName, &Import::readChartText);
}

// Any bytes read as a PDF manual, through whatever reader of its text is installed.
inline QString chartPdfProblem(const QByteArray &bytes)
{
    return definitionImportProblem(bytes, QStringLiteral("fuzz.pdf"), &Import::readChartPdf);
}

// Any pages of text read as a PDF's: refused with a message naming the file, or modes that
// import as importedModesProblem requires, each named after its page.
inline QString chartPagesProblem(const QStringList &pages)
{
    const QString fileName = QStringLiteral("fuzz.pdf");
    const Result<Import::Definition> read = Import::chartOfPages(pages, fileName);
    if (!read.value) {
        return read.message().contains(fileName)
            ? QString()
            : QStringLiteral("a refusal does not name the file");
    }
    for (const Import::Mode &mode : read.value->modes) {
        if (!mode.name.startsWith(QStringLiteral("page ")))
            return QStringLiteral("a mode is not named after its page: ") + mode.name;
    }
    return importedModesProblem(*read.value);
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
    for (const auto read : { &Import::readGdtfDefinition, &Import::readGdtfXml }) {
        if (const Result<Import::Definition> definition = read(bytes, fileName); definition.value) {
            if (const QString problem = gdtfDefinitionProblem(*definition.value);
                !problem.isEmpty())
                return problem;
        }
        if (const QString problem = definitionImportProblem(bytes, fileName, read);
            !problem.isEmpty())
            return problem;
    }
    return {};
}

// The report's lines of what the reader left out (SourceLoss), in report order.
inline QStringList sourceLossLines(const Import::Report &report)
{
    QStringList lines;
    for (const Import::ReportEntry &entry : report.entries) {
        if (entry.what == Import::ReportEntry::What::SourceLoss)
            lines << Import::Report { report.fileName, report.mode, { entry } }.lines();
    }
    return lines;
}

} // namespace qx7::test
