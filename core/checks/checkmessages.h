#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the warnings and their fixes, in the context "Checks". Channel numbers count
// from 1; attributes are given as the attribute box lists them.
namespace qx7::CheckText {

inline QString fineWithoutCoarse(int channel, const QString &fine, const QString &coarse)
{
    //: %2 is a fine attribute ("Pan Fine"), %3 its coarse one ("Pan").
    return QCoreApplication::translate(
        "Checks", "Channel %1: %2 has no %3 channel before it, so it moves nothing on its own.")
        .arg(channel)
        .arg(fine, coarse);
}

inline QString strobeAtStart(int channel, int level, int minimum, int maximum)
{
    return QCoreApplication::translate("Checks",
        "Channel %1: its default %2 lies in its strobe range %3 to %4: either the fixture "
        "strobes as soon as the controller starts, or the range is not where it strobes.")
        .arg(channel)
        .arg(level)
        .arg(minimum)
        .arg(maximum);
}

inline QString labelNamesOther(
    int channel, const QString &label, const QString &attribute, const QString &named)
{
    //: %2 is the label, %3 the channel's attribute, %4 the attribute the label names.
    return QCoreApplication::translate(
        "Checks", "Channel %1: the label \"%2\" names %4, but the channel is %3.")
        .arg(channel)
        .arg(label, attribute, named);
}

inline QString genericNamesAttribute(int channel, const QString &label, const QString &named)
{
    return QCoreApplication::translate("Checks",
        "Channel %1: the label \"%2\" names %3, but as a Generic Channel the desk's %3 keys "
        "never reach it.")
        .arg(channel)
        .arg(label, named);
}

inline QString repeatedLabel(int channel, const QString &label, int first)
{
    return QCoreApplication::translate("Checks",
        "Channel %1: the label \"%2\" is that of channel %3 but for case or blanks; the desk "
        "shows them alike.")
        .arg(channel)
        .arg(label)
        .arg(first);
}

inline QString wheelStepRepeated(const QString &page, int step, int channel, int earlier)
{
    //: %1 is a page ("Gobo--Show").
    return QCoreApplication::translate("Checks",
        "%1, step %2 of channel %3: the same level as step %4, so the desk steps to the same "
        "slot twice.")
        .arg(page)
        .arg(step)
        .arg(channel)
        .arg(earlier);
}

inline QString wheelStepOutOfOrder(const QString &page, int step, int channel)
{
    return QCoreApplication::translate("Checks",
        "%1, step %2 of channel %3: a lower level than the step before, so the wheel turns back "
        "and forth as the desk steps through it.")
        .arg(page)
        .arg(step)
        .arg(channel);
}

inline QString blackColourSteps(int first, int group, int count)
{
    if (count == 1) {
        return QCoreApplication::translate(
            "Checks", "RGBWAU, step %1 of group %2: every level is 0, so this colour is black.")
            .arg(first)
            .arg(group);
    }
    return QCoreApplication::translate("Checks",
        "RGBWAU, group %2: %3 steps have every level at 0 and are black, the first is step %1.")
        .arg(first)
        .arg(group)
        .arg(count);
}

// The fixes, as a button or menu entry offers them.
inline QString fixChooseAttribute(const QString &attribute)
{
    //: %1 is an attribute ("Gobo").
    return QCoreApplication::translate("Checks", "Make it %1").arg(attribute);
}

inline QString fixSortSteps()
{
    return QCoreApplication::translate("Checks", "Put the steps in DMX order");
}

} // namespace qx7::CheckText
