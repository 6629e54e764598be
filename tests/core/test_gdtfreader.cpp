/*
 * Tests the GDTF reader, which turns description.xml, taken from an archive or given directly,
 * into a Definition of channels and modes. It also covers the reader's helpers for CIE colours,
 * DMX value scaling and attribute kinds, and importMode, which turns one mode into a Fixture plus
 * a Report of what was left out. Small descriptions are written in place with descriptionXml,
 * dmxChannel, oneModeXml and channelOf, so each case holds only what it tests, while archives in
 * the test data cover real fixture layouts. A mode lists one slot per DMX address, each holding an
 * index into definition.channels that slotChannel follows. Every refusal reaches the user wrapped
 * in Msg::definitionInvalid with the file name.
 */
#include "formats/gdtf/gdtfreader.h"

#include "formats/gdtf/gdtfattributes.h"
#include "formats/gdtf/gdtfmessages.h"
#include "formats/importmessages.h"
#include "formats/mapping.h"
#include "model/catalogue.h"
#include "model/messages.h"
#include "profile/profilewriter.h"

#include "fileproperties.h"
#include "files.h"

#include <QDir>
#include <QSet>
#include <QTest>

using namespace qx7;
using namespace qx7::Import;
using namespace Qt::StringLiterals;

// Declared as metatypes so QTest data columns can hold these enums and QFETCH can read them.
Q_DECLARE_METATYPE(qx7::Import::ChannelKind)
Q_DECLARE_METATYPE(qx7::Import::Emitter)

namespace {

Result<Definition> readData(const char *name)
{
    // The data path doubles as the file name shown in messages.
    return readGdtfDefinition(test::readFile(test::dataPath(name)), QString::fromLatin1(name));
}

const Channel &slotChannel(const Definition &definition, const Mode &mode, int dmxChannel)
{
    // DMX channels count from 1 and slots from 0; the slot's channel field indexes
    // definition.channels.
    return definition.channels.at(mode.channels.at(dmxChannel - 1).channel);
}

// One fixture type in the words of description.xml: `geometries` and `modes` are the inner XML
// of <Geometries> and <DMXModes>.
QByteArray descriptionXml(const QString &geometries, const QString &modes)
{
    // Every description shares one fixture type under the GDTF root; only the geometries and modes
    // vary.
    return (u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GDTF DataVersion=\"1.1\">"
            "<FixtureType Name=\"Test Bar\" ShortName=\"TBar\" Manufacturer=\"Test\">"
            "<Geometries>"_s
        + geometries + u"</Geometries><DMXModes>"_s + modes
        + u"</DMXModes></FixtureType></GDTF>\n"_s)
        .toUtf8();
}

QString dmxChannel(const QString &geometry, const QString &offset, const QString &attribute,
    const QString &extra = {})
{
    // Builds one logical channel with a single function from 0/1, both named by attribute, and
    // places extra raw among the DMXChannel's attributes. Multi-argument arg fills %1 to %4 in one
    // pass, so text that itself holds %N is not filled again.
    return u"<DMXChannel Geometry=\"%1\" Offset=\"%2\" %4><LogicalChannel Attribute=\"%3\">"
           "<ChannelFunction Attribute=\"%3\" DMXFrom=\"0/1\"/></LogicalChannel></DMXChannel>"_s
               .arg(geometry, offset, attribute, extra);
}

} // namespace

class TestGdtfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusesBadDescriptions_data();
    void refusesBadDescriptions();
    void refusesWhatIsNoFixture_data();
    void refusesWhatIsNoFixture();
    void limitsWhatADescriptionHolds_data();
    void limitsWhatADescriptionHolds();
    void sniffsArchives();
    void cieColours_data();
    void cieColours();
    void dmxValues_data();
    void dmxValues();
    void attributeKinds_data();
    void attributeKinds();
    void movingHeadWithWheels();
    void ledCellsByGeometryReference();
    void geometryReferencesInDmxOrder();
    void modesOverThirtySix();
    void virtualDimmerDarkensEmitters();
    void reportsWhatIsNotRead_data();
    void reportsWhatIsNotRead();
    void importsSavableFixtures_data();
    void importsSavableFixtures();
    void holdsTheFuzzProperties_data();
    void holdsTheFuzzProperties();
};

void TestGdtfReader::refusesBadDescriptions_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    // What the archive refuses reaches the user as the reader's refusal.
    QTest::newRow("unsafe archive")
        << u"climbing.gdtf"_s << Msg::gdtfPathClimbsOut(u"../../evil.sh"_s);
    // The reason carries the XML parser's message together with the line and column.
    QTest::newRow("not XML") << u"notxml.gdtf"_s
                             << Msg::gdtfNotXml(u"Premature end of document."_s, 1, 28);
    QTest::newRow("DTD") << u"dtd.gdtf"_s << Msg::gdtfHasDtd();
}

void TestGdtfReader::refusesBadDescriptions()
{
    QFETCH(QString, file);
    QFETCH(QString, why);
    const auto read = readGdtfDefinition(test::readFile(test::dataPath("gdtf/") + file), file);
    QVERIFY(!read.value);
    // Archive problems and XML problems alike come back as DefinitionInvalid for the named file.
    QCOMPARE(read.refusal->reason, Reason::DefinitionInvalid);
    QCOMPARE(read.refusal->file, file);
    QCOMPARE(read.message(), Msg::definitionInvalid(file, why));
}

