#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the DMX chart, printed by the editor and written by `ldf chart`.
namespace qx7::Text {

inline QString chartTitle(const QString &name)
{
    //: The title of the chart's page in a browser; %1 is the fixture's name.
    return QCoreApplication::translate("Chart", "DMX chart of %1").arg(name);
}
inline QString chartUnnamed()
{
    return QCoreApplication::translate("Chart", "A fixture without a name");
}
inline QString chartChannelCount(int count)
{
    if (count == 1)
        return QCoreApplication::translate("Chart", "1 DMX channel");
    //: %1 is the number of channels, 0 or 2 to 36.
    return QCoreApplication::translate("Chart", "%1 DMX channels").arg(count);
}
inline QString chartSource(const QString &file)
{
    //: %1 is the profile or fixture definition the chart was made of.
    return QCoreApplication::translate("Chart", "from %1").arg(file);
}
inline QString chartChannels()
{
    return QCoreApplication::translate("Chart", "Channels");
}
inline QString chartNoChannels()
{
    return QCoreApplication::translate("Chart", "The fixture has no channels yet.");
}
inline QString chartChannelColumn()
{
    //: Heading of the column of channel numbers.
    return QCoreApplication::translate("Chart", "CH");
}
inline QString chartAttributeColumn()
{
    return QCoreApplication::translate("Chart", "Attribute");
}
inline QString chartLabelColumn()
{
    return QCoreApplication::translate("Chart", "Label");
}
inline QString chartDefaultColumn()
{
    return QCoreApplication::translate("Chart", "Default");
}
inline QString chartStrobeColumn()
{
    return QCoreApplication::translate("Chart", "Strobe range");
}
inline QString chartStrobeRange(int minimum, int maximum, int defaultLevel)
{
    //: The speed range of a Shutter/Strobe channel: %1 lowest, %2 highest, %3 default level.
    return QCoreApplication::translate("Chart", "%1 to %2, default %3")
        .arg(minimum)
        .arg(maximum)
        .arg(defaultLevel);
}
inline QString chartStepColumn()
{
    return QCoreApplication::translate("Chart", "Step");
}
inline QString chartSwatchColumn(int group)
{
    //: Heading of the swatches of a colour group; %1 is the group's number.
    return QCoreApplication::translate("Chart", "Colour %1").arg(group);
}
inline QString chartBoundColumn(const QString &caption, int channel)
{
    //: Heading of a grid column, two lines: %1 its caption ("R---1"), %2 the channel it is
    //: bound to.
    return QCoreApplication::translate("Chart", "%1\nCH%2").arg(caption).arg(channel);
}
inline QString chartColourMix(int group)
{
    //: %1 is the number of the colour group.
    return QCoreApplication::translate("Chart", "Colour mix, group %1").arg(group);
}
inline QString chartCmy(int group)
{
    //: %1 is the number of the CMY group.
    return QCoreApplication::translate("Chart", "CMY, group %1").arg(group);
}
inline QString chartColourWheel()
{
    return QCoreApplication::translate("Chart", "Colour-wheel steps");
}
inline QString chartGobo()
{
    return QCoreApplication::translate("Chart", "Gobo steps");
}
inline QString chartShows()
{
    return QCoreApplication::translate("Chart", "Shows");
}

} // namespace qx7::Text
