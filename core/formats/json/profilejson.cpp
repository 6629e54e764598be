/*
 * Converts a profile to and from a JSON object, and reads a JSON document into a fixture. toJson
 * writes every channel with its number, attribute text, index, code, label and default value, plus
 * three tables that may be null. fromJson reads back only the index, label, value, strobe range
 * and tables, and derives the code from the index. Reader keeps the first failure in `problem`,
 * and the caller stops reading once it is set. fixtureFromJson runs fromJson, checks the name and
 * labels against a fixture's typing rules, and only then applies the profile.
 */
#include "profilejson.h"

#include "jsonmessages.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/grids.h"
#include "model/messages.h"
#include "profile/profilefile.h"
#include "profile/profilereader.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace qx7::ProfileJson {

namespace {

// The highest number a profile's fields hold.
constexpr int MaxNumber = 999;

// The keys are shared by toJson and fromJson, so what one writes the other finds.
const QString FormatKey = QStringLiteral("format");
const QString NameKey = QStringLiteral("name");
const QString ChannelsKey = QStringLiteral("channels");
const QString NumberKey = QStringLiteral("number");
const QString AttributeKey = QStringLiteral("attribute");
const QString IndexKey = QStringLiteral("index");
const QString CodeKey = QStringLiteral("code");
const QString LabelKey = QStringLiteral("label");
const QString ValueKey = QStringLiteral("value");
const QString StrobeKey = QStringLiteral("strobe");
const QString MinimumKey = QStringLiteral("minimum");
const QString MaximumKey = QStringLiteral("maximum");
const QString RowsKey = QStringLiteral("rows");

// An absent table becomes JSON null, which table() reads back as absent with `ok` left true.
QJsonValue tableJson(const std::optional<ProfileTable> &table)
{
    if (!table)
        return QJsonValue::Null;
    QJsonArray channels;
    for (int channel : table->channels)
        channels << channel;
    QJsonArray rows;
    for (qsizetype r = 0; r < table->rowCount; ++r) {
        QJsonArray row;
        for (int level : table->row(r))
            row << level;
        rows << row;
    }
    return QJsonObject { { ChannelsKey, channels }, { RowsKey, rows } };
}

// Reads a document; the first field that does not fit ends it with `problem` set. A field's
// message is made only when it does not fit: `why` of number() gets the range, that of text()
// nothing.
class Reader
{
public:
    // The message of the first field that did not fit; it stays empty while every field fits.
    QString problem;

    template <typename Why>
    std::optional<int> number(const QJsonValue &value, int low, int high, Why why)
    {
        // The range first: a double far beyond int has no int to compare with.
        const double n = value.toDouble(-1);
        // A string "7", a missing value (undefined) or 3.5 (floor 3 differs from 3.5) all fail
        // here; 1e20 fails on `n > high`, so the cast below only ever sees a value inside [low,
        // high].
        if (!value.isDouble() || n < low || n > high || n != std::floor(n)) {
            fail(why(low, high));
            return std::nullopt;
        }
        return static_cast<int>(n);
    }

    template <typename Why> std::optional<QString> text(const QJsonValue &value, Why why)
    {
        if (!value.isString()) {
            fail(why());
            return std::nullopt;
        }
        return value.toString();
    }

    std::optional<ProfileChannel> channel(const QJsonValue &value, int n)
    {
        // fail returns std::nullopt_t, which converts to the empty optional of any return type, so
        // one call both records the message and ends the method.
        if (!value.isObject())
            return fail(Msg::jsonChannelNotObject(n));
        const QJsonObject o = value.toObject();
        // The message of a field of this channel that is no number in its range.
        const auto numberField = [n](const QString &field) {
            return [n, field](int low, int high) {
                return Msg::jsonChannelBadNumber(n, field, low, high);
            };
        };
        ProfileChannel c;
        // All three fields are read before the check, but fail keeps only the first message, so a
        // channel whose index and label are both wrong is reported for its index.
        const auto index = number(o[IndexKey], 0, AttributeCount - 1, numberField(IndexKey));
        const auto label = text(o[LabelKey], [n] { return Msg::jsonChannelNotText(n, LabelKey); });
        const auto value_ = number(o[ValueKey], 0, MaxNumber, numberField(ValueKey));
        if (!index || !label || !value_)
            return std::nullopt;
        c.attribute = *index;
        c.code = attributeCode(*index);
        c.label = *label;
        c.defaultValue = *value_;
        // As in a profile, only a Shutter/Strobe channel has a range.
        if (*index == Attr::ShutterStrobe && o.contains(StrobeKey)) {
            // A "strobe" that is no object reads as an empty object, so its minimum is missing and
            // the channel is refused as "strobe minimum".
            const QJsonObject strobe = o[StrobeKey].toObject();
            const auto minimum = number(
                strobe[MinimumKey], 0, MaxNumber, numberField(StrobeKey + u' ' + MinimumKey));
            const auto maximum = number(
                strobe[MaximumKey], 0, MaxNumber, numberField(StrobeKey + u' ' + MaximumKey));
            if (!minimum || !maximum)
                return std::nullopt;
            c.minimum = *minimum;
            c.maximum = *maximum;
        }
        return c;
    }