void TestGdtfReader::refusesWhatIsNoFixture_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("why");
    QTest::newRow("other root") << QByteArray("<FixtureDefinition/>") << Msg::gdtfNotFixtureType();
    QTest::newRow("no fixture type")
        << QByteArray("<GDTF DataVersion=\"1.1\"/>") << Msg::gdtfNotFixtureType();
    QTest::newRow("no mode") << descriptionXml({}, {}) << Msg::gdtfNoMode();
    // Only virtual channels: nothing has a DMX address.
    QTest::newRow("virtual only") << descriptionXml(u"<Geometry Name=\"Body\"/>"_s,
        u"<DMXMode Name=\"M\" Geometry=\"Body\"><DMXChannels>"_s
            + dmxChannel(u"Body"_s, u"None"_s, u"Dimmer"_s) + u"</DMXChannels></DMXMode>"_s)
                                  << Msg::gdtfNoMode();
}

void TestGdtfReader::refusesWhatIsNoFixture()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, why);
    // readGdtfXml skips the archive and reads the description bytes directly.
    const auto read = readGdtfXml(xml, u"x.gdtf"_s);
    QVERIFY(!read.value);
    QCOMPARE(read.message(), Msg::definitionInvalid(u"x.gdtf"_s, why));
}

namespace {

// A mode "M" of `channels` over geometry "Body", which may hold references to "Cell".
QByteArray oneModeXml(const QString &channels, const QString &references = {})
{
    // Cell sits beside Body, so references placed inside Body repeat Cell's channels.
    return descriptionXml(
        u"<Geometry Name=\"Body\">"_s + references + u"</Geometry><Geometry Name=\"Cell\"/>"_s,
        u"<DMXMode Name=\"M\" Geometry=\"Body\"><DMXChannels>"_s + channels
            + u"</DMXChannels></DMXMode>"_s);
}

// A dimmer channel at address 1 whose logical channel holds `functions`.
QString channelOf(const QString &functions)
{
    return u"<DMXChannel Geometry=\"Body\" Offset=\"1\"><LogicalChannel Attribute=\"Dimmer\">"_s
        + functions + u"</LogicalChannel></DMXChannel>"_s;
}

} // namespace

// Each limit at its value is read and one more is refused naming it; the files that went over
// them once took minutes or gigabytes for a few kilobytes.
void TestGdtfReader::limitsWhatADescriptionHolds_data()
{
    using namespace GdtfLimits;
    // Each row pairs a description at a limit with one a single step over it.
    QTest::addColumn<QByteArray>("atLimit");
    QTest::addColumn<QByteArray>("overLimit");
    QTest::addColumn<QString>("why");

    const auto modes = [](qsizetype count) {
        QString xml;
        for (qsizetype m = 0; m < count; ++m)
            xml += u"<DMXMode Name=\"M%1\" Geometry=\"Body\"><DMXChannels>"_s.arg(m)
                + dmxChannel(u"Body"_s, u"1"_s, u"Dimmer"_s) + u"</DMXChannels></DMXMode>"_s;
        return descriptionXml(u"<Geometry Name=\"Body\"/>"_s, xml);
    };
    QTest::newRow("modes") << modes(MaxModes) << modes(MaxModes + 1)
                           << Msg::gdtfTooManyModes(MaxModes);

    const auto channels = [](qsizetype count) {
        QString xml;
        for (qsizetype c = 0; c < count; ++c)
            xml += dmxChannel(u"Body"_s, QString::number(1 + c % 512), u"Dimmer"_s);
        return oneModeXml(xml);
    };
    QTest::newRow("channels") << channels(MaxChannelsPerMode) << channels(MaxChannelsPerMode + 1)
                              << Msg::gdtfTooManyChannels(MaxChannelsPerMode);

    // Functions that all start at 0 each looked for their end past all the others; mode
    // masters with names of their own were each compared with all the others.
    const auto functions = [](qsizetype count, bool modeMaster) {
        // The first function is plain. The rest are named F1 upward, and in the mode-master
        // variant each of them also names a mode master.
        QString xml = u"<ChannelFunction Name=\"Dim\" Attribute=\"Dimmer\" DMXFrom=\"0/1\"/>"_s;
        for (qsizetype f = 1; f < count; ++f)
            xml += u"<ChannelFunction Name=\"F%1\" Attribute=\"Dimmer\" DMXFrom=\"0/1\" %2/>"_s.arg(
                QString::number(f), modeMaster ? u"ModeMaster=\"Base_Control\""_s : QString());
        return oneModeXml(channelOf(xml));
    };
    QTest::newRow("functions") << functions(MaxFunctionsPerChannel, false)
                               << functions(MaxFunctionsPerChannel + 1, false)
                               << Msg::gdtfTooManyFunctions(MaxFunctionsPerChannel);
    QTest::newRow("mode-master functions")
        << functions(MaxFunctionsPerChannel, true) << functions(MaxFunctionsPerChannel + 1, true)
        << Msg::gdtfTooManyFunctions(MaxFunctionsPerChannel);

    const auto sets = [](qsizetype count) {
        QString xml;
        for (qsizetype s = 0; s < count; ++s)
            xml += u"<ChannelSet Name=\"S\" DMXFrom=\"0/1\"/>"_s;
        return oneModeXml(channelOf(u"<ChannelFunction Attribute=\"Shutter1\" DMXFrom=\"0/1\">"_s
            + xml + u"</ChannelFunction>"_s));
    };
    QTest::newRow("sets") << sets(MaxSetsPerFunction) << sets(MaxSetsPerFunction + 1)
                          << Msg::gdtfTooManySets(MaxSetsPerFunction);

    // Each reference repeats every channel of the cell: references × channels.
    const auto references = [](qsizetype count, qsizetype cellChannels) {
        QString xml;
        // Reference r sits in break 1 at offset 1 + r % 512.
        for (qsizetype r = 0; r < count; ++r)
            xml += u"<GeometryReference Name=\"R%1\" Geometry=\"Cell\">"
                   "<Break DMXBreak=\"1\" DMXOffset=\"%2\"/></GeometryReference>"_s.arg(
                       QString::number(r), QString::number(1 + r % 512));
        QString cells;
        for (qsizetype c = 0; c < cellChannels; ++c)
            cells += dmxChannel(u"Cell"_s, QString::number(1 + c), u"Dimmer"_s);
        return oneModeXml(cells, xml);
    };
    // The parser compared each attribute with all before it: 50 000 took 5 s.
    const auto attributes = [](qsizetype count) {
        QString more;
        // Starting at 3 makes the element hold exactly count attributes once these are spliced in
        // after its name.
        for (qsizetype a = 3; a < count; ++a) // beside Name, ShortName and Manufacturer
            more += u" A%1=\"x\""_s.arg(a);
        return oneModeXml(dmxChannel(u"Body"_s, u"1"_s, u"Dimmer"_s))
            .replace("<FixtureType ", "<FixtureType" + more.toUtf8() + ' ');
    };
    QTest::newRow("attributes") << attributes(MaxXmlAttributes) << attributes(MaxXmlAttributes + 1)
                                << Msg::gdtfTooManyAttributes(MaxXmlAttributes);
    QTest::newRow("references") << references(MaxReferences, 1) << references(MaxReferences + 1, 1)
                                << Msg::gdtfTooManyReferences(MaxReferences);
    // The same number of references gives 8 cell channels each at the limit and 9 over it, and the
    // message names mode M.
    QTest::newRow("references times channels")
        << references(MaxPlacementsPerMode / 8, 8) << references(MaxPlacementsPerMode / 8, 9)
        << Msg::gdtfTooManyPlacements(u"M"_s, MaxPlacementsPerMode);
}

