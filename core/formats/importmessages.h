#pragma once

#include "model/catalogue.h"
#include "model/fixture.h"
#include "model/grids.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What an import tells the user, whatever the format: reading a definition file, the modes it
// refuses, the channels the mapping could not carry, and the mode question. Every text goes
// through Qt's translation in the context "Import"; a format's own texts are in its folder.
namespace qx7::Msg {

// Reading a definition file: why it cannot be read (`why` of definitionCannotOpen)
inline QString definitionNotRegular()
{
    return QCoreApplication::translate("Import", "it is not a regular file");
}
inline QString definitionTooLarge(qint64 limit)
{
    return QCoreApplication::translate(
        "Import", "the file is larger than %1 bytes, far more than any fixture definition")
        .arg(limit);
}
inline QString definitionMissing()
{
    return QCoreApplication::translate("Import", "there is no such file");
}
inline QString definitionIsFolder()
{
    return QCoreApplication::translate("Import", "it is a folder");
}

// Reading a definition file: the refusals
// `why` is one of the texts above, or the system's own words.
inline QString definitionCannotOpen(const QString &file, const QString &why)
{
    return QCoreApplication::translate("Import", "Cannot open %1: %2").arg(file, why);
}
// `formats` lists the Open dialog's filters of every format.
inline QString definitionUnknownFormat(const QString &file, const QString &formats)
{
    return QCoreApplication::translate(
        "Import", "%1 is not a fixture definition that can be imported (%2).")
        .arg(file, formats);
}
// `why` is the reader's own account, starting with the format's name.
inline QString definitionInvalid(const QString &file, const QString &why)
{
    return QCoreApplication::translate("Import", "%1 is not a readable fixture definition: %2")
        .arg(file, why);
}
inline QString definitionNoMode(const QString &file)
{
    return QCoreApplication::translate(
        "Import", "%1 describes no mode, so there are no channels to import.")
        .arg(file);
}

// The modes an import refuses
inline QString modeMissing(const QString &file, const QString &mode)
{
    return QCoreApplication::translate("Import", "%1 has no mode \"%2\".").arg(file, mode);
}
inline QString modeNumberMissing(const QString &file, int number, qsizetype modes)
{
    return QCoreApplication::translate("Import", "%1 has %2 modes; there is no mode %3.")
        .arg(file, QString::number(modes), QString::number(number));
}
inline QString modeEmpty(const QString &file, const QString &mode)
{
    return QCoreApplication::translate("Import", "Mode \"%2\" of %1 has no channels.")
        .arg(file, mode);
}
inline QString modeTooLarge(const QString &file, const QString &mode, qsizetype channels)
{
    return QCoreApplication::translate("Import",
        "Mode \"%2\" of %1 has %3 channels; a fixture of the controller has at most %4. Choose a "
        "smaller mode.")
        .arg(file, mode, QString::number(channels), QString::number(MaxChannels));
}

// The mode question
inline QString chooseMode(const QString &fixture)
{
    return QCoreApplication::translate("Import", "Which mode of %1 do you want to import?")
        .arg(fixture);
}
// One answer of the mode question.
inline QString modeChoice(const QString &mode, qsizetype channels)
{
    return channels == 1 ? QCoreApplication::translate("Import", "%1 (1 channel)").arg(mode)
                         : QCoreApplication::translate("Import", "%1 (%2 channels)")
                               .arg(mode, QString::number(channels));
}

// The import report: what did not reach the profile, a line each
inline QString importNoName(const QString &file)
{
    return QCoreApplication::translate(
        "Import", "The model name in %1 cannot be stored in a profile; type a fixture name.")
        .arg(file);
}
inline QString importNoCounterpart(int channel, const QString &name)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\" has no counterpart among the controller's attributes: it became "
        "Generic Channel.")
        .arg(QString::number(channel), name);
}
inline QString importUndescribed(int channel, const QString &name)
{
    return QCoreApplication::translate(
        "Import", "Channel %1 \"%2\" is not described in the file: it became Generic Channel.")
        .arg(QString::number(channel), name);
}
// A channel whose attribute the channel table's check refused: the limit of `limit` channels of
// one attribute, the limit of colour channels, RGB beside CMY, or (surplus) any other refusal.
inline QString importSurplusOccurrence(
    int channel, const QString &name, const QString &attribute, int limit)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\" would be %3, but a fixture takes at most %4 channels of %3: it "
        "became Generic Channel.")
        .arg(QString::number(channel), name, attribute, QString::number(limit));
}
inline QString importSurplusColour(int channel, const QString &name, const QString &attribute)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\" would be %3, but a fixture takes at most %4 colour channels: it "
        "became Generic Channel.")
        .arg(QString::number(channel), name, attribute, QString::number(MaxColourRows));
}
inline QString importSurplusRgbCmy(int channel, const QString &name, const QString &attribute)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\" would be %3, but a fixture cannot have red, green or blue together "
        "with cyan, magenta or yellow: it became Generic Channel.")
        .arg(QString::number(channel), name, attribute);
}
inline QString importSurplus(int channel, const QString &name, const QString &attribute)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\" would be %3, but the channel table refuses it: it became Generic "
        "Channel.")
        .arg(QString::number(channel), name, attribute);
}
inline QString importNoStrobeRange(int channel, const QString &name)
{
    return QCoreApplication::translate(
        "Import", "Channel %1 \"%2\": the file gives no strobe range, so the range stays 0 to %3.")
        .arg(QString::number(channel), name, QString::number(MaxLevel));
}
inline QString reportSlotsBeyondTable(int channel, const QString &name, int count)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\": %3 more wheel slots than the %4 steps of the table hold were left "
        "out.")
        .arg(QString::number(channel), name, QString::number(count),
            QString::number(gridShape(Grid::ColourWheel).rows));
}
inline QString reportSlotsNotFitted(int channel, const QString &name, int count)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\": %3 slots of this further gobo wheel found no step (the gobo table "
        "has %4).")
        .arg(QString::number(channel), name, QString::number(count),
            QString::number(gridShape(Grid::Gobo).rows));
}
inline QString reportSplitSlot(int channel, const QString &name, const QString &slot)
{
    return QCoreApplication::translate(
        "Import", "Channel %1 \"%2\": the split slot \"%3\" shows two colours and is no step.")
        .arg(QString::number(channel), name, slot);
}
// `what` lists the capabilities' texts, quoted (quotedNames).
inline QString reportMeaningNotHeld(int channel, const QString &name, const QString &what)
{
    return QCoreApplication::translate(
        "Import", "Channel %1 \"%2\": the profile has no place for %3.")
        .arg(QString::number(channel), name, what);
}

