/*
 * Reads loose text charts of fixture channels into a Definition and imports one mode into a
 * Fixture. The charts come in several layouts, languages and encodings. The tests check the
 * resulting attributes, the guess made from each channel name, and how listed value ranges become
 * the strobe record, the shutter's default and the wheel steps. They also check what the import
 * report lists. A chart with no channel, or beyond the reader's limits on charts and channels,
 * must be refused with a message naming the file. readDefinition reads the sample files,
 * readChartText reads raw bytes with a file name used in messages, and importMode turns a mode
 * into a fixture, optionally filling a Report.
 */
#include "formats/chart/chartreader.h"

#include "formats/chart/chartmessages.h"
#include "formats/formats.h"
#include "formats/importmessages.h"
#include "formats/mapping.h"

#include "fileproperties.h"
#include "files.h"

#include <QTest>

using namespace qx7;
using namespace qx7::Import;
using namespace Qt::StringLiterals;

// These types serve as test-data columns, which requires them to be registered as metatypes.
Q_DECLARE_METATYPE(qx7::Import::ChannelKind)
Q_DECLARE_METATYPE(qx7::Import::Emitter)
Q_DECLARE_METATYPE(qx7::Import::Chart::Sureness)
Q_DECLARE_METATYPE(qx7::StrobeRecord)

namespace {

QString sample(const char *name)
{
    return test::dataPath("chart/") + QLatin1StringView(name);
}

Definition readSample(const char *name)
{
    // A failed read is logged and turned into an empty Definition, so the test fails on its own
    // checks rather than on an empty optional.
    const Result<Definition> read = readDefinition(sample(name));
    if (!read.value)
        qWarning("%s", qPrintable(read.message()));
    return read.value.value_or(Definition {});
}

Definition readText(const QString &text)
{
    // The text goes in as UTF-8 bytes under the file name chart.txt.
    const Result<Definition> read = readChartText(text.toUtf8(), u"chart.txt"_s);
    return read.value.value_or(Definition {});
}

QList<int> attributesOf(const Fixture &fixture)
{
    QList<int> attributes;
    for (int row = 0; row < fixture.channelCount; ++row)
        attributes << fixture.attributeOf(row);
    return attributes;
}

// The steps typed into the column of a wheel page bound to `row`.
QList<int> stepsOf(const Fixture &fixture, Grid grid, int row)
{
    const LevelTable &table = fixture.grid(grid);
    QList<int> steps;
    for (int column = 0; column < table.columnCount(); ++column) {
        // Bound channels are numbered from 1, hence row + 1. Several columns may be bound to one
        // row, and their non-empty cells are collected in column order, then step order.
        if (fixture.boundChannel(grid, column) != row + 1)
            continue;
        for (int step = 0; step < table.rowCount(); ++step) {
            const QString cell = table.cell(column, step);
            if (!cell.isEmpty())
                steps << cell.toInt();
        }
    }
    return steps;
}

} // namespace

class TestChartReader : public QObject
{
    Q_OBJECT

private slots:
    void chartsImport_data();
    void chartsImport();
    void namesGuessed_data();
    void namesGuessed();
    void rangesFeedCapabilities_data();
    void rangesFeedCapabilities();
    void linesNotReadAreReported();
    void refusedWithoutChannels_data();
    void refusedWithoutChannels();
    void refusedBeyondItsLimits_data();
    void refusedBeyondItsLimits();
    void textEncodings_data();
    void textEncodings();
};