void TestGdtfReader::limitsWhatADescriptionHolds()
{
    QFETCH(QByteArray, atLimit);
    QFETCH(QByteArray, overLimit);
    QFETCH(QString, why);
    const auto read = readGdtfXml(atLimit, u"x.gdtf"_s);
    // The at-limit description must read, and the reason is printed if it does not.
    QVERIFY2(read.value, qPrintable(read.message()));
    const auto refused = readGdtfXml(overLimit, u"x.gdtf"_s);
    QVERIFY(!refused.value);
    QCOMPARE(refused.refusal->reason, Reason::DefinitionInvalid);
    QCOMPARE(refused.message(), Msg::definitionInvalid(u"x.gdtf"_s, why));
}

void TestGdtfReader::sniffsArchives()
{
    // looksLikeGdtf judges from the bytes alone.
    QVERIFY(looksLikeGdtf(test::readFile(test::dataPath("gdtf/tiny.gdtf"))));
    QVERIFY(looksLikeGdtf(test::readFile(test::dataPath("gdtf/acme-ae610-beam.gdtf"))));
    // A zip whose first entry is something else, and the XML on its own.
    QVERIFY(!looksLikeGdtf(test::readFile(test::dataPath("gdtf/nodescription.gdtf"))));
    QVERIFY(!looksLikeGdtf(descriptionXml({}, {})));
}

void TestGdtfReader::cieColours_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("luminance");
    QTest::addColumn<int>("rgb"); // -1: no colour
    // The sRGB primaries and white point come out exactly.
    QTest::newRow("white") << 0.3127 << 0.3290 << 100.0 << 0xffffff;
    QTest::newRow("red") << 0.64 << 0.33 << 21.26 << 0xff0000;
    QTest::newRow("green") << 0.30 << 0.60 << 71.52 << 0x00ff00;
    QTest::newRow("blue") << 0.15 << 0.06 << 7.22 << 0x0000ff;
    // A deep filter is shown at the brightness of its hue, not nearly black.
    QTest::newRow("dim red") << 0.64 << 0.33 << 2.0 << 0xff0000;
    // A y of 0 leaves no way to derive the colour.
    QTest::newRow("no chromaticity") << 0.3 << 0.0 << 50.0 << -1;
    QTest::newRow("no light") << 0.3127 << 0.3290 << 0.0 << -1;
    // Here x + y = 1.3 would make z = 1 - x - y negative, so the point lies outside the
    // chromaticity diagram.
    QTest::newRow("outside the diagram") << 0.8 << 0.5 << 50.0 << -1;
}

void TestGdtfReader::cieColours()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, luminance);
    QFETCH(int, rgb);
    const auto colour = cieToRgb(x, y, luminance);
    if (rgb < 0) {
        QVERIFY(!colour);
        return;
    }
    QVERIFY(colour);
    // Compared as hex text so that a mismatch prints readable colours.
    QCOMPARE(QString::number(*colour, 16), QString::number(rgb, 16));
}

