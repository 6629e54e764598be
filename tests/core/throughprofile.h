#pragma once

#include "model/fixture.h"
#include "profile/profile.h"
#include "profile/profilewriter.h"

#include <QString>

// What a fixture looks like after a trip through its profile, shared by the tests of profile
// files and the fuzz targets.
namespace qx7::test {

// What a fixture becomes through a profile: values and levels as their numbers, each strobe
// record tied to its channel, and empty levels in the written colour rows as "0". The file
// carries neither the range dialog's current record (location) nor which row last opened a
// record, and it writes a colour row whole: a group with fewer filled steps than another comes
// back with "0" where its cells were empty.
inline Fixture throughProfile(Fixture f)
{
    Fixture copy = f;
    const Profile p = ProfileWriter::profileOf(copy);
    f.ChannelAttr = copy.ChannelAttr;
    f.ChannelOccurrence = copy.ChannelOccurrence;
    int strobe = 0;
    for (int i = 0; i < f.value; ++i) {
        ChannelRow &row = f.rows[i];
        row.value = QString::number(row.value.toInt() % 1000);
        if (row.attribute == Attr::ShutterStrobe && strobe < StrobeRecords) {
            f.min_max[strobe].row = i;
            f.min_max[strobe].default_value = row.value.toInt();
            ++strobe;
        }
    }
    f.location = 0;
    const int colourRows = p.colour ? int(p.colour->rowCount) : 0;
    for (LevelTable *grid : {&f.MyList, &f.MyList1, &f.MyList2, &f.MyLists, &f.MyListss}) {
        const bool colour = grid != &f.MyLists && grid != &f.MyListss;
        for (int column = 0; column < grid->columnCount(); ++column) {
            for (int r = 0; r < grid->rowCount(); ++r) {
                const QString &text = grid->cell(column, r);
                if (colour && grid->columnInUse(column) && r < colourRows && text.isEmpty())
                    grid->setCellRaw(column, r, QStringLiteral("0"));
                else if (!text.isEmpty())
                    grid->setCellRaw(column, r, QString::number(qMin(text.toInt(), 255)));
            }
        }
    }
    return f;
}

inline QString gridDifference(const LevelTable &a, const LevelTable &b, const char *name)
{
    for (int c = 0; c < a.columnCount(); ++c) {
        if (a.columnChannel(c) != b.columnChannel(c)) {
            return QStringLiteral("%1 column %2 bound to %3 / %4")
                .arg(QLatin1StringView(name))
                .arg(c)
                .arg(a.columnChannel(c))
                .arg(b.columnChannel(c));
        }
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
    if (a.name != b.name || a.value != b.value)
        return QStringLiteral("name or count: \"%1\" %2 / \"%3\" %4")
            .arg(a.name)
            .arg(a.value)
            .arg(b.name)
            .arg(b.value);
    for (int i = 0; i < MaxChannels; ++i) {
        const ChannelRow &x = a.rows[i];
        const ChannelRow &y = b.rows[i];
        if (!(x == y)) {
            return QStringLiteral("channel %1: %2 \"%3\" \"%4\" / %5 \"%6\" \"%7\"")
                .arg(i + 1)
                .arg(x.attribute)
                .arg(x.label, x.value)
                .arg(y.attribute)
                .arg(y.label, y.value);
        }
        if (a.ChannelAttr[i] != b.ChannelAttr[i]
            || a.ChannelOccurrence[i] != b.ChannelOccurrence[i])
            return QStringLiteral("attribute snapshot of channel %1").arg(i + 1);
    }
    for (int k = 0; k < StrobeRecords; ++k) {
        if (!(a.min_max[k] == b.min_max[k]))
            return QStringLiteral("strobe record %1").arg(k);
    }
    for (const QString &grid : {gridDifference(a.MyList, b.MyList, "colour-mix"),
                                gridDifference(a.MyLists, b.MyLists, "gobo"),
                                gridDifference(a.MyListss, b.MyListss, "show"),
                                gridDifference(a.MyList1, b.MyList1, "CMY"),
                                gridDifference(a.MyList2, b.MyList2, "colour-wheel")}) {
        if (!grid.isEmpty())
            return grid;
    }
    if (a.block_Color != b.block_Color || a.block_Color_list != b.block_Color_list)
        return QStringLiteral("colour-mix bindings");
    if (a.block_Gobo_Show != b.block_Gobo_Show)
        return QStringLiteral("gobo and show bindings");
    if (a.block_ColorW_CMY != b.block_ColorW_CMY
        || a.block_ColorW_CMY_list != b.block_ColorW_CMY_list)
        return QStringLiteral("CMY and colour-wheel bindings");
    return QStringLiteral("marks, counters, the range dialog or the remembered file");
}

} // namespace qx7::test