void TestChartReader::chartsImport_data()
{
    using namespace Attr;
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("modeName");
    QTest::addColumn<QList<int>>("attributes");

    // A chart with a single mode gives that mode the name Chart, whereas modes.txt names its two
    // modes itself.
    QTest::newRow("plain") << u"plain.txt"_s << 0 << u"Chart"_s
                           << QList<int> { Pan, PanFine, Tilt, TiltFine, Color, Gobo, ShutterStrobe,
                                  Dimmer };
    QTest::newRow("numbered") << u"numbered.txt"_s << 0 << u"Chart"_s
                              << QList<int> { Red, Green, Blue, White, Dimmer, ShutterStrobe,
                                     Effect };
    QTest::newRow("tabs with a header")
        << u"tabs.tsv"_s << 0 << u"Chart"_s
        << QList<int> { Pan, Tilt, PanTiltSpeed, ShutterStrobe, Dimmer };
    QTest::newRow("comma-separated, a quoted name")
        << u"bar.csv"_s << 0 << u"Chart"_s
        << QList<int> { Dimmer, Red, Green, Blue, ShutterStrobe, Effect };
    QTest::newRow("ranges under the channel")
        << u"ranges.txt"_s << 0 << u"Chart"_s
        << QList<int> { Dimmer, DimmerFine, Color, ShutterStrobe, Gobo };
    QTest::newRow("Chinese, ranges beside") << u"chinese.txt"_s << 0 << u"Chart"_s
                                            << QList<int> { Pan, PanFine, Tilt, TiltFine, Color,
                                                   Gobo, ShutterStrobe, Dimmer, Effect, Generic };
    QTest::newRow("manual English") << u"chinglish.txt"_s << 0 << u"Chart"_s
                                    << QList<int> { Pan, Tilt, PanFine, Dimmer, ShutterStrobe,
                                           Color, Gobo, GoboRotate, Prism, Frost, Effect, Generic };
    QTest::newRow("German") << u"german.txt"_s << 0 << u"Chart"_s
                            << QList<int> { Pan, Tilt, Color, Gobo, GoboRotate, ShutterStrobe,
                                   Dimmer, Focus, Red };
    QTest::newRow("French") << u"french.txt"_s << 0 << u"Chart"_s
                            << QList<int> { Pan, Tilt, Color, Gobo, GoboRotate, ShutterStrobe,
                                   Dimmer, Focus, Blue };
    QTest::newRow("first of two modes")
        << u"modes.txt"_s << 0 << u"3CH mode"_s << QList<int> { Red, Green, Blue };
    // Channel 6 is not listed in this mode and comes out as Generic; linesNotReadAreReported sees
    // it reported as chartChannelMissing(6).
    QTest::newRow("second mode, a channel skipped")
        << u"modes.txt"_s << 1 << u"7CH mode"_s
        << QList<int> { Red, Green, Blue, White, Dimmer, Generic, Effect };
}

void TestChartReader::chartsImport()
{
    QFETCH(QString, file);
    QFETCH(int, mode);
    QFETCH(QString, modeName);
    QFETCH(QList<int>, attributes);

    // readSample takes a char pointer, hence qPrintable of the file name.
    const Definition definition = readSample(qPrintable(file));
    QCOMPARE(definition.format, u"Chart"_s);
    QVERIFY(mode < definition.modes.size());
    QCOMPARE(definition.modes[mode].name, modeName);
    Result<Fixture> imported = importMode(definition, mode);
    QVERIFY2(imported.value, qPrintable(imported.message()));
    QCOMPARE(attributesOf(*imported.value), attributes);
    // The helper must find no problem with any mode of the definition.
    QCOMPARE(test::importedModesProblem(definition), QString());
}