void TestGdtfReader::dmxValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<qint64>("value"); // -1: refused
    // Values are written as value/bytes. Mirroring repeats the byte pattern, so 255 becomes 255 ×
    // 257 = 65535 and 128 becomes 32896. The s suffix shifts instead, so 255 << 8 = 65280.
    QTest::newRow("same resolution") << u"128/1"_s << 1 << qint64(128);
    QTest::newRow("mirrored up") << u"255/1"_s << 2 << qint64(65535);
    QTest::newRow("mirrored middle") << u"128/1"_s << 2 << qint64(32896);
    QTest::newRow("shifted up") << u"255/1s"_s << 2 << qint64(65280);
    // Going down from two bytes, mirroring scales 32768 by 255/65535 to 127.5 and gives 127, while
    // shifting gives 32768 >> 8 = 128.
    QTest::newRow("mirrored down") << u"32768/2"_s << 1 << qint64(127);
    QTest::newRow("shifted down") << u"32768/2s"_s << 1 << qint64(128);
    // Four bytes of all ones scale to 255, and a value too large for its own byte count is held at
    // the target's top, 255.
    QTest::newRow("four bytes") << u"4294967295/4"_s << 1 << qint64(255);
    QTest::newRow("beyond its bytes") << u"300/1"_s << 1 << qint64(255);
    // A byte count of 0 or 9, or text that is not a number, gives no value.
    QTest::newRow("no bytes") << u"5/0"_s << 1 << qint64(-1);
    QTest::newRow("too wide") << u"5/9"_s << 1 << qint64(-1);
    QTest::newRow("words") << u"None"_s << 1 << qint64(-1);
}

void TestGdtfReader::dmxValues()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(qint64, value);
    const auto read = gdtfDmxValue(text, bytes);
    if (value < 0) {
        QVERIFY(!read);
        return;
    }
    QVERIFY(read);
    QCOMPARE(qint64(*read), value);
}

void TestGdtfReader::attributeKinds_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<ChannelKind>("kind");
    QTest::addColumn<Emitter>("colour");
    using K = ChannelKind;
    // Each GDTF attribute name maps to a channel kind and, for colour channels, the emitter it
    // drives.
    QTest::newRow("Pan") << u"Pan"_s << K::Pan << Emitter::None;
    QTest::newRow("Tilt") << u"Tilt"_s << K::Tilt << Emitter::None;
    QTest::newRow("Dimmer") << u"Dimmer"_s << K::Intensity << Emitter::None;
    QTest::newRow("Shutter1") << u"Shutter1"_s << K::Shutter << Emitter::None;
    QTest::newRow("Shutter2Strobe") << u"Shutter2Strobe"_s << K::Shutter << Emitter::None;
    QTest::newRow("StrobeFrequency") << u"StrobeFrequency"_s << K::StrobeSpeed << Emitter::None;
    QTest::newRow("ColorAdd_R") << u"ColorAdd_R"_s << K::ColourIntensity << Emitter::Red;
    QTest::newRow("ColorAdd_WW") << u"ColorAdd_WW"_s << K::ColourIntensity << Emitter::WarmWhite;
    // ColorAdd_RY maps to the amber emitter. Subtractive ColorSub_C still counts as colour
    // intensity, with cyan as its emitter.
    QTest::newRow("ColorAdd_RY") << u"ColorAdd_RY"_s << K::ColourIntensity << Emitter::Amber;
    QTest::newRow("ColorSub_C") << u"ColorSub_C"_s << K::ColourIntensity << Emitter::Cyan;
    QTest::newRow("CTO") << u"CTO"_s << K::ColourMixer << Emitter::None;
    QTest::newRow("Color1") << u"Color1"_s << K::ColourWheel << Emitter::None;
    // Spinning a colour wheel and spinning a gobo wheel are the same kind, WheelRotation.
    QTest::newRow("Color2WheelSpin") << u"Color2WheelSpin"_s << K::WheelRotation << Emitter::None;
    QTest::newRow("ColorMacro1") << u"ColorMacro1"_s << K::ColourMacro << Emitter::None;
    QTest::newRow("Gobo1") << u"Gobo1"_s << K::GoboWheel << Emitter::None;
    QTest::newRow("Gobo2Pos") << u"Gobo2Pos"_s << K::GoboRotation << Emitter::None;
    QTest::newRow("Gobo1WheelSpin") << u"Gobo1WheelSpin"_s << K::WheelRotation << Emitter::None;
    QTest::newRow("Prism1") << u"Prism1"_s << K::Prism << Emitter::None;
    QTest::newRow("Prism1PosRotate") << u"Prism1PosRotate"_s << K::PrismRotation << Emitter::None;
    QTest::newRow("Focus1") << u"Focus1"_s << K::Focus << Emitter::None;
    // Autofocus settings are no second focus.
    QTest::newRow("Focus1Adjust") << u"Focus1Adjust"_s << K::Maintenance << Emitter::None;
    QTest::newRow("Focus1Distance") << u"Focus1Distance"_s << K::Maintenance << Emitter::None;
    QTest::newRow("AnimationWheel1SelectEffects")
        << u"AnimationWheel1SelectEffects"_s << K::EffectMacro << Emitter::None;
    QTest::newRow("Zoom") << u"Zoom"_s << K::Zoom << Emitter::None;
    QTest::newRow("Frost1") << u"Frost1"_s << K::Frost << Emitter::None;
    QTest::newRow("Iris") << u"Iris"_s << K::Iris << Emitter::None;
    QTest::newRow("Blade3A") << u"Blade3A"_s << K::Blade << Emitter::None;
    QTest::newRow("PositionMSpeed") << u"PositionMSpeed"_s << K::PanTiltSpeed << Emitter::None;
    QTest::newRow("Effects1Rate") << u"Effects1Rate"_s << K::EffectSpeed << Emitter::None;
    QTest::newRow("Fog1") << u"Fog1"_s << K::FogOutput << Emitter::None;
    // Control channels and dimmer-mode settings are both Maintenance.
    QTest::newRow("Control1") << u"Control1"_s << K::Maintenance << Emitter::None;
    QTest::newRow("DimmerMode") << u"DimmerMode"_s << K::Maintenance << Emitter::None;
    // NoFeature is a known attribute without a function and maps to Nothing, whereas an
    // unrecognised name maps to Unknown.
    QTest::newRow("NoFeature") << u"NoFeature"_s << K::Nothing << Emitter::None;
    // A maker's own attribute is left to the words of its name.
    QTest::newRow("own name") << u"PT Speed"_s << K::Unknown << Emitter::None;
}

