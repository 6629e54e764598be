/*
 * Tests the OFL fixture reader with Qt Test. Each test builds fixture JSON, either from a sample
 * under the test data folder or from a small snippet assembled by fixtureJson, reads it with
 * readOflFixture and checks the resulting Definition's channels, modes and slots. Slots are
 * resolved through slotChannel, which follows a slot's channel index into the definition's channel
 * list and gives null for slots that lead nowhere. Some tests pass the Definition on to importMode
 * with a Report and check the imported Fixture's attributes and the report's lines. Others cover
 * the reader's refusals and size limits, the maker name taken from a file's folder, and the
 * looksLikeOflFixture sniffer.
 */
#include "formats/ofl/oflreader.h"

#include "formats/mapping.h"
#include "formats/ofl/oflmessages.h"

#include "fileproperties.h"
#include "files.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using namespace qx7;
using namespace qx7::Import;
using namespace Qt::StringLiterals;

namespace {

// The file name passed with every snippet. refusals() requires each error message to contain it,
// so messages must name the file exactly as it was handed to readOflFixture.
const QString SnippetFile = u"snippet.json"_s;

// Joins a sample's relative path, such as a maker folder and a file name, onto the fixtures folder
// of the test data.
QString sample(const char *name)
{
    return test::dataPath("ofl/fixtures/") + QLatin1StringView(name);
}

// Reads a sample for tests that only need its content. A failed read prints the reader's message
// as a warning and returns an empty Definition, so the comparisons that follow fail instead of the
// test crashing.
Definition readSample(const char *name)
{
    const QString path = sample(name);
    // The path goes in beside the bytes so that the reader's messages can name the file.
    const Result<Definition> read = readOflFixture(test::readFile(path), path);
    if (!read.value)
        qWarning("%s", qPrintable(read.message()));
    // value_or gives a default-constructed Definition when the read was refused.
    return read.value.value_or(Definition {});
}

// A fixture of the given channels (the members of "availableChannels") and modes (the
// members of one "modes" array); more top-level members may follow.
QByteArray fixtureJson(const QString &channels, const QString &modes, const QString &more = {})
{
    // The %3 placeholder sits before availableChannels, and a non-empty `more` gets its trailing
    // comma below, so extra top-level members keep the object valid JSON. An empty `more` leaves
    // only whitespace there. For example, `more` = "matrix": {...} becomes "matrix": {...}, placed
    // ahead of availableChannels.
    return uR"({"$schema": "https://raw.githubusercontent.com/OpenLightingProject/)"
           uR"(open-fixture-library/master/schemas/fixture.json",
 "name": "Snippet", "categories": ["Other"], %3
 "availableChannels": {%1},
 "modes": [%2]})"_s.arg(channels, modes, more.isEmpty() ? QString() : more + u',')
               .toUtf8();
}

// One channel "C" of the given capability object, in one mode.
Channel oneChannel(const QString &channel)
{
    // Puts the channel under the key C, alone in a mode named 1ch.
    const Result<Definition> read = readOflFixture(
        fixtureJson(u"\"C\": "_s + channel, uR"({"name": "1ch", "channels": ["C"]})"_s),
        SnippetFile);
    // A refused read or an empty channel list gives a default Channel. Its empty capability list
    // then fails the size check in capabilities().
    if (!read.value || read.value->channels.isEmpty())
        return {};
    // C is the only described channel, so it is the first.
    return read.value->channels.first();
}

// Resolves a mode slot to its channel. It returns null when the mode or slot index is past the
// end, or when the slot's channel index is negative. A negative index is what an unresolved slot
// holds, as unusedAndUndescribedSlots checks with -1.
const Channel *slotChannel(const Definition &definition, int mode, int slot)
{
    if (mode >= definition.modes.size() || slot >= definition.modes[mode].channels.size())
        return nullptr;
    // The slot stores an index into definition.channels, not the channel itself.
    const int at = definition.modes[mode].channels[slot].channel;
    return at < 0 ? nullptr : &definition.channels[at];
}

// `count` modes, each a block of 4 096 pixels (1 000 of them once took 4 s and 333 MB for
// 150 KB).
QByteArray matrixModesJson(int count)
{
    // Every mode inserts matrixChannels for each pixel with one template, so on the 4096 x 1 x 1
    // matrix each mode has 4096 slots. 16 modes make 16 × 4096 = 65 536 slots and 17 make 69 632,
    // which are the two sides of the slot limit.
    QStringList modes;
    for (int m = 0; m < count; ++m)
        modes << uR"({"name": "m%1", "channels": [{"insert": "matrixChannels",
            "repeatFor": "eachPixelXYZ", "channelOrder": "perPixel",
            "templateChannels": ["D $pixelKey"]}]})"_s.arg(m);
    // Channel X only keeps availableChannels from being empty. The modes use just the template D
    // $pixelKey, which is defined in `more` together with the matrix.
    return fixtureJson(u"\"X\": {\"capability\": {\"type\": \"Generic\"}}"_s, modes.join(u','),
        uR"("matrix": {"pixelCount": [4096, 1, 1]},
        "templateChannels": {"D $pixelKey": {"capability": {"type": "Intensity"}}})"_s);
}

// `count` modes of one channel.
QByteArray plainModesJson(int count)
{
    // Builds modes m0, m1, … each holding the single channel X. readsUpToTheLimits reads 1024 of
    // them and refusals() refuses 1025.
    QStringList modes;
    for (int m = 0; m < count; ++m)
        modes << uR"({"name": "m%1", "channels": ["X"]})"_s.arg(m);
    return fixtureJson(u"\"X\": {\"capability\": {\"type\": \"Generic\"}}"_s, modes.join(u','));
}

// Lists each slot's reference, the key the mode gave for it, in slot order. matrixOrder compares
// these against the expected expanded names.
QStringList references(const Mode &mode)
{
    QStringList keys;
    for (const ModeSlot &slot : mode.channels)
        keys << slot.reference;
    return keys;
}

} // namespace

// Each private slot is a Qt Test function. A slot with a _data partner runs once for every row its
// partner adds and fetches that row's columns with QFETCH.
class TestOflReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void samples_data();
    void samples();
    void sampleChannels_data();
    void sampleChannels();
    void wheelsAndStrobes();
    void makerFromFolder();
    void capabilities_data();
    void capabilities();
    void channelKinds_data();
    void channelKinds();
    void fineResolution_data();
    void fineResolution();
    void matrixOrder_data();
    void matrixOrder();
    void switchingTakesDefault();
    void templateNamingItsPixelTwice();
    void switchingMeaningsReported_data();
    void switchingMeaningsReported();
    void unusedAndUndescribedSlots_data();
    void unusedAndUndescribedSlots();
    void readsUpToTheLimits();
    void refusals_data();
    void refusals();
    void sniff_data();
    void sniff();
    void importsSoundly_data();
    void importsSoundly();
    void switchingChainDepth_data();
    void switchingChainDepth();
};