    // A table of at most as many channels and rows as a profile's table of `kind` holds: what a
    // profile cannot hold is refused, not dropped.
    std::optional<ProfileTable> table(
        const QJsonValue &value, const char *what, FileTable kind, bool &ok)
    {
        // `ok` tells a missing table (nullopt, ok true) apart from a refused one (nullopt, ok
        // false); it stays false on every early return below.
        ok = true;
        if (value.isNull() || value.isUndefined())
            return std::nullopt;
        ok = false;
        const QString name = QLatin1StringView(what);
        if (!value.isObject())
            return fail(Msg::jsonTableNotObject(name));
        const QJsonObject o = value.toObject();
        ProfileTable t;
        if (!o[ChannelsKey].isArray() || !o[RowsKey].isArray())
            return fail(Msg::jsonTableNotObject(name));
        const FileTableShape limits = fileTableShape(kind);
        // The sizes are checked before any element is read, so a table too large for the profile
        // is refused as a whole rather than cut down.
        if (o[ChannelsKey].toArray().size() > limits.channels)
            return fail(Msg::profileTableTooManyChannels(QLatin1StringView(what), limits.channels));
        if (o[RowsKey].toArray().size() > limits.rows)
            return fail(Msg::profileTableTooManyRows(QLatin1StringView(what), limits.rows));
        for (const QJsonValue &channel : o[ChannelsKey].toArray()) {
            const auto n = number(channel, 1, MaxChannels,
                [&name](int low, int high) { return Msg::jsonTableBadChannel(name, low, high); });
            if (!n)
                return std::nullopt;
            t.channels << *n;
        }
        // One buffer serves every row; only the first row.size() entries reach appendRow, so
        // levels left over from an earlier row are never passed on.
        std::array<int, MaxChannels> levels {};
        for (const QJsonValue &rowValue : o[RowsKey].toArray()) {
            const QJsonArray row = rowValue.toArray();
            // A row that is no array is refused by isArray even when the channel list is empty;
            // rowCount + 1 is the number of the row being read, counted from 1.
            if (!rowValue.isArray() || row.size() != t.channels.size())
                return fail(Msg::jsonRowWidth(name, t.rowCount + 1, t.channels.size()));
            for (qsizetype j = 0; j < row.size(); ++j) {
                const auto level = number(row[j], 0, MaxNumber,
                    [&name](int low, int high) { return Msg::jsonTableBadLevel(name, low, high); });
                if (!level)
                    return std::nullopt;
                levels[static_cast<std::size_t>(j)] = *level;
            }
            t.appendRow(std::span(levels).first(static_cast<std::size_t>(row.size())));
        }
        ok = true;
        return t;
    }

private:
    // Only the first message is kept; later failures leave `problem` unchanged.
    std::nullopt_t fail(const QString &why)
    {
        if (problem.isEmpty())
            problem = why;
        return std::nullopt;
    }
};

} // namespace

QJsonObject toJson(const Profile &profile)
{
    QJsonArray channels;
    for (qsizetype i = 0; i < profile.channels.size(); ++i) {
        const ProfileChannel &c = profile.channels[i];
        // A channel without an attribute is written as Generic, with Generic's index and text.
        const int attribute = c.attribute.value_or(Attr::Generic);
        QJsonObject channel {
            { NumberKey, int(i + 1) },
            { AttributeKey, QString(attributeText(attribute)) },
            { IndexKey, attribute },
            { CodeKey, QString(QChar::fromLatin1(c.code)) },
            { LabelKey, c.label },
            { ValueKey, c.defaultValue },
        };
        // Only a Shutter/Strobe channel gets a range, matching what channel() reads back.
        if (attribute == Attr::ShutterStrobe)
            channel.insert(
                StrobeKey, QJsonObject { { MinimumKey, c.minimum }, { MaximumKey, c.maximum } });
        channels << channel;
    }
    return QJsonObject {
        { FormatKey, Format },
        { NameKey, profile.name },
        { ChannelsKey, channels },
        { QStringLiteral("colour"), tableJson(profile.colour) },
        { QStringLiteral("gobo"), tableJson(profile.gobo) },
        { QStringLiteral("show"), tableJson(profile.show) },
    };
}