void TestGdtfReader::attributeKinds()
{
    QFETCH(QString, attribute);
    QFETCH(ChannelKind, kind);
    QFETCH(Emitter, colour);
    QCOMPARE(gdtfKindOf(attribute), (GdtfKind { kind, colour }));
}

void TestGdtfReader::movingHeadWithWheels()
{
    // A moving head from the test data with a single mode of 12 channels.
    const auto read = readData("gdtf/acme-ae610-beam.gdtf");
    QVERIFY2(read.value, qPrintable(read.message()));
    const Definition &d = *read.value;
    QCOMPARE(d.manufacturer, u"ACME"_s);
    QCOMPARE(d.model, u"ACME AE-610 BEAM"_s);
    QCOMPARE(d.modes.size(), 1);
    const Mode &mode = d.modes.first();
    QCOMPARE(mode.channels.size(), 12);

    // 16-bit pan and tilt: a coarse and a fine channel each, the default split into both bytes.
    const Channel &pan = slotChannel(d, mode, 1);
    const Channel &panFine = slotChannel(d, mode, 2);
    QCOMPARE(pan.kind, ChannelKind::Pan);
    QCOMPARE(panFine.kind, ChannelKind::Pan);
    QCOMPARE(panFine.fine.byte, 1);
    QCOMPARE(panFine.fine.coarse, pan.key);
    // A 16-bit default splits into coarse and fine bytes: 32768 is 128 × 256 + 0, so pan gets 128
    // and pan fine gets 0.
    QCOMPARE(pan.defaultValue, 128);
    QCOMPARE(panFine.defaultValue, 0);
    const Channel &tilt = slotChannel(d, mode, 3);
    // 32767 is 127 × 256 + 255, so tilt gets 127 and tilt fine, at address 4, gets 255.
    QCOMPARE(tilt.defaultValue, 127); // 32767/2
    QCOMPARE(slotChannel(d, mode, 4).defaultValue, 255);

    // The shutter's first range is closed then open; the default stands in the open part.
    const Channel &shutter = slotChannel(d, mode, 7);
    QCOMPARE(shutter.kind, ChannelKind::Shutter);
    QVERIFY(shutter.capabilities.size() >= 3);
    QCOMPARE(shutter.capabilities[0].kind, CapabilityKind::ShutterClosed);
    QCOMPARE(shutter.capabilities[1].kind, CapabilityKind::ShutterOpen);
    // The open range is 8 to 15, and the default of 12 lies inside it.
    QCOMPARE(shutter.capabilities[1].min, 8);
    QCOMPARE(shutter.capabilities[1].max, 15);
    QCOMPARE(shutter.capabilities[2].kind, CapabilityKind::Strobe);
    QCOMPARE(shutter.capabilities[2].speed, Speed::SlowToFast);
    QCOMPARE(shutter.defaultValue, 12);

    // The colour wheel: the open slot, then its colours as the wheel defines them.
    const Channel &colour = slotChannel(d, mode, 8);
    QCOMPARE(colour.kind, ChannelKind::ColourWheel);
    const auto &open = colour.capabilities.at(0);
    QCOMPARE(open.kind, CapabilityKind::WheelSlot);
    QVERIFY(open.open);
    // The open slot is given white as its colour.
    QCOMPARE(open.colours, QList<Rgb> { 0xffffff });
    const auto &red = colour.capabilities.at(1);
    QCOMPARE(red.name, u"Color 1"_s);
    // The first coloured slot covers 9 to 16 and is not open.
    QCOMPARE((std::pair { red.min, red.max }), (std::pair { 9, 16 }));
    QCOMPARE(red.colours, QList<Rgb> { 0xff0000 });
    QVERIFY(!red.open);

    // The gobo wheel: 16 slots (open and 15 gobos), then shaking slots, then spinning.
    const Channel &gobo = slotChannel(d, mode, 9);
    QCOMPARE(gobo.kind, ChannelKind::GoboWheel);
    const auto slotCount = std::count_if(gobo.capabilities.begin(), gobo.capabilities.end(),
        [](const Capability &c) { return c.kind == CapabilityKind::WheelSlot; });
    QCOMPARE(slotCount, 16);
    // Capability 0 is the open slot, so index 15 is the fifteenth gobo, ending at 63 and carrying
    // no colour; index 16 starts the shaking slots.
    QCOMPARE(gobo.capabilities.at(15).name, u"Gobo 15"_s);
    QCOMPARE(gobo.capabilities.at(15).max, 63);
    QVERIFY(gobo.capabilities.at(15).colours.isEmpty());
    QCOMPARE(gobo.capabilities.at(16).kind, CapabilityKind::WheelShake);
}