void TestOflReader::samples_data()
{
    // Columns: the sample's path under the fixtures folder, the expected maker and model, and each
    // mode as its name and slot count joined by a colon.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("modes"); // "name:channels"

    QTest::newRow("moving head") << u"stairville/mh-x30-led-spot.json"_s << u"Stairville"_s
                                 << u"MH-x30 LED Spot"_s
                                 << QStringList { u"9-channel:9"_s, u"12-channel:12"_s };
    QTest::newRow("matrix") << u"stairville/xbrick-full-colour.json"_s << u"Stairville"_s
                            << u"xBrick Full-Colour"_s
                            << QStringList { u"5-channel:5"_s, u"13-channel:13"_s };
    // The list is compared in order, so 6 Channel must come out before 3 Channel here.
    QTest::newRow("switching") << u"rockville/rockpar50.json"_s << u"Rockville"_s << u"RockPAR50"_s
                               << QStringList { u"6 Channel:6"_s, u"3 Channel:3"_s };
    QTest::newRow("hazer") << u"smoke-factory/tour-hazer-ii.json"_s << u"Smoke Factory"_s
                           << u"Tour Hazer II"_s << QStringList { u"2ch:2"_s };
    QTest::newRow("only large modes")
        << u"eurolite/led-dmx-pixel-tube-16-rgb-ip20.json"_s << u"Eurolite"_s
        << u"LED DMX Pixel Tube 16 RGB IP20"_s << QStringList { u"48-channel:48"_s };
}

// Every sample reads whole: every mode, every slot resolved to a channel the file describes.
void TestOflReader::samples()
{
    QFETCH(QString, file);
    QFETCH(QString, maker);
    QFETCH(QString, model);
    QFETCH(QStringList, modes);

    // The temporary QByteArray lives to the end of this full expression. That is long enough,
    // because sample() copies the name into a QString.
    const Definition definition = readSample(file.toUtf8().constData());
    QCOMPARE(definition.manufacturer, maker);
    QCOMPARE(definition.model, model);
    QStringList read;
    for (const Mode &mode : definition.modes) {
        // Builds entries like 9-channel:9 to match the data column.
        read << u"%1:%2"_s.arg(mode.name).arg(mode.channels.size());
        for (const ModeSlot &slot : mode.channels) {
            // The range check runs first so the lookup on the next line cannot index past the end;
            // on failure the slot's reference is printed.
            QVERIFY2(slot.channel >= 0 && slot.channel < definition.channels.size(),
                qPrintable(slot.reference));
            // Each resolved slot's channel carries the key the mode named. This holds for fine
            // aliases and expanded template channels alike, which therefore each get a channel
            // entry of their own.
            QCOMPARE(definition.channels[slot.channel].key, slot.reference);
        }
    }
    QCOMPARE(read, modes);
}

void TestOflReader::sampleChannels_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<ChannelKind>("kind");
    QTest::addColumn<Emitter>("colour");
    // fineByte and coarse describe a fine alias: 1 and the coarse channel's key for the byte below
    // it, or 0 and an empty key for any channel that is not a fine alias.
    QTest::addColumn<int>("fineByte");
    QTest::addColumn<QString>("coarse");

    const QString spot = u"stairville/mh-x30-led-spot.json"_s;
    // Modes and slots are zero-based. Mode 1 of the moving head is its 12-channel mode, so slot 11
    // is its last slot.
    QTest::newRow("pan") << spot << 1 << 0 << u"Pan"_s << ChannelKind::Pan << Emitter::None << 0
                         << QString();
    QTest::newRow("pan fine alias")
        << spot << 1 << 1 << u"Pan fine"_s << ChannelKind::Pan << Emitter::None << 1 << u"Pan"_s;
    QTest::newRow("strobe") << spot << 1 << 6 << u"Strobe"_s << ChannelKind::Shutter
                            << Emitter::None << 0 << QString();
    QTest::newRow("colour wheel") << spot << 1 << 7 << u"Color Wheel"_s << ChannelKind::ColourWheel
                                  << Emitter::None << 0 << QString();
    QTest::newRow("gobo wheel") << spot << 1 << 8 << u"Gobo Wheel"_s << ChannelKind::GoboWheel
                                << Emitter::None << 0 << QString();
    QTest::newRow("gobo rotation") << spot << 1 << 9 << u"Gobo Rotation"_s
                                   << ChannelKind::GoboRotation << Emitter::None << 0 << QString();
    QTest::newRow("reset") << spot << 1 << 11 << u"Maintenance"_s << ChannelKind::Maintenance
                           << Emitter::None << 0 << QString();

    const QString brick = u"stairville/xbrick-full-colour.json"_s;
    // Slot 0 of the 5-channel mode comes from a template channel and is expected under the
    // expanded name Red All.
    QTest::newRow("group template")
        << brick << 0 << 0 << u"Red All"_s << ChannelKind::ColourIntensity << Emitter::Red << 0
        << QString();
    QTest::newRow("group in list")
        << brick << 1 << 11 << u"Blue 4"_s << ChannelKind::ColourIntensity << Emitter::Blue << 0
        << QString();
    // Slot 12 is the last of the 13-channel mode and the first slot after its inserted block,
    // which ends with Blue 4 at slot 11.
    QTest::newRow("after insert") << brick << 1 << 12 << u"Master Dimmer"_s
                                  << ChannelKind::Intensity << Emitter::None << 0 << QString();

    const QString par = u"rockville/rockpar50.json"_s;
    // The switching slot takes the meaning chosen by its trigger's default; switchingTakesDefault
    // checks the rule on a snippet.
    QTest::newRow("switching channel") << par << 0 << 5 << u"Speed"_s << ChannelKind::EffectSpeed
                                       << Emitter::None << 0 << QString();

    const QString hazer = u"smoke-factory/tour-hazer-ii.json"_s;
    QTest::newRow("haze pump") << hazer << 0 << 0 << u"Pump"_s << ChannelKind::FogOutput
                               << Emitter::None << 0 << QString();
    // The fan keeps its name from the file but gets the kind Unknown.
    QTest::newRow("fan by its name")
        << hazer << 0 << 1 << u"Fan"_s << ChannelKind::Unknown << Emitter::None << 0 << QString();

    // Slot 47 is the last of 48, that is 16 pixels of three colours each.
    QTest::newRow("last pixel") << u"eurolite/led-dmx-pixel-tube-16-rgb-ip20.json"_s << 0 << 47
                                << u"Blue 16"_s << ChannelKind::ColourIntensity << Emitter::Blue
                                << 0 << QString();
}

