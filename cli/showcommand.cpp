/*
 * Prints profiles for show. Each file is opened and turned into the Profile a save would write.
 * Without --json it prints a channel list followed by the colour, gobo and show tables. With
 * --json each file becomes an object with its file name and open messages, written once at the end
 * as a single object or an array. A refused file is reported and skipped, and it makes the exit
 * status Failure.
 */
#include "commands.h"

#include "console.h"
#include "ldftexts.h"

#include "formats/json/profilejson.h"
#include "model/catalogue.h"
#include "model/fixture.h"
#include "profile/profilefile.h"
#include "profile/profilewriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace qx7::cli {

namespace {

struct StrobeRange
{
    int minimum;
    int maximum;
};

// Gives a range only for a shutter/strobe row whose strobe record index is below StrobeRecords;
// otherwise nothing, and the row prints no strobe text.
std::optional<StrobeRange> strobeRange(const Fixture &f, int row)
{
    if (f.rows[row].attribute != Attr::ShutterStrobe)
        return std::nullopt;
    const int record = f.strobeRecordOf(row);
    if (record >= StrobeRecords)
        return std::nullopt;
    return StrobeRange { f.strobeRanges[record].minimum, f.strobeRanges[record].maximum };
}

QString codeText(int attribute)
{
    // A zero code gives an empty string, which still fills the one-character column in
    // showChannels.
    const char code = attributeCode(attribute);
    return code ? QString(QChar::fromLatin1(code)) : QString();
}

// A level table: the line `none` when the fixture has none, else its heading, of its channels
// and its row count, and its rows.
void showTable(const QString &none, QString (*heading)(const QString &channels, qsizetype rows),
    const std::optional<ProfileTable> &table)
{
    if (!table) {
        out() << none << Qt::endl;
        return;
    }
    QStringList channels;
    for (int channel : table->channels)
        channels << QString::number(channel);
    out() << heading(channels.join(u' '), table->rowCount) << Qt::endl;
    for (qsizetype r = 0; r < table->rowCount; ++r) {
        // Rows are numbered from 1 in width 4. Each level is right-aligned in LevelDigits + 2, so
        // at least two spaces separate levels. The width is reset to 0 so the colon and line ends
        // are not padded.
        out() << qSetFieldWidth(4) << r + 1 << qSetFieldWidth(0) << ":";
        for (int level : table->row(r))
            out() << qSetFieldWidth(LevelDigits + 2) << level << qSetFieldWidth(0);
        out() << Qt::endl;
    }
}

} // namespace

void showChannels(const Fixture &f, const Profile &p)
{
    out() << Text::nameLine(f.name) << Qt::endl;
    out() << Text::channelsLine(f.channelCount) << Qt::endl;
    for (int i = 0; i < f.channelCount; ++i) {
        const int attribute = f.attributeOf(i);
        // Columns are number (width 4), attribute (left, 16), code (1), quoted label (8) and
        // default level (right, LevelDigits). Qt::left stays in force until Qt::right, so the
        // label is left-aligned too. Each width is reset to 0 so the two-space separators are not
        // padded.
        out() << qSetFieldWidth(4) << i + 1 << qSetFieldWidth(0) << "  " << qSetFieldWidth(16)
              << Qt::left << QString(attributeText(attribute)) << qSetFieldWidth(0) << "  "
              << qSetFieldWidth(1) << codeText(attribute) << qSetFieldWidth(0) << "  "
              << qSetFieldWidth(8) << u'"' + f.rows[i].label + u'"' << qSetFieldWidth(0) << "  "
              << Qt::right << qSetFieldWidth(LevelDigits) << p.channels[i].defaultValue
              << qSetFieldWidth(0);
        if (const std::optional<StrobeRange> range = strobeRange(f, i))
            out() << "  " << Text::strobeRange(range->minimum, range->maximum);
        out() << Qt::endl;
    }
}

namespace {

void showText(const Fixture &f, const Profile &p)
{
    showChannels(f, p);
    showTable(Text::noColourTable(), Text::colourTableHeading, p.colour);
    showTable(Text::noGoboTable(), Text::goboTableHeading, p.gobo);
    showTable(Text::noShowTable(), Text::showTableHeading, p.show);
}

// Each file in turn; with --json one document for one file, an array of them for several.
int show(const QStringList &files, bool json)
{
    bool allShown = true;
    QJsonArray documents;
    for (const QString &file : files) {
        Fixture fixture;
        const Outcome opened = openInput(fixture, file);
        // A refused file is reported and skipped in both modes, so it contributes no JSON
        // document.
        if (opened.refused()) {
            warn(opened.messages());
            allShown = false;
            continue;
        }
        // The tables as a save would write them.
        const Profile profile = ProfileWriter::profileOf(fixture);
        // In JSON mode an opened file's messages go into its document instead of to warn.
        if (json) {
            QJsonObject document = ProfileJson::toJson(profile);
            document.insert(QStringLiteral("file"), file); // JSON escapes what it must
            document.insert(
                QStringLiteral("messages"), QJsonArray::fromStringList(opened.messages()));
            documents << document;
        } else {
            warn(opened.messages());
            // The file line appears only when several files were given.
            if (files.size() > 1)
                out() << Text::fileLine(printable(file)) << Qt::endl;
            showText(fixture, profile);
        }
    }
    // One object is written only when exactly one file was named. With several files the output is
    // an array, even if only one of them opened. If every file was refused, nothing is written.
    if (json && !documents.isEmpty()) {
        const QJsonDocument document = files.size() == 1
            ? QJsonDocument(documents.first().toObject())
            : QJsonDocument(documents);
        out() << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    }
    return allShown ? Success : Failure;
}

} // namespace

int runShow(const Invocation &call)
{
    return show(call.files, call.has(Option::Json));
}

} // namespace qx7::cli