void TestGdtfReader::ledCellsByGeometryReference()
{
    // An LED fixture whose 28-channel mode repeats a four-channel cell by geometry reference.
    const auto read = readData("gdtf/terbly-oval7d.gdtf");
    QVERIFY2(read.value, qPrintable(read.message()));
    const Definition &d = *read.value;
    const int index = modeIndex(d, u"28Channel"_s);
    QVERIFY(index >= 0);
    const Mode &mode = d.modes.at(index);
    QCOMPARE(mode.channels.size(), 28);
    static const Emitter cell[] = { Emitter::Red, Emitter::Green, Emitter::Blue, Emitter::White };
    for (int c = 1; c <= 28; ++c) {
        const Channel &channel = slotChannel(d, mode, c);
        QCOMPARE(channel.kind, ChannelKind::ColourIntensity);
        // Channel c drives emitter (c - 1) % 4 of cell (c - 1) / 4 + 1, so channel 28 is the white
        // of cell 7.
        QCOMPARE(channel.colour, cell[(c - 1) % 4]);
    }
    QCOMPARE(slotChannel(d, mode, 1).name, u"Red 1"_s);
    QCOMPARE(slotChannel(d, mode, 28).name, u"White 7"_s);
}

void TestGdtfReader::geometryReferencesInDmxOrder()
{
    // Two cells of one template, the one listed first behind the other in DMX; a channel of the
    // template's inner geometry repeats with them. The bar's own dimmer is 16 bits; a virtual
    // channel, one of a second DMX break and a reference outside the mode's geometry have no
    // place in the footprint, and address 9 is claimed by nobody.
    const QString geometries
        = u"<Geometry Name=\"Bar\"><Geometry Name=\"Body\">"
          "<GeometryReference Name=\"Right\" Geometry=\"Cell\"><Break DMXBreak=\"1\" "
          "DMXOffset=\"6\"/></GeometryReference>"
          "<GeometryReference Name=\"Left\" Geometry=\"Cell\"><Break DMXBreak=\"1\" "
          "DMXOffset=\"3\"/></GeometryReference></Geometry></Geometry>"
          "<Geometry Name=\"Other\"><GeometryReference Name=\"Stray\" Geometry=\"Cell\">"
          "<Break DMXBreak=\"1\" DMXOffset=\"20\"/></GeometryReference></Geometry>"
          "<Geometry Name=\"Cell\"><Beam Name=\"Cell Beam\"/></Geometry>"_s;
    // A cell channel's address is the reference's offset plus the channel's offset minus 1. Left
    // at 3 gives Red 1 at address 3 and Right at 6 gives Red 2 at address 6, so cells are numbered
    // in DMX order, not listing order.
    const QString modes = u"<DMXMode Name=\"Cells\" Geometry=\"Bar\"><DMXChannels>"_s
        + dmxChannel(u"Body"_s, u"1,2"_s, u"Dimmer"_s, u"Default=\"32768/2\""_s)
        + dmxChannel(u"Cell Beam"_s, u"1"_s, u"ColorAdd_R"_s)
        + dmxChannel(u"Cell"_s, u"2"_s, u"ColorAdd_G"_s)
        + dmxChannel(u"Cell"_s, u"3"_s, u"ColorAdd_B"_s)
        + dmxChannel(u"Body"_s, u"None"_s, u"Tilt"_s)
        + dmxChannel(u"Body"_s, u"11"_s, u"Zoom"_s, u"DMXBreak=\"2\""_s)
        + dmxChannel(u"Body"_s, u"10"_s, u"Shutter1"_s) + u"</DMXChannels></DMXMode>"_s;
    const auto read = readGdtfXml(descriptionXml(geometries, modes), u"bar.gdtf"_s);
    QVERIFY2(read.value, qPrintable(read.message()));
    const Definition &d = *read.value;
    QCOMPARE(d.modes.size(), 1);
    const Mode &mode = d.modes.first();
    QStringList names;
    for (const ModeSlot &slot : mode.channels)
        names << d.channels.at(slot.channel).name;
    // Address 9 has no channel and becomes a No function slot. The virtual tilt, the break-2 zoom
    // and the Stray reference get no slot.
    QCOMPARE(names,
        (QStringList { u"Dimmer"_s, u"Dimmer fine"_s, u"Red 1"_s, u"Green 1"_s, u"Blue 1"_s,
            u"Red 2"_s, u"Green 2"_s, u"Blue 2"_s, u"No function"_s, u"Shutter 1"_s }));
    QCOMPARE(slotChannel(d, mode, 3).colour, Emitter::Red);
    QCOMPARE(slotChannel(d, mode, 9).kind, ChannelKind::Nothing);
    // The default 32768/2 splits into 128 and 0.
    QCOMPARE(slotChannel(d, mode, 1).defaultValue, 128);
    QCOMPARE(slotChannel(d, mode, 2).defaultValue, 0);
    // The slot's reference holds the same numbered name as its channel.
    QCOMPARE(mode.channels.at(2).reference, u"Red 1"_s);
}

void TestGdtfReader::modesOverThirtySix()
{
    const auto read = readData("gdtf/ayrton-eurus.gdtf");
    QVERIFY2(read.value, qPrintable(read.message()));
    const Definition &d = *read.value;
    // No mode of this archive fits, so firstFittingMode returns -1.
    QCOMPARE(firstFittingMode(d), -1);
    // Its smallest mode names 36 DMX channels but leaves addresses 6 to 8 out: 39 in all.
    const Mode &basic = d.modes.at(modeIndex(d, u"Basic_540"_s));
    QCOMPARE(basic.channels.size(), 39);
    // Addresses that no channel claims are filled with Nothing slots, which is why the mode holds
    // more slots than named channels.
    for (int c = 6; c <= 8; ++c)
        QCOMPARE(slotChannel(d, basic, c).kind, ChannelKind::Nothing);
}