void TestOflReader::sampleChannels()
{
    QFETCH(QString, file);
    QFETCH(int, mode);
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(ChannelKind, kind);
    QFETCH(Emitter, colour);
    QFETCH(int, fineByte);
    QFETCH(QString, coarse);

    const Definition definition = readSample(file.toUtf8().constData());
    // A null result fails the QVERIFY below before any member is read.
    const Channel *channel = slotChannel(definition, mode, slot);
    QVERIFY(channel);
    QCOMPARE(channel->name, name);
    QCOMPARE(channel->kind, kind);
    QCOMPARE(channel->colour, colour);
    QCOMPARE(channel->fine.byte, fineByte);
    QCOMPARE(channel->fine.coarse, coarse);
}

// The moving head's wheels in DMX order, with slot names, colours, the open slot and splits;
// its strobe as two adjacent strobe ranges with their speeds.
void TestOflReader::wheelsAndStrobes()
{
    const Definition definition = readSample("stairville/mh-x30-led-spot.json");
    const Channel *colours = slotChannel(definition, 1, 7);
    const Channel *gobos = slotChannel(definition, 1, 8);
    const Channel *strobe = slotChannel(definition, 1, 6);
    QVERIFY(colours && gobos && strobe);

    // Capability 0 of the colour wheel is its first slot, holding one colour.
    const Capability &white = colours->capabilities.at(0);
    QCOMPARE(white.kind, CapabilityKind::WheelSlot);
    QCOMPARE(white.name, u"White"_s);
    QCOMPARE(white.colours, QList<Rgb> { 0xffffff });
    // Slot 8.5 lies between the last slot and the first: yellow and white.
    const Capability &split = colours->capabilities.at(15);
    // min and max are compared as one list so that a failure shows both.
    QCOMPARE((QList<int> { split.min, split.max }), (QList<int> { 180, 191 }));
    QVERIFY(split.isSplit());
    QCOMPARE(split.colours, (QList<Rgb> { 0xffff00, 0xffffff }));
    // Capability 16 comes after the slots and splits and is the wheel's rotation range.
    QCOMPARE(colours->capabilities.at(16).kind, CapabilityKind::WheelRotation);

    // open marks a gobo wheel range that shows no gobo. Shaking ranges are not open even though
    // they belong to the same wheel.
    QVERIFY(gobos->capabilities.at(0).open);
    QCOMPARE(gobos->capabilities.at(1).name, u"Gobo 1"_s);
    QVERIFY(!gobos->capabilities.at(1).open);
    QCOMPARE(gobos->capabilities.at(8).kind, CapabilityKind::WheelShake);
    QVERIFY(!gobos->capabilities.at(8).open);
    QVERIFY(gobos->capabilities.at(15).open); // slot 1 again, after the shaking gobos

    // Three ranges: one that does nothing, then two strobe ranges. Only the first of the two is
    // random, and the second starts at 129.
    QCOMPARE(strobe->capabilities.size(), 3);
    QCOMPARE(strobe->capabilities.at(0).kind, CapabilityKind::Nothing);
    for (int i : { 1, 2 }) {
        const Capability &run = strobe->capabilities.at(i);
        QCOMPARE(run.kind, CapabilityKind::Strobe);
        QVERIFY(run.marked);
        QCOMPARE(run.speed, Speed::SlowToFast);
        QCOMPARE(run.frequencyAtMax, 20.0);
    }
    QVERIFY(strobe->capabilities.at(1).random);
    QVERIFY(!strobe->capabilities.at(2).random);
    QCOMPARE(strobe->capabilities.at(2).min, 129);
}

// The maker is the library's name for the fixture's folder, or the folder's key in words when
// the library's list of makers is not beside it; a bare file name gives none.
void TestOflReader::makerFromFolder()
{
    // Inside the sample tree the library's manufacturers.json lies beside the maker folders, so
    // the name comes from that list.
    QCOMPARE(oflMakerName(sample("smoke-factory/tour-hazer-ii.json")), u"Smoke Factory"_s);
    // A copy in a temporary tree has no list beside it, so the name has to be made from the folder
    // key itself.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(u"fixtures/smoke-factory"_s));
    const QString copy = dir.filePath(u"fixtures/smoke-factory/tour-hazer-ii.json"_s);
    QVERIFY(test::writeFile(copy, test::readFile(sample("smoke-factory/tour-hazer-ii.json"))));
    QCOMPARE(oflMakerName(copy), u"Smoke Factory"_s);
    // A path with no folder has no key to go by and gives an empty string.
    QCOMPARE(oflMakerName(u"tour-hazer-ii.json"_s), QString());
}

void TestOflReader::capabilities_data()
{
    QTest::addColumn<QString>("capability");
    QTest::addColumn<CapabilityKind>("kind");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<Speed>("speed");
    QTest::addColumn<double>("hertzAtMax");
    // colours counts only the colour codes that were read. In the laser row "UV" is not one, so
    // three entries give 2, and the colorsStart and colorsEnd lists of a fade give 0.
    QTest::addColumn<int>("colours");

    QTest::newRow("open") << uR"("type": "ShutterStrobe", "shutterEffect": "Open")"_s
                          << CapabilityKind::ShutterOpen << true << Speed::Unspecified << 0.0 << 0;
    QTest::newRow("closed") << uR"("type": "ShutterStrobe", "shutterEffect": "Closed")"_s
                            << CapabilityKind::ShutterClosed << true << Speed::Unspecified << 0.0
                            << 0;
    // The Hz figure at the maximum comes from speedEnd, here 25.
    QTest::newRow("strobe in Hz") << uR"("type": "ShutterStrobe", "shutterEffect": "Strobe", )"
                                     uR"("speedStart": "1Hz", "speedEnd": "25Hz")"_s
                                  << CapabilityKind::Strobe << true << Speed::SlowToFast << 25.0
                                  << 0;
    QTest::newRow("strobe fast to slow")
        << uR"("type": "ShutterStrobe", "shutterEffect": "Strobe", )"
           uR"("speedStart": "fast", "speedEnd": "slow")"_s
        << CapabilityKind::Strobe << true << Speed::FastToSlow << 0.0 << 0;
    QTest::newRow("one speed in bpm")
        << uR"("type": "StrobeSpeed", "speed": "120bpm")"_s << CapabilityKind::Speed << true
        << Speed::Constant << 2.0 << 0;
    QTest::newRow("lightning") << uR"("type": "ShutterStrobe", "shutterEffect": "Lightning")"_s
                               << CapabilityKind::Pulse << true << Speed::Unspecified << 0.0 << 0;
    // Its text begins with "Open", but nothing marks it open.
    QTest::newRow("generic open text")
        << uR"("type": "Generic", "comment": "Open")"_s << CapabilityKind::Unknown << false
        << Speed::Unspecified << 0.0 << 0;
    QTest::newRow("haze") << uR"("type": "Fog", "fogType": "Haze", "fogOutput": "strong")"_s
                          << CapabilityKind::FogOutput << true << Speed::Unspecified << 0.0 << 0;
    QTest::newRow("laser colours")
        << uR"("type": "ColorPreset", "colors": ["#ff0000", "#00ff00", "UV"])"_s
        << CapabilityKind::ColourPreset << true << Speed::Unspecified << 0.0 << 2;
    QTest::newRow("colour fade")
        << uR"("type": "ColorPreset", "colorsStart": ["#ff0000"], "colorsEnd": ["#00ff00"])"_s
        << CapabilityKind::ColourPreset << true << Speed::Unspecified << 0.0 << 0;
    // Going from fast clockwise to fast counter-clockwise passes through a stop, so there is no
    // single direction of speed and it stays Unspecified.
    QTest::newRow("rotation through stop")
        << uR"("type": "Rotation", "speedStart": "fast CW", "speedEnd": "fast CCW")"_s
        << CapabilityKind::Rotation << true << Speed::Unspecified << 0.0 << 0;
    // An explicit NoFunction still counts as marked, unlike the Generic row above.
    QTest::newRow("nothing") << uR"("type": "NoFunction")"_s << CapabilityKind::Nothing << true
                             << Speed::Unspecified << 0.0 << 0;
}

