#include "qlcexport.h"

#include "qlcattributes.h"

#include "profile/profilewriter.h"

#include "model/catalogue.h"
#include "model/fixture.h"

#include <QSet>
#include <QXmlStreamWriter>

#include <algorithm>
#include <map>

namespace qx7 {

using Import::qlcAttributeOf;
using Import::QlcCapability;
using Import::QlcChannel;
using Import::qlcChannelsFor;

namespace {

const QString Namespace = QStringLiteral("http://www.qlcplus.org/FixtureDefinition");

// The levels a channel takes in its table's steps, by level, with the steps (from 1) of each.
std::map<int, QList<int>> stepsOf(const std::optional<ProfileTable> &table, int channel)
{
    std::map<int, QList<int>> steps;
    if (!table)
        return steps;
    const qsizetype column = table->channels.indexOf(channel);
    if (column < 0)
        return steps;
    for (qsizetype r = 0; r < table->rowCount; ++r)
        steps[qBound(0, table->row(r)[static_cast<std::size_t>(column)], MaxLevel)] << int(r + 1);
    return steps;
}

// One slot per level, from that level up to the next one; `preset` marks it as a slot.
QList<QlcCapability> slotsOf(
    const std::map<int, QList<int>> &steps, const QString &what, const QString &preset = {})
{
    QList<QlcCapability> capabilities;
    for (auto it = steps.begin(); it != steps.end(); ++it) {
        const auto next = std::next(it);
        QStringList numbers;
        for (int step : it->second)
            numbers << QString::number(step);
        capabilities << QlcCapability { it->first, next == steps.end() ? MaxLevel : next->first - 1,
            preset, {}, false, what + u' ' + numbers.join(QStringLiteral(", ")), {}, 0, 0 };
    }
    return capabilities;
}

QlcChannel group(const QString &name, const char *group)
{
    QlcChannel channel;
    channel.name = name;
    channel.group = QLatin1StringView(group);
    return channel;
}

// The first channel the import turns back into `attribute`: a colour wheel by its slots, then
// what the attribute table gives read backwards, then (for Generic Channel) groups that no row
// of the table gives an attribute of. A preset stands for the channel's whole range, so a channel
// with capabilities of its own takes a group.
QlcChannel channelFor(int attribute, const QString &label, const QList<QlcCapability> &capabilities)
{
    QList<QlcChannel> candidates;
    if (attribute == Attr::Color)
        candidates << group(label, "Colour");
    candidates << qlcChannelsFor(attribute, label);
    if (effectiveAttribute(attribute) == Attr::Generic)
        candidates << group(label, "Nothing") << group(label, "Maintenance");
    for (QlcChannel candidate : std::as_const(candidates)) {
        if (!capabilities.isEmpty() && !candidate.preset.isEmpty())
            continue;
        candidate.capabilities = capabilities;
        // A group channel needs a capability; one over the whole range names the attribute.
        if (candidate.preset.isEmpty() && capabilities.isEmpty())
            candidate.capabilities << QlcCapability { 0, MaxLevel, {}, {}, false,
                QString(attributeText(attribute)).trimmed(), {}, 0, 0 };
        if (qlcAttributeOf(candidate) == effectiveAttribute(attribute))
            return candidate;
    }
    // Nothing gives it back (a Generic Channel whose label holds an attribute's word): the
    // preset of a channel that does nothing.
    QlcChannel channel;
    channel.name = label;
    channel.preset = QStringLiteral("NoFunction");
    return channel;
}

QString fixtureType(const Profile &profile)
{
    bool moving = false;
    bool colour = false;
    for (const ProfileChannel &c : profile.channels) {
        const int a = c.attribute.value_or(Attr::Generic);
        moving = moving || a == Attr::Pan || a == Attr::Tilt;
        colour = colour || isColourFamily(a);
    }
    if (moving)
        return QStringLiteral("Moving Head");
    return colour ? QStringLiteral("Color Changer") : QStringLiteral("Other");
}

// QLC+ finds a mode's channels by name: a name taken before gets a number.
QString uniqueName(const QString &wanted, QSet<QString> &taken)
{
    QString name = wanted;
    for (int n = 2; taken.contains(name); ++n)
        name = wanted + u' ' + QString::number(n);
    taken.insert(name);
    return name;
}

// What a channel carries besides its attribute: a Shutter/Strobe channel its strobe range, a
// colour-wheel or gobo channel its steps (`number` is the channel's, from 1).
QList<QlcCapability> capabilitiesOf(const Profile &profile, const ProfileChannel &c, int number)
{
    const int attribute = c.attribute.value_or(Attr::Generic);
    if (attribute == Attr::ShutterStrobe) {
        // The range runs from the slowest level to the fastest, upwards or downwards; a
        // capability runs upwards, so its preset tells the direction.
        const int slowest = qMin(c.minimum, MaxLevel);
        const int fastest = qMin(c.maximum, MaxLevel);
        if (slowest <= fastest) {
            return { QlcCapability { slowest, fastest, QStringLiteral("StrobeSlowToFast"), {},
                false, QStringLiteral("Strobe slow to fast"), {}, 0, 0 } };
        }
        return { QlcCapability { fastest, slowest, QStringLiteral("StrobeFastToSlow"), {}, false,
            QStringLiteral("Strobe fast to slow"), {}, 0, 0 } };
    }
    if (attribute == Attr::Color) {
        return slotsOf(stepsOf(profile.colour, number), QStringLiteral("Colour"),
            QStringLiteral("ColorMacro"));
    }
    if (attribute == Attr::Gobo)
        return slotsOf(stepsOf(profile.gobo, number), QStringLiteral("Gobo"));
    return {};
}

// The channel of the file for the profile's channel at `index`, named by its label (or its
// attribute when it has none) under a name no channel before it took.
QlcChannel channelOf(const Profile &profile, qsizetype index, QSet<QString> &taken)
{
    const ProfileChannel &c = profile.channels[index];
    const int attribute = c.attribute.value_or(Attr::Generic);
    const QString label = c.label.trimmed().isEmpty() ? QString(attributeText(attribute)).trimmed()
                                                      : c.label.trimmed();
    QlcChannel channel = channelFor(attribute, label, capabilitiesOf(profile, c, int(index + 1)));
    channel.name = uniqueName(channel.name, taken);
    return channel;
}

void writeHead(QXmlStreamWriter &xml, const Profile &profile)
{
    xml.writeStartElement(QStringLiteral("Creator"));
    xml.writeTextElement(QStringLiteral("Name"), QStringLiteral("QX7 Profile Creator"));
    xml.writeTextElement(QStringLiteral("Version"), QStringLiteral(QX7_VERSION));
    xml.writeTextElement(QStringLiteral("Author"), QString());
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("Manufacturer"), QStringLiteral("Generic"));
    xml.writeTextElement(QStringLiteral("Model"), profile.name);
    xml.writeTextElement(QStringLiteral("Type"), fixtureType(profile));
}

void writeCapability(QXmlStreamWriter &xml, const QlcCapability &capability)
{
    xml.writeStartElement(QStringLiteral("Capability"));
    xml.writeAttribute(QStringLiteral("Min"), QString::number(capability.min));
    xml.writeAttribute(QStringLiteral("Max"), QString::number(capability.max));
    if (!capability.preset.isEmpty())
        xml.writeAttribute(QStringLiteral("Preset"), capability.preset);
    if (!capability.colour.isEmpty())
        xml.writeAttribute(QStringLiteral("Res1"), capability.colour);
    xml.writeCharacters(capability.text);
    xml.writeEndElement();
}

void writeChannel(QXmlStreamWriter &xml, const QlcChannel &channel, int defaultValue)
{
    xml.writeStartElement(QStringLiteral("Channel"));
    xml.writeAttribute(QStringLiteral("Name"), channel.name);
    xml.writeAttribute(QStringLiteral("Default"), QString::number(qMin(defaultValue, MaxLevel)));
    if (!channel.preset.isEmpty())
        xml.writeAttribute(QStringLiteral("Preset"), channel.preset);
    if (!channel.group.isEmpty()) {
        xml.writeStartElement(QStringLiteral("Group"));
        xml.writeAttribute(QStringLiteral("Byte"), QString::number(channel.byte));
        xml.writeCharacters(channel.group);
        xml.writeEndElement();
    }
    if (!channel.colour.isEmpty())
        xml.writeTextElement(QStringLiteral("Colour"), channel.colour);
    for (const QlcCapability &capability : channel.capabilities)
        writeCapability(xml, capability);
    xml.writeEndElement();
}

// The one mode: every channel in order, by name.
void writeMode(QXmlStreamWriter &xml, const QStringList &names)
{
    xml.writeStartElement(QStringLiteral("Mode"));
    xml.writeAttribute(QStringLiteral("Name"), QStringLiteral("%1 channels").arg(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        xml.writeStartElement(QStringLiteral("Channel"));
        xml.writeAttribute(QStringLiteral("Number"), QString::number(i));
        xml.writeCharacters(names[i]);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

QByteArray exportQlcDefinition(const Fixture &fixture)
{
    const Profile profile = ProfileWriter::profileOf(fixture);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE FixtureDefinition>"));
    xml.writeDefaultNamespace(Namespace);
    xml.writeStartElement(Namespace, QStringLiteral("FixtureDefinition"));
    writeHead(xml, profile);
    QSet<QString> taken;
    QStringList names;
    for (qsizetype i = 0; i < profile.channels.size(); ++i) {
        const QlcChannel channel = channelOf(profile, i, taken);
        names << channel.name;
        writeChannel(xml, channel, profile.channels[i].defaultValue);
    }
    writeMode(xml, names);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace qx7
