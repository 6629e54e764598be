#pragma once

#include "model/fixture.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QString>

#include <stdexcept>

// The largest fixture the controller takes, made as a user makes it: 36 channels, of which 24
// are colour-mix channels (four groups of R G B W A U) with every colour step filled, five gobo
// and four show channels with full columns, and three Shutter/Strobe channels with their ranges.
// The colour limit of 24 rows leaves 12 channels for gobo, show and strobe.
namespace qx7::bench {

inline QString levelText(int column, int row)
{
    return QString::number((column * 37 + row * 11 + 1) % 256);
}

inline void fillGrid(LevelTable &grid, int columns, int rows)
{
    // From the last row up, as a user who fills a column bottom first: no cell rule fires.
    for (int c = 0; c < columns; ++c) {
        for (int r = rows - 1; r >= 0; --r)
            grid.setCell(c, r, levelText(c, r));
    }
}

inline Fixture fullFixture()
{
    Fixture f;
    const auto check = [](const Outcome &outcome) {
        if (outcome.refused())
            throw std::runtime_error(outcome.message().toStdString());
    };
    check(f.setName(QStringLiteral("FULL36")));
    f.applyCount(MaxChannels);

    int row = 0;
    for (int group = 0; group < 4; ++group) {
        for (int colour : ColourMixAttributes)
            check(f.chooseAttribute(row++, colour));
    }
    for (int i = 0; i < 5; ++i)
        check(f.chooseAttribute(row++, Attr::Gobo));
    for (int i = 0; i < 4; ++i)
        check(f.chooseAttribute(row++, Attr::Show));
    for (int i = 0; i < 3; ++i) {
        const int strobeRow = row++;
        check(f.chooseAttribute(strobeRow, Attr::ShutterStrobe));
        if (!f.openStrobeRange(strobeRow).value)
            throw std::runtime_error("no strobe record");
        f.acceptStrobeRange(strobeRow,
            { QString::number(5 + i), QString::number(100 + i), QString::number(250 - i) });
    }
    for (int r = 0; r < MaxChannels; ++r)
        check(f.setLabel(r, QStringLiteral("CH%1").arg(r + 1)));

    check(enterPage(f, Page::ColourMix, Origin::PageButton));
    fillGrid(f.colourMix, 24, 24);
    check(enterPage(f, Page::GoboShow, Origin::PageButton));
    fillGrid(f.gobo, 5, 24);
    fillGrid(f.shows, 4, 12);

    check(ProfileWriter::validate(f));
    return f;
}

} // namespace qx7::bench