void TestOflReader::capabilities()
{
    QFETCH(QString, capability);
    QFETCH(CapabilityKind, kind);
    QFETCH(bool, marked);
    QFETCH(Speed, speed);
    QFETCH(double, hertzAtMax);
    QFETCH(int, colours);

    // The capability is the channel's only one and has no dmxRange, so it must come out covering 0
    // to 255.
    const Channel channel = oneChannel(u"{\"capability\": {"_s + capability + u"}}"_s);
    QCOMPARE(channel.capabilities.size(), 1);
    const Capability &read = channel.capabilities.first();
    QCOMPARE((QList<int> { read.min, read.max }), (QList<int> { 0, 255 }));
    QCOMPARE(read.kind, kind);
    QCOMPARE(read.marked, marked);
    QCOMPARE(read.speed, speed);
    QCOMPARE(read.frequencyAtMax, hertzAtMax);
    QCOMPARE(read.colours.size(), colours);
    // Every capability gets some text, even one without a comment.
    QVERIFY(!read.text.isEmpty());
}

void TestOflReader::channelKinds_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<ChannelKind>("kind");
    QTest::addColumn<Emitter>("colour");

    // The kind that covers most of the DMX range decides.
    QTest::newRow("dimmer with a strobe end")
        << uR"({"capabilities": [{"dmxRange": [0, 200], "type": "Intensity"},
              {"dmxRange": [201, 255], "type": "ShutterStrobe", "shutterEffect": "Strobe"}]})"_s
        << ChannelKind::Intensity << Emitter::None;
    // The open range covers 10 values against 246 for intensity, so Intensity wins.
    QTest::newRow("strobe with an open start") << uR"({"capabilities": [
              {"dmxRange": [0, 9], "type": "ShutterStrobe", "shutterEffect": "Open"},
              {"dmxRange": [10, 255], "type": "Intensity"}]})"_s
                                               << ChannelKind::Intensity << Emitter::None;
    // NoFunction covers 200 values against 56, yet the kind is Maintenance, so ranges that do
    // nothing do not outvote a function.
    QTest::newRow("reset among nothing")
        << uR"({"capabilities": [{"dmxRange": [0, 199], "type": "NoFunction"},
              {"dmxRange": [200, 255], "type": "Maintenance", "comment": "Reset"}]})"_s
        << ChannelKind::Maintenance << Emitter::None;
    // A capability that gives the channel its purpose outvotes wider effects and settings.
    QTest::newRow("prism among wider macros")
        << uR"({"capabilities": [{"dmxRange": [0, 19], "type": "NoFunction"},
              {"dmxRange": [20, 127], "type": "Prism"},
              {"dmxRange": [128, 255], "type": "Effect", "effectName": "Prism/Gobo Macro"}]})"_s
        << ChannelKind::Prism << Emitter::None;
    // The two presets cover 20 values against 236 for the chase, yet the channel is a colour
    // macro.
    QTest::newRow("preset colours among a wider chase")
        << uR"({"capabilities": [{"dmxRange": [0, 9], "type": "ColorPreset", "colors": ["#ff0000"]},
              {"dmxRange": [10, 19], "type": "ColorPreset", "colors": ["#00ff00"]},
              {"dmxRange": [20, 255], "type": "Effect", "effectName": "Colour chase"}]})"_s
        << ChannelKind::ColourMacro << Emitter::None;
    // Only a channel whose ranges all do nothing gets the kind Nothing.
    QTest::newRow("nothing at all")
        << uR"({"capability": {"type": "NoFunction"}})"_s << ChannelKind::Nothing << Emitter::None;
    QTest::newRow("generic") << uR"({"capability": {"type": "Generic"}})"_s << ChannelKind::Unknown
                             << Emitter::None;
    QTest::newRow("warm white")
        << uR"({"capability": {"type": "ColorIntensity", "color": "Warm White"}})"_s
        << ChannelKind::ColourIntensity << Emitter::WarmWhite;
    // Fog and haze outputs together still make a fog output channel.
    QTest::newRow("fog of a type")
        << uR"({"capabilities": [{"dmxRange": [0, 127], "type": "Fog", "fogType": "Fog"},
              {"dmxRange": [128, 255], "type": "Fog", "fogType": "Haze"}]})"_s
        << ChannelKind::FogOutput << Emitter::None;
    // FogType ranges choose between fog and haze and make a fog type channel instead.
    QTest::newRow("choosing the fog type")
        << uR"({"capabilities": [{"dmxRange": [0, 127], "type": "FogType", "fogType": "Fog"},
              {"dmxRange": [128, 255], "type": "FogType", "fogType": "Haze"}]})"_s
        << ChannelKind::FogType << Emitter::None;
    QTest::newRow("effect speed")
        << uR"({"capability": {"type": "EffectSpeed", "speedStart": "slow", "speedEnd": "fast"}})"_s
        << ChannelKind::EffectSpeed << Emitter::None;
}

void TestOflReader::channelKinds()
{
    QFETCH(QString, channel);
    QFETCH(ChannelKind, kind);
    QFETCH(Emitter, colour);

    const Channel read = oneChannel(channel);
    QCOMPARE(read.kind, kind);
    QCOMPARE(read.colour, colour);
}

