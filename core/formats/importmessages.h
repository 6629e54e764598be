#pragma once

#include <QString>
#include <QStringList>

// What an import tells the user, whatever the format: reading a definition file, the channels
// the mapping could not carry, and the mode question.
namespace qx7::Msg {

inline QString definitionNotRegular()
{
    return QStringLiteral("it is not a regular file");
}
inline QString definitionTooLarge(qint64 limit)
{
    return QStringLiteral("the file is larger than %1 bytes, far more than any fixture "
                          "definition")
        .arg(limit);
}
inline QString definitionMissing()
{
    return QStringLiteral("there is no such file");
}
inline QString definitionIsFolder()
{
    return QStringLiteral("it is a folder");
}
inline QString qlcNoName(const QString &file)
{
    return QStringLiteral("The model name in %1 cannot be stored in a profile; type a fixture "
                          "name.")
        .arg(file);
}
inline QString qlcNoCounterpart(int channel, const QString &name)
{
    return QStringLiteral("Channel %1 \"%2\" has no counterpart among the controller's attributes: "
                          "it became Generic Channel.")
        .arg(QString::number(channel), name);
}
inline QString qlcUndescribed(int channel, const QString &name)
{
    return QStringLiteral("Channel %1 \"%2\" is not described in the file: it became Generic "
                          "Channel.")
        .arg(QString::number(channel), name);
}
// `why` completes "…, but …".
inline QString qlcSurplus(
    int channel, const QString &name, const QString &attribute, const QString &why)
{
    return QStringLiteral("Channel %1 \"%2\" would be %3, but %4: it became Generic Channel.")
        .arg(QString::number(channel), name, attribute, why);
}
inline QString qlcOccurrenceWhy(const QString &attribute, int limit)
{
    return QStringLiteral("a fixture takes at most %1 channels of %2")
        .arg(QString::number(limit), attribute);
}
inline QString qlcColourWhy()
{
    return QStringLiteral("a fixture takes at most 24 colour channels");
}
inline QString qlcRgbCmyWhy()
{
    return QStringLiteral("a fixture cannot have red, green or blue together with cyan, magenta "
                          "or yellow");
}
inline QString reportSlotsBeyondTable(int channel, const QString &name, int count)
{
    return QStringLiteral("Channel %1 \"%2\": %3 more wheel slots than the 24 steps of the table "
                          "hold were left out.")
        .arg(QString::number(channel), name, QString::number(count));
}
inline QString reportSlotsNotFitted(int channel, const QString &name, int count)
{
    return QStringLiteral("Channel %1 \"%2\": %3 slots of this further gobo wheel found no step "
                          "(the gobo table has 24).")
        .arg(QString::number(channel), name, QString::number(count));
}
inline QString reportSplitSlot(int channel, const QString &name, const QString &slot)
{
    return QStringLiteral("Channel %1 \"%2\": the split slot \"%3\" shows two colours and is "
                          "no step.")
        .arg(QString::number(channel), name, slot);
}
inline QString reportMeaningNotHeld(int channel, const QString &name, const QString &what)
{
    return QStringLiteral("Channel %1 \"%2\": the profile has no place for %3.")
        .arg(QString::number(channel), name, what);
}
inline QString reportChannelsCut(const QString &what, int count)
{
    return QStringLiteral("%1 channels were left out: %2.").arg(QString::number(count), what);
}
inline QString qlcChooseMode(const QString &fixture)
{
    return QStringLiteral("Which mode of %1 do you want to import?").arg(fixture);
}
inline QString qlcModeChoice(const QString &mode, qsizetype channels)
{
    return channels == 1 ? QStringLiteral("%1 (1 channel)").arg(mode)
                         : QStringLiteral("%1 (%2 channels)").arg(mode, QString::number(channels));
}
inline QString qlcNoStrobeRange(int channel, const QString &name)
{
    return QStringLiteral("Channel %1 \"%2\": the file gives no strobe range, so the range "
                          "stays 0 to 255.")
        .arg(QString::number(channel), name);
}
// What a reader could not carry into the profile (a report line each). Names are quoted
// and listed as a sentence lists them: "A", "B" and "C".
inline QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << QStringLiteral("\"%1\"").arg(name);
    if (quoted.size() < 2)
        return quoted.join(QString());
    const QString last = quoted.takeLast();
    return QStringLiteral("%1 and %2").arg(quoted.join(QStringLiteral(", ")), last);
}
// A channel that another one switches (OFL's switching channels, QLC+'s aliases): the profile
// holds one meaning, `taken` when the reader chose one by the trigger's default.
inline QString switchingMeanings(int channel, const QString &name, const QString &trigger,
    const QString &taken, const QStringList &others)
{
    const QString left = others.size() == 1
        ? QStringLiteral("its other meaning %1 was left out").arg(quotedList(others))
        : QStringLiteral("its other meanings %1 were left out").arg(quotedList(others));
    if (taken.isEmpty()) {
        return QStringLiteral("Channel %1 \"%2\" switches with \"%3\": %4.")
            .arg(QString::number(channel), name, trigger, left);
    }
    return QStringLiteral("Channel %1 \"%2\" switches with \"%3\": the profile has it as \"%4\" "
                          "(at the default of \"%3\"); %5.")
        .arg(QString::number(channel), name, trigger, taken, left);
}

} // namespace qx7::Msg