Result<Profile> fromJson(const QByteArray &bytes, const QString &shown)
{
    const auto refused = [&shown](const QString &why) {
        return Refusal { .reason = Reason::NotAProfile, .file = shown, .text = why };
    };
    // The size is checked before parsing, so an oversized document is never parsed.
    if (bytes.size() > MaxBytes)
        return refused(Msg::jsonTooLarge(MaxBytes));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refused(Msg::jsonNotJson(error.errorString(), error.offset));
    if (!document.isObject())
        return refused(Msg::jsonDocumentNotObject());
    const QJsonObject o = document.object();
    // toInt(-1) turns a missing or non-integer "format" into -1, which is then refused.
    if (o[FormatKey].toInt(-1) != Format)
        return refused(Msg::jsonFormat(Format));
    Reader read;
    Profile profile;
    // The name is read first, but a failed name only sets `problem`, so a bad "channels" array is
    // still refused with its own message.
    const auto name = read.text(o[NameKey], [] { return Msg::jsonNotText(NameKey); });
    const QJsonArray channels = o[ChannelsKey].toArray();
    if (!o[ChannelsKey].isArray() || channels.isEmpty() || channels.size() > MaxChannels)
        return refused(Msg::jsonChannelCount(MaxChannels));
    if (name)
        profile.name = *name;
    // Reading stops at the first problem, including a bad name, so no channel is read after a
    // failure.
    for (qsizetype i = 0; i < channels.size() && read.problem.isEmpty(); ++i) {
        if (const auto channel = read.channel(channels[i], int(i + 1)))
            profile.channels << *channel;
    }
    // The tables are read in the order colour, gobo, show, each only if nothing before it failed.
    bool ok = true;
    if (read.problem.isEmpty())
        profile.colour = read.table(o[QStringLiteral("colour")], "colour", FileTable::Colour, ok);
    if (ok && read.problem.isEmpty())
        profile.gobo = read.table(o[QStringLiteral("gobo")], "gobo", FileTable::Gobo, ok);
    if (ok && read.problem.isEmpty())
        profile.show = read.table(o[QStringLiteral("show")], "show", FileTable::Show, ok);
    if (!read.problem.isEmpty())
        return refused(read.problem);
    return profile;
}

Result<Fixture> fixtureFromJson(const QByteArray &bytes, const QString &shown)
{
    const Result<Profile> described = fromJson(bytes, shown);
    // A refusal is passed on as it came; Refusal {} is used only when there is neither a value nor
    // a refusal.
    if (!described.value)
        return described.refusal.value_or(Refusal {});
    const Profile &profile = *described.value;
    const auto refused = [&shown](const QString &field, const Outcome &typing) {
        return Refusal { .reason = Reason::NotAProfile,
            .file = shown,
            .text = Msg::jsonFieldRefused(field, typing.message()) };
    };
    // The rules of typing, on a fixture of as many channels.
    Fixture typed;
    // `typed` only runs the editor's checks and is then dropped; the fixture returned is the one
    // applyProfile fills.
    typed.applyCount(static_cast<int>(profile.channels.size()));
    if (const Outcome named = typed.setName(profile.name); named.refused())
        return refused(NameKey, named);
    for (int i = 0; i < profile.channels.size(); ++i) {
        if (const Outcome labelled = typed.setLabel(i, profile.channels[i].label);
            labelled.refused())
            return refused(QStringLiteral("channels[%1].label").arg(i), labelled);
    }
    Fixture fixture;
    if (const QStringList notes = applyProfile(fixture, profile); !notes.isEmpty()) {
        return Refusal { .reason = Reason::NotAProfile,
            .file = shown,
            .text = notes.join(u' ').chopped(notes.last().endsWith(u'.') ? 1 : 0) };
    }
    return fixture;
}

} // namespace qx7::ProfileJson