void TestOflReader::fineResolution_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QList<int>>("ranges"); // min, max of each capability
    QTest::addColumn<int>("coarseDefault");
    QTest::addColumn<int>("fineDefault");

    // In 16-bit values, 33791 >> 8 = 131 and 33792 = 132 × 256, so the two ranges become 0–131 and
    // 132–255. The default 33793 = 132 × 256 + 1 gives a coarse byte of 132 and a fine byte of 1.
    const QString ranges16 = uR"("capabilities": [
        {"dmxRange": [0, 33791], "type": "Iris",
         "openPercentStart": "100%", "openPercentEnd": "4%"},
        {"dmxRange": [33792, 65535], "type": "Iris", "openPercent": "4%"}])"_s;
    QTest::newRow("16-bit values")
        << uR"({"fineChannelAliases": ["C fine"], "defaultValue": 33793, %1})"_s.arg(ranges16)
        << QList<int> { 0, 131, 132, 255 } << 132 << 1;
    // dmxValueResolution 8bit means the values are already coarse bytes. The ranges stay as
    // written, and the default 132 leaves the fine byte at 0.
    QTest::newRow("8-bit values of a 16-bit channel")
        << uR"({"fineChannelAliases": ["C fine"], "dmxValueResolution": "8bit",
              "defaultValue": 132, "capabilities": [
              {"dmxRange": [0, 131], "type": "Iris", "openPercent": "100%"},
              {"dmxRange": [132, 255], "type": "Iris", "openPercent": "4%"}]})"_s
        << QList<int> { 0, 131, 132, 255 } << 132 << 0;
    // Half of 65535 is 32767.5, which rounds up to 32768 = 128 × 256: coarse 128 and fine 0. Half
    // of 255, 127.5, rounds up to the same coarse byte.
    QTest::newRow("percent default")
        << uR"({"fineChannelAliases": ["C fine"], "defaultValue": "50%",
              "capability": {"type": "Pan", "angleStart": "0deg", "angleEnd": "540deg"}})"_s
        << QList<int> { 0, 255 } << 128 << 0;
}

// Values of a channel with fine aliases are given in its finest resolution unless it says
// otherwise; the coarse channel keeps the high byte, the fine one the next.
void TestOflReader::fineResolution()
{
    QFETCH(QString, channel);
    QFETCH(QList<int>, ranges);
    QFETCH(int, coarseDefault);
    QFETCH(int, fineDefault);

    // C and its alias C fine fill the two slots of one mode.
    const Result<Definition> read = readOflFixture(
        fixtureJson(u"\"C\": "_s + channel, uR"({"name": "2ch", "channels": ["C", "C fine"]})"_s),
        SnippetFile);
    QVERIFY2(read.value, qPrintable(read.message()));
    const Channel *coarse = slotChannel(*read.value, 0, 0);
    const Channel *fine = slotChannel(*read.value, 0, 1);
    QVERIFY(coarse && fine);
    QList<int> read8;
    // Collects the min and max of each coarse capability in order, to compare with the ranges
    // column.
    for (const Capability &capability : coarse->capabilities)
        read8 << capability.min << capability.max;
    QCOMPARE(read8, ranges);
    QCOMPARE(coarse->defaultValue, std::optional<int>(coarseDefault));
    QCOMPARE(fine->defaultValue, std::optional<int>(fineDefault));
    // The fine channel copies the coarse channel's kind, records itself as byte 1 of C, and
    // carries no capabilities of its own.
    QCOMPARE(fine->kind, coarse->kind);
    QCOMPARE(fine->fine, (FineRole { 1, u"C"_s }));
    QVERIFY(fine->capabilities.isEmpty());
}

void TestOflReader::matrixOrder_data()
{
    QTest::addColumn<QString>("matrix");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QStringList>("keys");

    // A 2 x 2 matrix; the groups are listed out of alphabetical order.
    const QString square = uR"({"pixelCount": [2, 2, 1], "pixelGroups": {
        "Top": {"y": ["=1"]}, "Bottom": {"y": ["=2"]}}})"_s;
    // Named pixels in rows, with holes.
    const QString named = uR"({"pixelKeys": [[["10", null, "9"], ["x10", "x2", null]]]})"_s;
    // XYZ walks x fastest: (1, 1), (2, 1), (1, 2), (2, 2). perPixel keeps both templates of one
    // pixel together.
    QTest::newRow("each pixel XYZ")
        << square << uR"("repeatFor": "eachPixelXYZ", "channelOrder": "perPixel")"_s
        << QStringList { u"R (1, 1)"_s, u"D (1, 1)"_s, u"R (2, 1)"_s, u"D (2, 1)"_s, u"R (1, 2)"_s,
               u"D (1, 2)"_s, u"R (2, 2)"_s, u"D (2, 2)"_s };
    // YXZ walks y fastest. perChannel puts every R before any D.
    QTest::newRow("each pixel YXZ, per channel")
        << square << uR"("repeatFor": "eachPixelYXZ", "channelOrder": "perChannel")"_s
        << QStringList { u"R (1, 1)"_s, u"R (1, 2)"_s, u"R (2, 1)"_s, u"R (2, 2)"_s, u"D (1, 1)"_s,
               u"D (1, 2)"_s, u"D (2, 1)"_s, u"D (2, 2)"_s };
    // eachPixelGroup keeps the groups in file order, Top before Bottom, even though Bottom sorts
    // first.
    QTest::newRow("each group in file order")
        << square << uR"("repeatFor": "eachPixelGroup", "channelOrder": "perPixel")"_s
        << QStringList { u"R Top"_s, u"D Top"_s, u"R Bottom"_s, u"D Bottom"_s };
    // A listed repeatFor follows the list's own order.
    QTest::newRow("listed groups")
        << square << uR"("repeatFor": ["Bottom", "Top"], "channelOrder": "perChannel")"_s
        << QStringList { u"R Bottom"_s, u"R Top"_s, u"D Bottom"_s, u"D Top"_s };
    // Holes (null) are skipped. XYZ reads each row left to right, giving 10 and 9, then x10 and
    // x2.
    QTest::newRow("named pixels XYZ")
        << named << uR"("repeatFor": "eachPixelXYZ", "channelOrder": "perChannel")"_s
        << QStringList { u"R 10"_s, u"R 9"_s, u"R x10"_s, u"R x2"_s, u"D 10"_s, u"D 9"_s,
               u"D x10"_s, u"D x2"_s };
    // eachPixelABC sorts the keys naturally, comparing numbers by value: 9 before 10 and x2 before
    // x10.
    QTest::newRow("named pixels in natural order")
        << named << uR"("repeatFor": "eachPixelABC", "channelOrder": "perChannel")"_s
        << QStringList { u"R 9"_s, u"R 10"_s, u"R x2"_s, u"R x10"_s, u"D 9"_s, u"D 10"_s, u"D x2"_s,
               u"D x10"_s };
}