void TestChartReader::namesGuessed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ChannelKind>("kind");
    QTest::addColumn<Emitter>("colour");
    QTest::addColumn<bool>("fine");
    QTest::addColumn<Chart::Sureness>("sureness");

    using K = ChannelKind;
    using E = Emitter;
    using S = Chart::Sureness;
    // Longer phrases win over the words inside them. Pan/Tilt speed is not Pan, a colour wheel
    // named with a colour is a wheel, a red dimmer is a red emitter, and Dimmer A is a dimmer, not
    // amber.
    QTest::newRow("pan/tilt speed, not pan")
        << u"Pan/Tilt speed"_s << K::PanTiltSpeed << E::None << false << S::Sure;
    QTest::newRow("16-bit fine") << u"Tilt 16-bit"_s << K::Tilt << E::None << true << S::Sure;
    QTest::newRow("simplified fine") << u"垂直微调"_s << K::Tilt << E::None << true << S::Sure;
    QTest::newRow("traditional wheel")
        << u"顏色"_s << K::ColourWheel << E::None << false << S::Sure;
    QTest::newRow("traditional strobe") << u"頻閃"_s << K::Shutter << E::None << false << S::Sure;
    QTest::newRow("Chinese focus") << u"调焦"_s << K::Focus << E::None << false << S::Sure;
    QTest::newRow("Chinese frost, not fog") << u"雾化"_s << K::Frost << E::None << false << S::Sure;
    QTest::newRow("Chinese fog") << u"出雾量"_s << K::FogOutput << E::None << false << S::Sure;
    QTest::newRow("Chinese prism rotation")
        << u"棱镜旋转"_s << K::PrismRotation << E::None << false << S::Sure;
    QTest::newRow("Chinese brightness") << u"亮度"_s << K::Intensity << E::None << false << S::Sure;
    QTest::newRow("Chinese reset") << u"复位"_s << K::Maintenance << E::None << false << S::Sure;
    QTest::newRow("Chinese sound") << u"声控"_s << K::Effect << E::None << false << S::Sure;
    QTest::newRow("colour wheel beats its colour")
        << u"Color wheel red"_s << K::ColourWheel << E::None << false << S::Sure;
    QTest::newRow("red dimmer is red")
        << u"Red dimmer"_s << K::ColourIntensity << E::Red << false << S::Sure;
    // A trailing number does not hide the emitter, but a lone letter gives only a weak guess.
    QTest::newRow("numbered emitter")
        << u"Red1"_s << K::ColourIntensity << E::Red << false << S::Sure;
    QTest::newRow("single letter, weak")
        << u"R"_s << K::ColourIntensity << E::Red << false << S::Weak;
    QTest::newRow("dimmer A is a dimmer")
        << u"Dimmer A"_s << K::Intensity << E::None << false << S::Sure;
    QTest::newRow("warm white") << u"Warm White"_s << K::ColourIntensity << E::WarmWhite << false
                                << S::Sure;
    // Full-width letters are matched like their ASCII forms.
    QTest::newRow("full-width letters")
        << u"ＵＶ"_s << K::ColourIntensity << E::UV << false << S::Sure;
    QTest::newRow("Spanish") << u"Rueda de color"_s << K::ColourWheel << E::None << false
                             << S::Sure;
    QTest::newRow("Spanish strobe") << u"Estrobo"_s << K::Shutter << E::None << false << S::Sure;
    QTest::newRow("Italian") << u"Rotazione gobo"_s << K::GoboRotation << E::None << false
                             << S::Sure;
    QTest::newRow("Italian dimmer")
        << u"Intensità"_s << K::Intensity << E::None << false << S::Sure;
    QTest::newRow("German compound")
        << u"Goborad 2"_s << K::GoboWheel << E::None << false << S::Sure;
    QTest::newRow("French fine") << u"Panoramique fin"_s << K::Pan << E::None << true << S::Sure;
    // An explicit no-function channel is Nothing, and the guess is sure; a name that nothing
    // matches is Unknown with no sureness.
    QTest::newRow("no function") << u"No function"_s << K::Nothing << E::None << false << S::Sure;
    QTest::newRow("speed alone, weak") << u"Speed"_s << K::Speed << E::None << false << S::Weak;
    QTest::newRow("nothing known") << u"Zzyzx"_s << K::Unknown << E::None << false << S::None;
    // Rotating must stay unknown, so no match may come from a fragment of a longer word.
    QTest::newRow("word inside another")
        << u"Rotating"_s << K::Unknown << E::None << false << S::None;
}

void TestChartReader::namesGuessed()
{
    QFETCH(QString, name);
    QFETCH(ChannelKind, kind);
    QFETCH(Emitter, colour);
    QFETCH(bool, fine);
    QFETCH(Chart::Sureness, sureness);

    // The guess works on the name alone and returns the kind, emitter colour, fine flag and
    // sureness together.
    const Chart::Guess guess = Chart::guessChannel(name);
    QCOMPARE(guess.kind, kind);
    QCOMPARE(guess.colour, colour);
    QCOMPARE(guess.fine, fine);
    QCOMPARE(guess.sureness, sureness);
}

void TestChartReader::rangesFeedCapabilities_data()
{
    QTest::addColumn<QString>("file");
    // Rows are 0-based. openRange bounds the default the shutter should get, and -1 as a colour or
    // gobo row skips that wheel's check.
    QTest::addColumn<int>("shutterRow");
    QTest::addColumn<QList<int>>("openRange");
    QTest::addColumn<StrobeRecord>("strobe");
    QTest::addColumn<int>("colourRow");
    QTest::addColumn<QList<int>>("colourSteps");
    QTest::addColumn<int>("goboRow");
    QTest::addColumn<QList<int>>("goboSteps");

    // White is the open slot and comes first; the split slot and the rotation are no steps, and
    // light blue is one colour.
    QTest::newRow("under the channel")
        << u"ranges.txt"_s << 3 << QList<int> { 250, 255 } << StrobeRecord { 10, 249, 0 } << 2
        << QList<int> { 4, 14, 24, 34, 132 } << 4 << QList<int> { 4, 14, 24 };
    // tabs.tsv lists its ranges in columns and has no wheel, so only the shutter is checked: open
    // 8 to 15, strobe 16 to 255.
    QTest::newRow("beside, in columns")
        << u"tabs.tsv"_s << 3 << QList<int> { 8, 15 } << StrobeRecord { 16, 255, 0 } << -1
        << QList<int> {} << -1 << QList<int> {};
    QTest::newRow("Chinese") << u"chinese.txt"_s << 6 << QList<int> { 250, 255 }
                             << StrobeRecord { 10, 249, 0 } << 4 << QList<int> { 4, 14, 24 } << 5
                             << QList<int> { 4, 14 };
}

