#pragma once

#include "model/fixture.h"
#include "profile/profile.h"
#include "profile/profilewriter.h"

#include <QString>

// What a fixture looks like after a trip through its profile, shared by the tests of profile
// files and the fuzz targets.
namespace qx7::test {

// What a fixture becomes through a profile: values and levels as their numbers, each strobe
// record's default level its channel's, and empty levels in the written colour rows as "0". The
// file writes a colour row whole: a group with fewer filled steps than another comes
// back with "0" where its cells were empty.
inline Fixture throughProfile(Fixture f)
{
    const Profile p = ProfileWriter::profileOf(f);
    int strobe = 0;
    for (int i = 0; i < f.channelCount; ++i) {
        ChannelRow &row = f.rows[i];
        row.defaultValue = QString::number(row.defaultValue.toInt() % 1000);
        if (row.attribute == Attr::ShutterStrobe && strobe < StrobeRecords) {
            f.strobeRanges[strobe].defaultLevel = row.defaultValue.toInt();
            ++strobe;
        }
    }
    const int colourRows = p.colour ? int(p.colour->rowCount) : 0;
    for (Grid which : AllGrids) {
        LevelTable &grid = f.grid(which);
        const bool colour = gridShape(which).table == FileTable::Colour;
        for (int column = 0; column < grid.columnCount(); ++column) {
            const bool bound = f.boundChannel(which, column) > 0;
            for (int r = 0; r < grid.rowCount(); ++r) {
                const QString &text = grid.cell(column, r);
                if (colour && bound && r < colourRows && text.isEmpty())
                    grid.setCellRaw(column, r, QStringLiteral("0"));
                else if (!text.isEmpty())
                    grid.setCellRaw(column, r, QString::number(qMin(text.toInt(), 255)));
            }
        }
    }
    return f;
}

inline QString gridDifference(const LevelTable &a, const LevelTable &b, const char *name)
{
    for (int c = 0; c < a.columnCount(); ++c) {
        for (int r = 0; r < a.rowCount(); ++r) {
            if (a.cell(c, r) != b.cell(c, r)) {
                return QStringLiteral("%1 cell (column %2, row %3): \"%4\" / \"%5\"")
                    .arg(QLatin1StringView(name))
                    .arg(c)
                    .arg(r)
                    .arg(a.cell(c, r), b.cell(c, r));
            }
        }
    }
    return {};
}

// The first part in which two fixtures differ, to say what a broken round trip lost; empty when
// they are equal.
inline QString difference(const Fixture &a, const Fixture &b)
{
    if (a == b)
        return {};
    if (a.name != b.name || a.channelCount != b.channelCount)
        return QStringLiteral("name or count: \"%1\" %2 / \"%3\" %4")
            .arg(a.name)
            .arg(a.channelCount)
            .arg(b.name)
            .arg(b.channelCount);
    for (int i = 0; i < MaxChannels; ++i) {
        const ChannelRow &x = a.rows[i];
        const ChannelRow &y = b.rows[i];
        if (!(x == y)) {
            return QStringLiteral("channel %1: %2 \"%3\" \"%4\" / %5 \"%6\" \"%7\"")
                .arg(i + 1)
                .arg(x.attribute)
                .arg(x.label, x.defaultValue)
                .arg(y.attribute)
                .arg(y.label, y.defaultValue);
        }
    }
    for (int k = 0; k < StrobeRecords; ++k) {
        if (!(a.strobeRanges[k] == b.strobeRanges[k]))
            return QStringLiteral("strobe record %1").arg(k);
    }
    for (const QString &grid : { gridDifference(a.colourMix, b.colourMix, "colour-mix"),
             gridDifference(a.gobo, b.gobo, "gobo"), gridDifference(a.shows, b.shows, "show"),
             gridDifference(a.cmy, b.cmy, "CMY"),
             gridDifference(a.colourWheel, b.colourWheel, "colour-wheel") }) {
        if (!grid.isEmpty())
            return grid;
    }
    if (a.colourMixChannels != b.colourMixChannels
        || a.enteredColourMixChannels != b.enteredColourMixChannels)
        return QStringLiteral("colour-mix bindings");
    if (a.goboShowChannels != b.goboShowChannels)
        return QStringLiteral("gobo and show bindings");
    if (a.cmyWheelChannels != b.cmyWheelChannels
        || a.enteredCmyWheelChannels != b.enteredCmyWheelChannels)
        return QStringLiteral("CMY and colour-wheel bindings");
    return QStringLiteral("marks, the range dialog or the remembered file");
}

} // namespace qx7::test