void TestOflReader::matrixOrder()
{
    QFETCH(QString, matrix);
    QFETCH(QString, insert);
    QFETCH(QStringList, keys);

    // The R template is a red colour intensity and the D template a plain intensity, so each
    // expanded channel's kind shows which template it came from.
    const QString templates = uR"("matrix": %1,
      "templateChannels": {
        "R $pixelKey": {"capability": {"type": "ColorIntensity", "color": "Red"}},
        "D $pixelKey": {"capability": {"type": "Intensity"}}})"_s.arg(matrix);
    // The mode is nothing but the insert, so its slots are exactly the expanded keys.
    const QString mode = uR"({"name": "m", "channels": [{"insert": "matrixChannels", %1,
        "templateChannels": ["R $pixelKey", "D $pixelKey"]}]})"_s.arg(insert);
    const Result<Definition> read = readOflFixture(
        fixtureJson(uR"("X": {"capability": {"type": "Generic"}})"_s, mode, templates),
        SnippetFile);
    QVERIFY2(read.value, qPrintable(read.message()));
    const Mode &expanded = read.value->modes.first();
    QCOMPARE(references(expanded), keys);
    for (const ModeSlot &slot : expanded.channels) {
        QVERIFY(slot.channel >= 0);
        const Channel &channel = read.value->channels[slot.channel];
        // Every expanded channel keeps its template's kind, told apart here by the key's first
        // letter R.
        QCOMPARE(channel.kind,
            channel.key.startsWith(u'R') ? ChannelKind::ColourIntensity : ChannelKind::Intensity);
    }
}

// A template key with "$pixelKey" twice stands for one pixel in both places; a key with two
// different pixels, or none the matrix has, leads nowhere. Such keys were once each tried
// against every pixel.
void TestOflReader::templateNamingItsPixelTwice()
{
    // The matrix has three pixels, A, B and BB, so one key can be a prefix of another.
    const QString templates = uR"("matrix": {"pixelKeys": [[["A", "B", "BB"]]]},
      "templateChannels": {
        "$pixelKey Dim $pixelKey": {"capability": {"type": "Intensity"}}})"_s;
    // Only A Dim A and BB Dim BB match. A Dim BB and BB Dim A name two different pixels, C is no
    // pixel, the trailing space in "A Dim A " makes that key differ, and A Dim B mixes A with B.
    const QString mode = uR"({"name": "m", "channels": ["A Dim A", "BB Dim BB", "A Dim BB",
        "BB Dim A", "C Dim C", "A Dim A ", "A Dim B"]})"_s;
    const Result<Definition> read = readOflFixture(
        fixtureJson(uR"("X": {"capability": {"type": "Generic"}})"_s, mode, templates),
        SnippetFile);
    QVERIFY2(read.value, qPrintable(read.message()));
    const Definition &definition = *read.value;
    // slotChannel is dereferenced without a null check here, so a missing match crashes this test
    // instead of failing it.
    QCOMPARE(slotChannel(definition, 0, 0)->key, u"A Dim A"_s);
    QCOMPARE(slotChannel(definition, 0, 0)->kind, ChannelKind::Intensity);
    QCOMPARE(slotChannel(definition, 0, 1)->key, u"BB Dim BB"_s);
    // Slots 2 to 6 reach no channel; the slot number is printed if one does.
    for (int slot = 2; slot < 7; ++slot)
        QVERIFY2(!slotChannel(definition, 0, slot), qPrintable(QString::number(slot)));
}

// A switching channel takes the meaning its trigger's default selects: here the second
// capability's, not the first's.
void TestOflReader::switchingTakesDefault()
{
    // defaultValue 200 falls in 128–255, the Sound range, which switches the slot to Sensitivity,
    // a Maintenance channel. The first range would have made it an EffectSpeed.
    const QString channels = uR"(
      "Program": {"defaultValue": 200, "capabilities": [
        {"dmxRange": [0, 127], "type": "Effect", "effectName": "Auto",
         "switchChannels": {"Speed / Sensitivity": "Program speed"}},
        {"dmxRange": [128, 255], "type": "Effect", "effectName": "Sound", "soundControlled": true,
         "switchChannels": {"Speed / Sensitivity": "Sensitivity"}}]},
      "Program speed": {"capability":
        {"type": "EffectSpeed", "speedStart": "slow", "speedEnd": "fast"}},
      "Sensitivity": {"capability": {"type": "Maintenance"}})"_s;
    const Result<Definition> read = readOflFixture(
        fixtureJson(
            channels, uR"({"name": "2ch", "channels": ["Program", "Speed / Sensitivity"]})"_s),
        SnippetFile);
    QVERIFY2(read.value, qPrintable(read.message()));
    const Channel *switched = slotChannel(*read.value, 0, 1);
    QVERIFY(switched);
    // The slot keeps the switching key as its name while taking the kind of the channel it
    // switched to.
    QCOMPARE(switched->name, u"Speed / Sensitivity"_s);
    QCOMPARE(switched->kind, ChannelKind::Maintenance);
}

void TestOflReader::switchingMeaningsReported_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("lines"); // the report's lines of what the reader left out

    // %1 sets the trigger's default and %2 the target of the middle range. A default of 150 falls
    // in 100–199.
    const QString program = uR"(
      "Program": {"defaultValue": %1, "capabilities": [
        {"dmxRange": [0, 99], "type": "Effect", "effectName": "Auto",
         "switchChannels": {"Speed": "Program speed"}},
        {"dmxRange": [100, 199], "type": "Effect", "effectName": "Sound",
         "switchChannels": {"Speed": "%2"}},
        {"dmxRange": [200, 255], "type": "Effect", "effectName": "Chase",
         "switchChannels": {"Speed": "Chase speed"}}]},
      "Program speed": {"capability": {"type": "EffectSpeed", "speed": "fast"}},
      "Sensitivity": {"capability": {"type": "SoundSensitivity", "soundSensitivity": "high"}},
      "Chase speed": {"capability": {"type": "Speed", "speed": "slow"}})"_s;
    // The second mode leaves out the switching slot, to show that no line is reported for it.
    const QString twoModes = uR"({"name": "2ch", "channels": ["Program", "Speed"]},
        {"name": "1ch", "channels": ["Program"]})"_s;
    // 150 selects the middle range's target, so the line names it as the kept meaning and lists
    // the other two as left out.
    QTest::newRow("the default's meaning, two left")
        << fixtureJson(program.arg(u"150"_s, u"Sensitivity"_s), twoModes) << u"2ch"_s
        << QStringList { u"Channel 2 \"Speed\" switches with \"Program\": the profile has it as "
                         "\"Sensitivity\" (at the default of \"Program\"); its other meanings "
                         "\"Program speed\" and \"Chase speed\" were left out."_s };
    // 1ch has no Speed slot, so its report has nothing to say about the switch.
    QTest::newRow("no word in a mode without it")
        << fixtureJson(program.arg(u"150"_s, u"Sensitivity"_s), twoModes) << u"1ch"_s
        << QStringList {};
    // Ghost is not described. The line drops the clause about what the profile has and still lists
    // the other meanings.
    QTest::newRow("the default's meaning undescribed")
        << fixtureJson(program.arg(u"150"_s, u"Ghost"_s), twoModes) << u"2ch"_s
        << QStringList { u"Channel 2 \"Speed\" switches with \"Program\": its other meanings "
                         "\"Program speed\" and \"Chase speed\" were left out."_s };

    // Each pixel's function switches with that pixel's mode channel.
    const QString templates = uR"("matrix": {"pixelKeys": [[["A", "B"]]]},
      "templateChannels": {
        "Mode $pixelKey": {"capabilities": [
          {"dmxRange": [0, 127], "type": "Effect", "effectName": "Dim",
           "switchChannels": {"Fn $pixelKey": "Dimmer $pixelKey"}},
          {"dmxRange": [128, 255], "type": "Effect", "effectName": "Strobe",
           "switchChannels": {"Fn $pixelKey": "Strobe $pixelKey"}}]},
        "Dimmer $pixelKey": {"capability": {"type": "Intensity"}},
        "Strobe $pixelKey": {"capability": {"type": "StrobeSpeed", "speed": "fast"}}})"_s;
    // No plain channels are given. The Mode channels have no defaultValue, yet the expected lines
    // show their default falls in 0–127, so each Fn slot becomes its own pixel's Dimmer.
    QTest::newRow("a pixel's switching channel")
        << fixtureJson({},
               uR"({"name": "4ch", "channels": ["Mode A", "Fn A", "Mode B", "Fn B"]})"_s, templates)
        << u"4ch"_s
        << QStringList { u"Channel 2 \"Fn A\" switches with \"Mode A\": the profile has it as "
                         "\"Dimmer A\" (at the default of \"Mode A\"); its other meaning "
                         "\"Strobe A\" was left out."_s,
               u"Channel 4 \"Fn B\" switches with \"Mode B\": the profile has it as \"Dimmer B\" "
               "(at the default of \"Mode B\"); its other meaning \"Strobe B\" was left out."_s };

    // In the sample, the default of Effects leads to Effect Speed, and Strobe Speed is reported as
    // left out.
    const QByteArray rockpar = test::readFile(sample("rockville/rockpar50.json"));
    QTest::newRow("sample: a speed that is a strobe speed in one effect")
        << rockpar << u"6 Channel"_s
        << QStringList { u"Channel 6 \"Speed\" switches with \"Effects\": the profile has it as "
                         "\"Effect Speed\" (at the default of \"Effects\"); its other meaning "
                         "\"Strobe Speed\" was left out."_s };
}