void TestGdtfReader::virtualDimmerDarkensEmitters()
{
    // The cell defaults to full red under a master dimmer without DMX address that defaults to
    // 0; the profile has no such dimmer, so the red starts dark. A mode without it keeps 255.
    const QString red = dmxChannel(u"Body"_s, u"1"_s, u"ColorAdd_R"_s, u"Default=\"255/1\""_s);
    const QString modes = u"<DMXMode Name=\"Masked\" Geometry=\"Body\"><DMXChannels>"_s + red
        + dmxChannel(u"Body"_s, u""_s, u"Dimmer"_s, u"Default=\"0/4\""_s)
        + u"</DMXChannels></DMXMode><DMXMode Name=\"Plain\" Geometry=\"Body\"><DMXChannels>"_s + red
        + u"</DMXChannels></DMXMode>"_s;
    const auto read
        = readGdtfXml(descriptionXml(u"<Geometry Name=\"Body\"/>"_s, modes), u"cell.gdtf"_s);
    QVERIFY2(read.value, qPrintable(read.message()));
    const Definition &d = *read.value;
    // The masked mode's red starts at 0, while the plain mode keeps its 255.
    QCOMPARE(slotChannel(d, d.modes.at(0), 1).defaultValue, 0);
    QCOMPARE(slotChannel(d, d.modes.at(1), 1).defaultValue, 255);
}

void TestGdtfReader::reportsWhatIsNotRead_data()
{
    QTest::addColumn<QString>("geometries");
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("lines"); // the report's lines of what the reader left out

    const QString body = u"<Geometry Name=\"Body\"/>"_s;
    // Wraps the channels in a mode over Body with the given name.
    const auto modeOf = [](const QString &name, const QString &channels) {
        return u"<DMXMode Name=\"%1\" Geometry=\"Body\"><DMXChannels>%2</DMXChannels></DMXMode>"_s
            .arg(name, channels);
    };
    const QString dimmer = dmxChannel(u"Body"_s, u"1"_s, u"Dimmer"_s);

    QTest::newRow("nothing lost") << body << modeOf(u"Plain"_s, dimmer) << u"Plain"_s
                                  << QStringList {};
    // Only the first logical channel of a DMX channel is read. The line names the others by their
    // attributes split into words, so Gobo1Pos becomes Gobo 1 Pos.
    QTest::newRow("further logical channels")
        << body
        << modeOf(u"Gobo"_s,
               u"<DMXChannel Geometry=\"Body\" Offset=\"1\">"
               "<LogicalChannel Attribute=\"Gobo1\"><ChannelFunction Attribute=\"Gobo1\" "
               "DMXFrom=\"0/1\"/></LogicalChannel>"
               "<LogicalChannel Attribute=\"Gobo1Pos\"><ChannelFunction Attribute=\"Gobo1Pos\" "
               "DMXFrom=\"0/1\"/></LogicalChannel>"
               "<LogicalChannel Attribute=\"Gobo1PosRotate\"/></DMXChannel>"_s)
        << u"Gobo"_s
        << QStringList { u"Channel 1 \"Gobo 1\": its further logical channels \"Gobo 1 Pos\" and "
                         "\"Gobo 1 Pos Rotate\" were not read."_s };
    // A switched range of no function loses nothing.
    QTest::newRow("ranges switched by another channel")
        << body
        << modeOf(u"Switched"_s,
               u"<DMXChannel Geometry=\"Body\" Offset=\"1\"><LogicalChannel Attribute=\"Gobo1\">"
               "<ChannelFunction Name=\"Select\" Attribute=\"Gobo1\" DMXFrom=\"0/1\"/>"
               "<ChannelFunction Name=\"Spin\" Attribute=\"Gobo1SelectSpin\" DMXFrom=\"0/1\" "
               "ModeMaster=\"Body_Control\" ModeFrom=\"10/1\" ModeTo=\"19/1\"/>"
               "<ChannelFunction Name=\"No Feature\" Attribute=\"NoFeature\" DMXFrom=\"0/1\" "
               "ModeMaster=\"Body_Control\" ModeFrom=\"20/1\" ModeTo=\"29/1\"/>"
               "</LogicalChannel></DMXChannel>"_s)
        << u"Switched"_s
        << QStringList { u"Channel 1 \"Gobo 1\": the range \"Spin\" covers levels an earlier "
                         "range describes and was not read."_s };
    // Zoom at "2,1" is 16-bit, with its fine byte on address 1, which the dimmer already holds.
    // Focus 1 then asks for address 2, which Zoom already holds. Each address stays with its first
    // claimant, and the line is filed under the channel that kept it.
    QTest::newRow("an address claimed twice")
        << body
        << modeOf(u"Twice"_s,
               dimmer + dmxChannel(u"Body"_s, u"2,1"_s, u"Zoom"_s)
                   + dmxChannel(u"Body"_s, u"2"_s, u"Focus1"_s))
        << u"Twice"_s
        << QStringList { u"Channel 1 \"Dimmer\": the file also gives this address to \"Zoom "
                         "fine\", which was left out."_s,
               u"Channel 2 \"Zoom\": the file also gives this address to \"Focus 1\", which was "
               "left out."_s };
    // Both break-2 channels share one line, counted and named together.
    QTest::newRow("channels of a second DMX break")
        << body
        << modeOf(u"Breaks"_s,
               dimmer + dmxChannel(u"Body"_s, u"1"_s, u"Zoom"_s, u"DMXBreak=\"2\""_s)
                   + dmxChannel(u"Body"_s, u"2"_s, u"Focus1"_s, u"DMXBreak=\"2\""_s))
        << u"Breaks"_s
        << QStringList { u"2 channels of DMX break 2 were left out (\"Zoom\" and \"Focus 1\"): a "
                         "fixture has one start address."_s };
    // A cell repeated by two references, the second of which lies in the second break.
    const QString cells
        = u"<Geometry Name=\"Bar\">"
          "<GeometryReference Name=\"Near\" Geometry=\"Cell\"><Break DMXBreak=\"1\" "
          "DMXOffset=\"2\"/></GeometryReference>"
          "<GeometryReference Name=\"Far\" Geometry=\"Cell\"><Break DMXBreak=\"2\" "
          "DMXOffset=\"1\"/></GeometryReference></Geometry>"
          "<Geometry Name=\"Cell\"/>"_s;
    // With DMXBreak Overwrite, each reference supplies the break. Near puts Red in break 1 at
    // address 2 and Far puts it in break 2, so one channel is left out.
    QTest::newRow("a referenced cell in a second break")
        << cells
        << u"<DMXMode Name=\"Cells\" Geometry=\"Bar\"><DMXChannels>"_s
            + dmxChannel(u"Bar"_s, u"1"_s, u"Dimmer"_s)
            + dmxChannel(u"Cell"_s, u"1"_s, u"ColorAdd_R"_s, u"DMXBreak=\"Overwrite\""_s)
            + u"</DMXChannels></DMXMode>"_s
        << u"Cells"_s
        << QStringList { u"1 channel of DMX break 2 was left out (\"Red\"): a fixture has one "
                         "start address."_s };
    // A mode with no channel in break 1 is dropped entirely, and its line appears in the report of
    // the mode that is imported.
    QTest::newRow("a mode all in a second break")
        << body
        << modeOf(u"Far"_s, dmxChannel(u"Body"_s, u"1"_s, u"Zoom"_s, u"DMXBreak=\"2\""_s))
            + modeOf(u"Near"_s, dimmer)
        << u"Near"_s
        << QStringList { u"Mode \"Far\" has no channel in DMX break 1 and was left out."_s };
}

