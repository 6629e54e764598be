#pragma once

#include "files.h"
#include "model/fixture.h"
#include "pagefixture.h"
#include "scripteddialogs.h"
#include "tables/pageentry.h"
#include "text/gbktext.h"

#include <QByteArrayList>
#include <QStringList>

// Helpers shared by the tests of profile files.
namespace qx7::test {

// The 9-channel example of the profile format, byte for byte.
inline QByteArray spotBytes()
{
    return readFile(dataPath("spot.LDF"));
}

// Lines of a profile without their CR LF; the part after the last line end is dropped.
inline QByteArrayList profileLines(const QByteArray &bytes)
{
    QByteArrayList lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1);
    return lines;
}

// A line of a profile filled with spaces to its fixed width.
inline QByteArray padded(const QByteArray &line, int width)
{
    return line + QByteArray(width - line.size(), ' ');
}

inline QByteArray gbk(const QString &text)
{
    return Gbk::encode(text);
}

inline void fillColumn(LevelTable &table, int column, const QStringList &levels)
{
    for (int row = table.rowCount() - 1; row >= 0; --row)
        table.setCellRaw(column, row, row < levels.size() ? levels[row] : QString());
}

// The 9-channel example made as a user makes it: name, attributes, the strobe range, and the
// three derived pages entered and filled.
inline Fixture spotFixture()
{
    using namespace Qt::StringLiterals;
    Fixture f;
    f.setName(u"SPOT"_s);
    chooseAll(f,
        { Attr::Pan, Attr::Tilt, Attr::Dimmer, Attr::ShutterStrobe, Attr::Red, Attr::Green,
            Attr::Blue, Attr::Gobo, Attr::Show });
    f.openStrobeRange(3);
    f.acceptStrobeRange(3, { u"10"_s, u"0"_s, u"250"_s });
    enterPage(f, Page::ColourMix, Origin::PageButton);
    fillColumn(f.colourMix, 0, { u"255"_s, u"0"_s, u"0"_s });
    fillColumn(f.colourMix, 1, { u"0"_s, u"255"_s, u"0"_s });
    fillColumn(f.colourMix, 2, { u"0"_s, u"0"_s, u"255"_s });
    enterPage(f, Page::GoboShow, Origin::PageButton);
    fillColumn(f.gobo, 0, { u"10"_s, u"20"_s, u"30"_s });
    fillColumn(f.shows, 0, { u"1"_s, u"2"_s });
    return f;
}

// A QLC+ definition of `channels` dimmers, as one mode "Std".
inline QByteArray dimmersQxf(int channels, const QString &model = QStringLiteral("Dimmer Pack"))
{
    QString xml = QStringLiteral("<FixtureDefinition><Model>%1</Model>").arg(model);
    QString mode = QStringLiteral("<Mode Name=\"Std\">");
    for (int i = 0; i < channels; ++i) {
        xml += QStringLiteral("<Channel Name=\"Dim %1\" Preset=\"IntensityDimmer\"/>").arg(i + 1);
        mode += QStringLiteral("<Channel Number=\"%1\">Dim %2</Channel>").arg(i).arg(i + 1);
    }
    return (xml + mode + QStringLiteral("</Mode></FixtureDefinition>")).toUtf8();
}

} // namespace qx7::test