// A switching channel reaches the profile with one meaning; the report names the others once,
// in the modes that use it.
void TestOflReader::switchingMeaningsReported()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, mode);
    QFETCH(QStringList, lines);
    const Result<Definition> read = readOflFixture(json, SnippetFile);
    QVERIFY2(read.value, qPrintable(read.message()));
    Report report;
    // The mode is picked by name here. The report gathers what the import noticed along the way.
    const Result<Fixture> imported = importMode(*read.value, mode, &report);
    QVERIFY2(imported.value, qPrintable(imported.message()));
    // sourceLossLines picks out of the report the lines about what the source had but the result
    // left out.
    QCOMPARE(test::sourceLossLines(report), lines);
}

// A null in a mode is a slot that does nothing; a key the file does not describe keeps its
// place and its name but refers to no channel.
void TestOflReader::unusedAndUndescribedSlots_data()
{
    // Every row uses the same mode, Dimmer, null, Ghost; only the described channels differ.
    QTest::addColumn<QString>("channels");
    const QString dimmer = uR"("Dimmer": {"capability": {"type": "Intensity"}})"_s;
    QTest::newRow("plain") << dimmer;
    // The unused slot is no channel of the file, whatever its key.
    QTest::newRow("a channel keyed \"\"") << dimmer
            + uR"(, "": {"capability": {"type": "ShutterStrobe", "shutterEffect": "Strobe"}})"_s;
}

void TestOflReader::unusedAndUndescribedSlots()
{
    QFETCH(QString, channels);
    // Slot 1 is null and slot 2 names Ghost, which no channel describes.
    const Result<Definition> read = readOflFixture(
        fixtureJson(channels, uR"({"name": "3ch", "channels": ["Dimmer", null, "Ghost"]})"_s),
        SnippetFile);
    QVERIFY2(read.value, qPrintable(read.message()));
    const Mode &mode = read.value->modes.first();
    QCOMPARE(mode.channels.size(), 3);
    // The null slot resolves to a channel whose kind is Nothing, even when the file also has a
    // strobe channel keyed by an empty string.
    const Channel *unused = slotChannel(*read.value, 0, 1);
    QVERIFY(unused);
    QCOMPARE(unused->kind, ChannelKind::Nothing);
    // Ghost keeps its place and its reference, but its index is -1.
    QCOMPARE(mode.channels[2].channel, -1);
    QCOMPARE(mode.channels[2].reference, u"Ghost"_s);
}

// What refusals() shows over a limit is read at it.
void TestOflReader::readsUpToTheLimits()
{
    // 16 blocks of 4096 make 65 536 slots, exactly the limit that refusals() goes past with 17.
    const Result<Definition> blocks = readOflFixture(matrixModesJson(16), SnippetFile);
    QVERIFY2(blocks.value, qPrintable(blocks.message()));
    QCOMPARE(blocks.value->modes.size(), 16);
    QCOMPARE(blocks.value->modes.last().channels.size(), 4096);
    // 1024 modes, the most the reader accepts.
    const Result<Definition> modes = readOflFixture(plainModesJson(1024), SnippetFile);
    QVERIFY2(modes.value, qPrintable(modes.message()));
    QCOMPARE(modes.value->modes.size(), 1024);
}

void TestOflReader::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("words");

    // Besides the words in this column, every refusal message must contain SnippetFile.
    QTest::newRow("broken JSON") << QByteArray(R"({"name": "x", "modes": [)")
                                 << u"the JSON is broken at character"_s;
    // Valid JSON that is not an object is not taken for a fixture.
    QTest::newRow("an array") << QByteArray("[1, 2]") << u"no fixture"_s;
    // A file that redirects elsewhere is refused, and the message names its target in quotes.
    QTest::newRow("redirect") << QByteArray(
        R"({"name": "ts60", "redirectTo": "cameo/ts-60-rgbw", "reason": "FixtureRenamed"})")
                              << u"\"cameo/ts-60-rgbw\""_s;
    // JSON in the other format is refused with a message naming ldf build.
    QTest::newRow("profile JSON") << QByteArray(
        R"({"format": 1, "name": "SPOT",
            "channels": [{"index": 0, "label": "Pan", "value": 128}]})")
                                  << u"ldf build"_s;
    // Empty modes leave an empty modes array.
    QTest::newRow("no modes") << fixtureJson(
        u"\"D\": {\"capability\": {\"type\": \"Intensity\"}}"_s, {})
                              << u"no mode"_s;
    // A matrix of 100000 × 100000 pixels is refused, with the message naming the 4096 limit.
    QTest::newRow("huge matrix") << fixtureJson(
        u"\"D\": {\"capability\": {\"type\": \"Intensity\"}}"_s,
        uR"({"name": "m", "channels": ["D"]})"_s,
        uR"("matrix": {"pixelCount": [100000, 100000, 1]})"_s)
                                 << u"more than 4096"_s;
    // 17 × 4096 = 69 632 slots is more than 65 536.
    QTest::newRow("modes of a large block") << matrixModesJson(17) << Msg::oflTooManySlots(65536);
    QTest::newRow("modes") << plainModesJson(1025) << Msg::oflTooManyModes(1024);
}