// What the reader leaves out of a mode reaches that mode's report, one line each.
void TestGdtfReader::reportsWhatIsNotRead()
{
    QFETCH(QString, geometries);
    QFETCH(QString, modes);
    QFETCH(QString, mode);
    QFETCH(QStringList, lines);
    const auto read = readGdtfXml(descriptionXml(geometries, modes), u"losses.gdtf"_s);
    QVERIFY2(read.value, qPrintable(read.message()));
    Report report;
    // importMode fills the report it is given, and test::sourceLossLines takes from it the lines
    // compared here.
    const auto imported = importMode(*read.value, mode, &report);
    QVERIFY2(imported.value, qPrintable(imported.message()));
    QCOMPARE(test::sourceLossLines(report), lines);
}

void TestGdtfReader::importsSavableFixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("shutterRow"); // 0-based; -1 for none
    // shutterRow is the row whose default must lie in an open range; the LED cell mode has no such
    // row.
    QTest::newRow("moving head") << u"acme-ae610-beam.gdtf"_s << u"Mode 1 12 DMX"_s << 6;
    QTest::newRow("LED with shutter") << u"terbly-oval7d.gdtf"_s << u"6Channel"_s << 4;
    QTest::newRow("LED cells") << u"terbly-oval7d.gdtf"_s << u"28Channel"_s << -1;
}

void TestGdtfReader::importsSavableFixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, mode);
    QFETCH(int, shutterRow);
    const auto read = readGdtfDefinition(test::readFile(test::dataPath("gdtf/") + file), file);
    QVERIFY(read.value);
    const Definition &d = *read.value;
    const auto imported = importMode(d, mode);
    QVERIFY2(imported.value, qPrintable(imported.message()));
    const Fixture &fixture = *imported.value;
    const Mode &source = d.modes.at(modeIndex(d, mode));
    // Each slot of the mode, gaps included, becomes one row.
    QCOMPARE(fixture.channelCount, source.channels.size());
    // The writer must accept the imported fixture as it stands.
    const Outcome check = ProfileWriter::validate(fixture);
    QVERIFY2(!check.refused(), qPrintable(check.message()));
    QSet<QString> labels;
    for (int row = 0; row < fixture.channelCount; ++row)
        labels.insert(fixture.rows[row].label);
    // Every row gets a label of its own, so the set is as large as the row count.
    QCOMPARE(labels.size(), fixture.channelCount);
    if (shutterRow < 0)
        return;
    // The shutter starts open: its value lies in a range the file calls open.
    QCOMPARE(fixture.rows[shutterRow].attribute, Attr::ShutterStrobe);
    // The row's default text is read as a level and looked up in the source channel's
    // capabilities.
    const int level = fixture.rows[shutterRow].defaultValue.toInt();
    const Channel &shutter = slotChannel(d, source, shutterRow + 1);
    QVERIFY(std::any_of(
        shutter.capabilities.begin(), shutter.capabilities.end(), [level](const Capability &c) {
            return c.kind == CapabilityKind::ShutterOpen && c.min <= level && level <= c.max;
        }));
}

void TestGdtfReader::holdsTheFuzzProperties_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(test::dataPath("gdtf"));
    // One case runs for each .gdtf file in the folder, in name order, the refused archives
    // included.
    for (const QString &name : dir.entryList({ u"*.gdtf"_s }, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestGdtfReader::holdsTheFuzzProperties()
{
    QFETCH(QString, path);
    // gdtfImportProblem returns empty text when the checks pass; otherwise the text describes what
    // went wrong.
    const QString problem = test::gdtfImportProblem(test::readFile(path));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestGdtfReader)
#include "test_gdtfreader.moc"
