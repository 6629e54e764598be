#pragma once

#include "model/catalogue.h"
#include "model/fixture.h"
#include "profile/gbktext.h"
#include "profile/profile.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// Checks shared by the fuzz targets. A broken property aborts with its reason, so that libFuzzer
// keeps the input as a crash.
namespace qx7::fuzz {

[[noreturn]] inline void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "property broken: %s %s\n", what, qPrintable(detail));
    std::abort();
}

inline void require(bool holds, const char *what, const QString &detail = {})
{
    if (!holds)
        fail(what, detail);
}

// A level as a value box or cell holds it: empty, or up to three digits worth at most 255.
inline bool isLevelText(const QString &text)
{
    if (text.size() > 3)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return text.isEmpty() || text.toInt() <= 255;
}

inline bool fitsField(const QString &text, qsizetype bytes)
{
    return Gbk::isStorable(text) && Gbk::byteLength(text) <= bytes;
}

inline void requireLevels(const LevelTable &table, const char *what)
{
    for (int c = 0; c < table.columnCount(); ++c) {
        for (int r = 0; r < table.rowCount(); ++r)
            require(isLevelText(table.cell(c, r)), what, table.cell(c, r));
    }
}

// What every fixture must hold, however it was made: a count the channel table can show, texts
// the profile can carry, levels a cell can hold, and shown rows only.
inline void requireSoundFixture(const Fixture &f)
{
    require(f.value >= 0 && f.value <= MaxChannels, "channel count out of range");
    require(fitsField(f.name, ProfileLimits::NameBytes), "name does not fit", f.name);
    for (int i = 0; i < MaxChannels; ++i) {
        const ChannelRow &row = f.rows[i];
        require(row.attribute >= Attr::GenericShowingLabel && row.attribute < AttributeCount,
                "attribute out of the catalogue");
        if (i >= f.value) {
            require(row == ChannelRow{}, "a hidden row keeps content");
            continue;
        }
        require(fitsField(row.label, ProfileLimits::LabelBytes), "label does not fit", row.label);
        require(isLevelText(row.value), "value box holds no level", row.value);
    }
    requireLevels(f.MyList, "colour-mix cell");
    requireLevels(f.MyLists, "gobo cell");
    requireLevels(f.MyListss, "show cell");
    requireLevels(f.MyList1, "CMY cell");
    requireLevels(f.MyList2, "colour-wheel cell");
}

// The limits the channel table keeps while a user edits it.
inline void requireChannelLimits(const Fixture &f)
{
    std::array<int, AttributeCount> seen{};
    int colours = 0;
    bool rgb = false;
    bool cmy = false;
    for (int i = 0; i < f.value; ++i) {
        const int a = f.attributeOf(i);
        const int limit = occurrenceLimit(a);
        ++seen[static_cast<std::size_t>(a)];
        require(limit == 0 || seen[static_cast<std::size_t>(a)] <= limit,
                "more channels of one attribute than allowed", QString::number(a));
        colours += isColourFamily(a);
        rgb = rgb || isRgb(a);
        cmy = cmy || isCmy(a);
    }
    require(colours <= MaxColourRows, "more than 24 colour channels");
    require(!(rgb && cmy), "RGB together with CMY");
}

} // namespace qx7::fuzz