void TestOflReader::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, words);

    const Result<Definition> read = readOflFixture(bytes, SnippetFile);
    // A refusal leaves no value, only a message.
    QVERIFY(!read.value);
    QVERIFY2(read.message().contains(SnippetFile), qPrintable(read.message()));
    QVERIFY2(read.message().contains(words), qPrintable(read.message()));
}

void TestOflReader::sniff_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fixture");

    // Only the first 4096 bytes are given, so sniffing must decide from a file's head before the
    // JSON closes.
    QTest::newRow("sample") << test::readFile(sample("rockville/rockpar50.json")).left(4096)
                            << true;
    // A UTF-8 byte order mark before the object must not hide the fixture.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + fixtureJson({}, {}) << true;
    // Without $schema, the member names alone still mark a fixture.
    QTest::newRow("no schema") << QByteArray(
        R"({"name": "x", "availableChannels": {}, "modes": []})")
                               << true;
    // format and channels mark the other JSON format, so it is not taken for a fixture.
    QTest::newRow("profile JSON") << QByteArray(R"({"format": 1, "name": "SPOT", "channels": []})")
                                  << false;
    QTest::newRow("QLC+ XML") << test::readFile(test::MiniSpot) << false;
    // Empty input is no fixture.
    QTest::newRow("empty") << QByteArray() << false;
}

void TestOflReader::sniff()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fixture);
    QCOMPARE(looksLikeOflFixture(bytes), fixture);
}

void TestOflReader::importsSoundly_data()
{
    QTest::addColumn<QString>("path");
    const QString samples = test::dataPath("ofl/fixtures");
    // The seed corpus lies two folders above the test data path.
    const QString seeds = test::dataPath("../../fuzz/corpus/oflimport");
    for (const QString &dir : { samples, seeds }) {
        QDirIterator files(dir, { u"*.json"_s }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // manufacturers.json lists the makers and is not a fixture, so it gets no row.
            if (!path.endsWith(u"/manufacturers.json"_s))
                QTest::newRow(qPrintable(QDir(dir).relativeFilePath(path))) << path;
        }
    }
}

// The samples and the fuzzer's seeds keep what the fuzz target checks: every mode imports into
// a sound fixture whose pages enter and whose profile comes back whole.
void TestOflReader::importsSoundly()
{
    QFETCH(QString, path);
    // oflImportProblem returns an empty string when every check holds, and otherwise a
    // description, which is printed on failure.
    const QString problem = test::oflImportProblem(test::readFile(path));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Switching channel "S<n>" is set by trigger "T<n>" to mean the n-th of `targets`, which may be
// another switching channel.
QByteArray switchChain(const QStringList &targets)
{
    // Dimmer is the one described channel and the end of every chain that resolves.
    QStringList channels { uR"("Dimmer": {"capability": {"type": "Intensity"}})"_s };
    for (qsizetype i = 0; i < targets.size(); ++i) {
        // T<n> has one range covering 0–255, so whatever its default is, it selects target n. For
        // example, targets S2, Dimmer make T1 switch S1 to S2 and T2 switch S2 to Dimmer.
        channels << uR"("T%1": {"capabilities": [{"dmxRange": [0, 255], "type": "Maintenance",
            "switchChannels": {"S%1": "%2"}}]})"_s.arg(i + 1)
                        .arg(targets[i]);
    }
    // The mode holds only S1, the head of the chain. The S channels exist only as switch targets,
    // never in availableChannels.
    return fixtureJson(channels.join(u", "_s), uR"({"name": "1ch", "channels": ["S1"]})"_s);
}

void TestOflReader::switchingChainDepth_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<bool>("resolves");

    // chain(n) links S1 through Sn and ends at Dimmer: chain(1) gives just Dimmer, and chain(3)
    // gives S2, S3, Dimmer.
    const auto chain = [](int length) {
        QStringList targets;
        for (int i = 2; i <= length; ++i)
            targets << u"S%1"_s.arg(i);
        return targets << u"Dimmer"_s;
    };
    QTest::newRow("one switch") << chain(1) << true;
    // chain(5) has five switching channels in a row, the deepest that resolves. chain(6) goes one
    // further.
    QTest::newRow("five switches, the deepest") << chain(5) << true;
    QTest::newRow("six switches") << chain(6) << false;
    // S1 leads to S2 and S2 back to S1, so the chain never reaches a described channel.
    QTest::newRow("a cycle") << QStringList { u"S2"_s, u"S1"_s } << false;
}

// A switching channel may mean another switching channel, up to five in a row; a longer chain
// or a cycle ends as a slot the file does not describe, which the import reports and makes a
// Generic Channel.
void TestOflReader::switchingChainDepth()
{
    QFETCH(QStringList, targets);
    QFETCH(bool, resolves);

    const Result<Definition> read = readOflFixture(switchChain(targets), SnippetFile);
    QVERIFY2(read.value, qPrintable(read.message()));
    // Whatever happens further on, the slot keeps S1 as its reference.
    const ModeSlot &slot = read.value->modes.first().channels.first();
    QCOMPARE(slot.reference, u"S1"_s);
    Report report;
    // The mode is picked by index here instead of by name.
    const Result<Fixture> imported = importMode(*read.value, 0, &report);
    QVERIFY2(imported.value, qPrintable(imported.message()));
    // The import must report an Undescribed entry exactly when the chain did not resolve.
    const bool undescribed = std::any_of(report.entries.cbegin(), report.entries.cend(),
        [](const ReportEntry &e) { return e.what == ReportEntry::What::Undescribed; });
    if (resolves) {
        const Channel *channel = slotChannel(*read.value, 0, 0);
        QVERIFY(channel);
        QCOMPARE(channel->name, u"S1"_s);
        QCOMPARE(channel->kind, ChannelKind::Intensity);
        // A resolved chain takes Dimmer's intensity kind, keeps the name S1 and imports as a
        // dimmer.
        QCOMPARE(imported.value->attributeOf(0), Attr::Dimmer);
        QVERIFY2(!undescribed, qPrintable(report.lines().join(u'\n')));
    } else {
        // An unresolved chain leaves the slot at -1, which the import turns into a generic
        // attribute.
        QCOMPARE(slot.channel, -1);
        QCOMPARE(imported.value->attributeOf(0), Attr::Generic);
        QVERIFY2(undescribed, qPrintable(report.lines().join(u'\n')));
    }
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application. The moc include supplies the
// Q_OBJECT code for a class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestOflReader)
#include "test_oflreader.moc"