void TestChartReader::rangesFeedCapabilities()
{
    QFETCH(QString, file);
    QFETCH(int, shutterRow);
    QFETCH(QList<int>, openRange);
    QFETCH(StrobeRecord, strobe);
    QFETCH(int, colourRow);
    QFETCH(QList<int>, colourSteps);
    QFETCH(int, goboRow);
    QFETCH(QList<int>, goboSteps);

    Result<Fixture> imported = importMode(readSample(qPrintable(file)), 0);
    QVERIFY2(imported.value, qPrintable(imported.message()));
    const Fixture &fixture = *imported.value;
    QCOMPARE(fixture.attributeOf(shutterRow), Attr::ShutterStrobe);
    // strobeRecordOf maps the shutter row to its record; only the minimum and maximum are
    // compared, not the third field.
    const StrobeRecord &record = fixture.strobeRanges[fixture.strobeRecordOf(shutterRow)];
    QCOMPARE(record.minimum, strobe.minimum);
    QCOMPARE(record.maximum, strobe.maximum);
    // The shutter starts open.
    const int start = fixture.rows[shutterRow].defaultValue.toInt();
    QVERIFY2(start >= openRange[0] && start <= openRange[1], qPrintable(QString::number(start)));
    if (colourRow >= 0)
        QCOMPARE(stepsOf(fixture, Grid::ColourWheel, colourRow), colourSteps);
    if (goboRow >= 0)
        QCOMPARE(stepsOf(fixture, Grid::Gobo, goboRow), goboSteps);
}

void TestChartReader::linesNotReadAreReported()
{
    // A line before the chart concerns every mode; one inside a mode only that mode.
    const Definition modes = readSample("modes.txt");
    QCOMPARE(modes.modes.size(), 2);
    Report first;
    QVERIFY(importMode(modes, 0, &first).value);
    const QString terminator
        = Msg::chartLineUnread(5, u"Please connect a DMX terminator at the last fixture."_s);
    QVERIFY2(first.lines().contains(terminator), qPrintable(first.lines().join(u'\n')));
    Report second;
    QVERIFY(importMode(modes, 1, &second).value);
    QVERIFY(!second.lines().contains(terminator));
    QVERIFY2(second.lines().contains(Msg::chartChannelMissing(6)),
        qPrintable(second.lines().join(u'\n')));

    Report plain;
    QVERIFY(importMode(readSample("plain.txt"), 0, &plain).value);
    QCOMPARE(plain.lines().first(), Msg::chartLineUnread(1, u"Spot 60 DMX chart"_s));

    // A header line is read as one, not reported.
    Report header;
    QVERIFY(importMode(readSample("bar.csv"), 0, &header).value);
    for (const QString &line : header.lines())
        QVERIFY2(!line.contains(u"Function"_s), qPrintable(line));

    // A channel nothing fits is named in the report, and labelled, by its words in the chart.
    Report unknown;
    // A channel with no counterpart is reported with its number and its words as written, and its
    // label starts from those words.
    const Result<Fixture> spin = importMode(readText(u"1 Beam spin\n"_s), 0, &unknown);
    QVERIFY(spin.value);
    QCOMPARE(unknown.lines(), QStringList { Msg::importNoCounterpart(1, u"Beam spin"_s) });
    QVERIFY2(spin.value->rows[0].label.startsWith(u'B'), qPrintable(spin.value->rows[0].label));

    // Many lines of prose are counted, not listed one by one.
    QString prose = u"1 Dimmer\n"_s;
    for (int i = 0; i < 100; ++i)
        prose += u"Some words of the manual\n"_s;
    Report counted;
    QVERIFY(importMode(readText(prose), 0, &counted).value);
    // Of the 100 unread prose lines, 60 are reported as a count in one line.
    QVERIFY2(counted.lines().contains(Msg::chartMoreLinesUnread(60)),
        qPrintable(counted.lines().join(u'\n')));
}