// `what` lists a wheel's ranges that move it or hold nothing, quoted (quotedNames).
inline QString reportNoStep(int channel, const QString &name, const QString &what)
{
    return QCoreApplication::translate(
        "Import", "Channel %1 \"%2\": %3 hold no slot still, so they gave no step.")
        .arg(QString::number(channel), name, what);
}
// The strobe range where the channel offered more than one; `text` is the source's words.
inline QString reportStrobeTaken(
    int channel, const QString &name, int minimum, int maximum, const QString &text)
{
    return QCoreApplication::translate(
        "Import", "Channel %1 \"%2\": the strobe range is %3 to %4, \"%5\".")
        .arg(QString::number(channel), name, QString::number(minimum), QString::number(maximum),
            text);
}
inline QString reportStrobeNotPlain(
    int channel, const QString &name, int minimum, int maximum, const QString &text, bool random)
{
    return (random ? QCoreApplication::translate("Import",
                "Channel %1 \"%2\" has no plain strobe: the strobe range is %3 to %4, the "
                "random strobe \"%5\".")
                   : QCoreApplication::translate("Import",
                       "Channel %1 \"%2\" has no plain strobe: the strobe range is %3 to %4, "
                       "the strobe effect \"%5\"."))
        .arg(QString::number(channel), name, QString::number(minimum), QString::number(maximum),
            text);
}
inline QString reportStrobeRandom(int channel, const QString &name, const QString &text)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\": \"%3\" strobes at random, so it was not taken as the strobe "
        "range.")
        .arg(QString::number(channel), name, text);
}
inline QString reportStrobeEffect(int channel, const QString &name, const QString &text)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\": \"%3\" is a pulse or an effect, so it was not taken as the "
        "strobe range.")
        .arg(QString::number(channel), name, text);
}
inline QString reportStrobeLessPlain(int channel, const QString &name, const QString &text)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\": \"%3\" was not taken as the strobe range: another strobe is "
        "described more exactly or comes first.")
        .arg(QString::number(channel), name, text);
}
// `what` lists the ranges that reset the fixture or switch its lamp, quoted (quotedNames).
inline QString reportControlKept(int channel, const QString &name, const QString &what)
{
    return QCoreApplication::translate("Import",
        "Channel %1 \"%2\" has %3: it became Generic Channel, so that no fader at full fires "
        "them.")
        .arg(QString::number(channel), name, what);
}
// Names in a report line: each quoted, listed with a separator, or as a sentence lists them.
inline QString quotedName(const QString &name)
{
    return QCoreApplication::translate("Import", "\"%1\"", "a name the source gives").arg(name);
}
inline QString listSeparator()
{
    return QCoreApplication::translate("Import", ", ", "between the names of a list");
}
// "A", "B", "C"
inline QString quotedNames(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << quotedName(name);
    return quoted.join(listSeparator());
}
// What a reader could not carry into the profile (a report line each). Names are quoted
// and listed as a sentence lists them: "A", "B" and "C".
inline QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << quotedName(name);
    if (quoted.size() < 2)
        return quoted.join(QString());
    const QString last = quoted.takeLast();
    return QCoreApplication::translate(
        "Import", "%1 and %2", "a list of names: all but the last, then the last")
        .arg(quoted.join(listSeparator()), last);
}
// A channel that another one switches (OFL's switching channels, QLC+'s aliases): the profile
// holds one meaning, `taken` when the reader chose one by the trigger's default.
inline QString switchingMeanings(int channel, const QString &name, const QString &trigger,
    const QString &taken, const QStringList &others)
{
    const QString number = QString::number(channel);
    const QString left = quotedList(others);
    const bool one = others.size() == 1;
    if (taken.isEmpty()) {
        return (one ? QCoreApplication::translate("Import",
                    "Channel %1 \"%2\" switches with \"%3\": its other meaning %4 was left "
                    "out.")
                    : QCoreApplication::translate("Import",
                        "Channel %1 \"%2\" switches with \"%3\": its other meanings %4 were "
                        "left out."))
            .arg(number, name, trigger, left);
    }
    return (one ? QCoreApplication::translate("Import",
                "Channel %1 \"%2\" switches with \"%3\": the profile has it as \"%4\" (at "
                "the default of \"%3\"); its other meaning %5 was left out.")
                : QCoreApplication::translate("Import",
                    "Channel %1 \"%2\" switches with \"%3\": the profile has it as \"%4\" (at "
                    "the default of \"%3\"); its other meanings %5 were left out."))
        .arg(number, name, trigger, taken, left);
}

} // namespace qx7::Msg