void TestChartReader::refusedWithoutChannels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Prose, bare range lines and a channel number beyond 512 each yield no channel, and an empty
    // file fails the same way.
    QTest::newRow("prose") << QByteArray("This manual tells how to hang the fixture.\n");
    QTest::newRow("only ranges") << QByteArray("0-9 Open\n10-255 Strobe\n");
    QTest::newRow("numbers beyond a universe") << QByteArray("600 Pan\n");
    QTest::newRow("empty") << QByteArray();
}

void TestChartReader::refusedWithoutChannels()
{
    QFETCH(QByteArray, bytes);
    const Result<Definition> read = readChartText(bytes, u"notes.txt"_s);
    QVERIFY(!read.value);
    // The message must name the file as well as give the no-channel reason.
    QVERIFY2(read.message().contains(u"notes.txt"_s), qPrintable(read.message()));
    QVERIFY2(read.message().contains(Msg::chartNoChannel()), qPrintable(read.message()));
}

void TestChartReader::refusedBeyondItsLimits_data()
{
    QTest::addColumn<QByteArray>("atLimit");
    QTest::addColumn<QByteArray>("beyond");
    QTest::addColumn<QString>("why");
    // A chart numbered from 1 again is a chart of its own; skipped numbers are channels too.
    const QByteArray chart = "1 Red\n";
    // A one-line chart repeated k times makes k charts, since each copy restarts at 1; MaxCharts
    // copies pass and one more is refused.
    QTest::newRow("charts") << chart.repeated(Chart::MaxCharts)
                            << chart.repeated(Chart::MaxCharts + 1)
                            << Msg::chartTooManyCharts(Chart::MaxCharts);
    const QByteArray sparse = "1 Red\n512 Blue\n";
    // Each copy of the sparse chart spans channels 1 to 512, skipped numbers included, so k copies
    // count 512k channels. MaxChartChannels / 512 copies fit, and one more exceeds the limit.
    QTest::newRow("channels skipped") << sparse.repeated(Chart::MaxChartChannels / 512)
                                      << sparse.repeated(Chart::MaxChartChannels / 512 + 1)
                                      << Msg::chartTooManyChannels(Chart::MaxChartChannels);
}

void TestChartReader::refusedBeyondItsLimits()
{
    QFETCH(QByteArray, atLimit);
    QFETCH(QByteArray, beyond);
    QFETCH(QString, why);
    const Result<Definition> within = readChartText(atLimit, u"huge.txt"_s);
    QVERIFY2(within.value, qPrintable(within.message()));
    const Result<Definition> read = readChartText(beyond, u"huge.txt"_s);
    QVERIFY(!read.value);
    // The limit message arrives wrapped in the general invalid-definition message for the file.
    QCOMPARE(read.message(), Msg::definitionInvalid(u"huge.txt"_s, why));
}

void TestChartReader::textEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF"
                                                       "1 \xE6\xB0\xB4\xE5\xB9\xB3\n");
    // The length 12 is given because the UTF-16 bytes contain zero bytes, at which a plain C
    // string would end.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                          "1\0 \0\x34\x6C\x73\x5E\n\0",
        12);
    // Bytes that are not UTF-8 as a whole ("总调光" below), though the first line alone is.
    QTest::newRow("GBK") << QByteArray("1 \xCB\xAE\xC6\xBD\n2 \xD7\xDC\xB5\xF7\xB9\xE2\n");
}

void TestChartReader::textEncodings()
{
    QFETCH(QByteArray, bytes);
    // All three encodings must decode to the same first channel name, guessed as Pan.
    const Result<Definition> read = readChartText(bytes, u"pan.txt"_s);
    QVERIFY2(read.value, qPrintable(read.message()));
    QVERIFY(!read.value->channels.isEmpty());
    QCOMPARE(read.value->channels.first().name, u"水平"_s);
    QCOMPARE(read.value->channels.first().kind, ChannelKind::Pan);
}

// Runs with a core application object but no GUI.
QTEST_GUILESS_MAIN(TestChartReader)
#include "test_chartreader.moc"
