/*
 * Tests for importing QLC+ fixture definitions. Small XML definitions are built as strings by the
 * helpers in the anonymous namespace (definitionXml wrapping channel, groupChannel and capability
 * fragments), or read from the test-data files. readQlcDefinition or readDefinition turns the
 * bytes into a Definition, and importMode turns one of its modes into a Fixture with Result notes.
 * The tests then check attributes, six-byte labels, default values, strobe records, the exact
 * notes and refusal messages. saveRefusal then runs the same page entry and validation a save
 * would, so each imported fixture is also shown to be saveable.
 */
#include "formats/formats.h"
#include "formats/mapping.h"
#include "formats/qlc/qlcreader.h"

#include "formats/importmessages.h"
#include "formats/qlc/qlcmessages.h"
#include "model/messages.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"
#include "text/gbktext.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace qx7;
using namespace qx7::Import;
using namespace Qt::StringLiterals;

namespace {

// The file name handed to readQlcDefinition; the expected refusal messages are built from it, and
// damagedCopiesNeverCrash checks that every refusal starts with it.
const QString SnippetFile = QStringLiteral("snippet.qxf");

// A definition holding `channels` (<Channel> elements) and one mode per entry of `modes`, each
// listing channel names; without modes, one mode "Std" lists every channel in order.
QByteArray definitionXml(const QString &channels, QList<QStringList> modes = {},
    const QString &model = QStringLiteral("Test Spot"))
{
    // With no modes given, one mode is made from every channel's name in the order they appear.
    // The pattern matches the opening that both channel and groupChannel write, so channel("Pan",
    // …) + channel("Tilt", …) gives the mode {"Pan", "Tilt"}.
    if (modes.isEmpty()) {
        // Static so the pattern is compiled once for all calls.
        static const QRegularExpression name(QStringLiteral("<Channel Name=\"([^\"]*)\""));
        QStringList all;
        for (const auto &match : name.globalMatch(channels))
            all << match.captured(1);
        // One mode is appended even when no channel matched, so a definition without channels
        // still gets an empty "Std" mode.
        modes << all;
    }
    // The root carries the QLC+ namespace and a fixed manufacturer "Test", which the name tests
    // rely on when the maker's name is dropped. The type is always Moving Head here; safeDefaults
    // changes the type in a file instead.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE FixtureDefinition>\n"
                                 "<FixtureDefinition "
                                 "xmlns=\"http://www.qlcplus.org/FixtureDefinition\">\n"
                                 " <Manufacturer>Test</Manufacturer>\n"
                                 " <Model>%1</Model>\n"
                                 " <Type>Moving Head</Type>\n")
                      .arg(model);
    // Channel fragments are inserted verbatim, ahead of every mode.
    xml += channels;
    for (int m = 0; m < modes.size(); ++m) {
        // The first mode is always "Std", later ones "Mode 2", "Mode 3" and so on; the <Alias
        // Mode=…> attributes in switchedChannelsAreReported name modes by exactly these strings.
        const QString mode = m == 0 ? QStringLiteral("Std") : QStringLiteral("Mode %1").arg(m + 1);
        xml += QStringLiteral(" <Mode Name=\"%1\">\n").arg(mode);
        for (int c = 0; c < modes[m].size(); ++c) {
            // Numbers count from 0 in list order. Passing both values to one arg call fills %1 and
            // %2 in a single pass, so a '%' inside a channel name is not substituted again.
            xml += QStringLiteral("  <Channel Number=\"%1\">%2</Channel>\n")
                       .arg(QString::number(c), modes[m][c]);
        }
        xml += QStringLiteral(" </Mode>\n");
    }
    xml += QStringLiteral("</FixtureDefinition>\n");
    // Encoded as UTF-8 to match the declaration, so hanzi and other non-Latin names reach the
    // reader intact.
    return xml.toUtf8();
}

// A self-closing channel known only by its Preset attribute, with no group and no capabilities.
QString channel(const QString &name, const QString &preset)
{
    return QStringLiteral(" <Channel Name=\"%1\" Preset=\"%2\"/>\n").arg(name, preset);
}

// A channel known by its group. Byte 0 is the coarse channel and 1 the fine one; `inside` is extra
// child XML, such as a <Colour> or <Capability> lines, written before the closing tag.
QString groupChannel(
    const QString &name, const QString &group, int byte = 0, const QString &inside = {})
{
    return QStringLiteral(" <Channel Name=\"%1\">\n"
                          "  <Group Byte=\"%2\">%3</Group>\n"
                          "%4 </Channel>\n")
        .arg(name, QString::number(byte), group, inside);
}

// An empty preset leaves out the Preset attribute entirely, so the range can only be understood
// from its text; the "by text" rows rely on this.
QString capability(int min, int max, const QString &preset, const QString &text)
{
    // Keeps the leading blank inside the attribute text, so the element stays well formed whether
    // or not a preset is given.
    const QString presetAttribute
        = preset.isEmpty() ? QString() : QStringLiteral(" Preset=\"%1\"").arg(preset);
    return QStringLiteral("  <Capability Min=\"%1\" Max=\"%2\"%3>%4</Capability>\n")
        .arg(QString::number(min), QString::number(max), presetAttribute, text);
}

// For snippets that must read: qFatal stops the whole run with the reader's message rather than
// failing a single test.
Definition readSnippet(const QByteArray &xml)
{
    const Result<Definition> read = readQlcDefinition(xml, SnippetFile);
    if (!read.value.has_value())
        qFatal("snippet not read: %s", qPrintable(read.message()));
    return *read.value;
}

// Reads a definition and imports one of its modes into a fixture.
Result<Fixture> importSnippet(const QByteArray &xml, int mode = 0)
{
    // Mode 0 is the first mode, "Std" for definitions built by definitionXml.
    return importMode(readSnippet(xml), mode);
}

// An import saved as `ldf import -o` saves it: the derived pages entered, then "Save"'s checks.
// Returns the first refusal, or nothing when it can be saved; `saved` is the fixture then.
QString saveRefusal(const Fixture &imported, Fixture &saved)
{
    // Works on a copy because entering the derived pages may change the fixture, and the caller's
    // import must stay as it was.
    saved = imported;
    const QList<Refusal> refusals = enterDerivedPages(saved);
    // A page refusal is reported in preference to validation; validate runs only when every page
    // entered. An empty string means the fixture can be saved, which is what the tests compare
    // with QString().
    return refusals.isEmpty() ? ProfileWriter::validate(saved).message()
                              : refusals.first().message();
}

// The same check for callers that do not need the saved fixture.
QString saveRefusal(const Fixture &imported)
{
    Fixture saved;
    return saveRefusal(imported, saved);
}

// The profile as a reader sees it, labels without the padding the file gives them.
Profile comparable(Profile profile)
{
    // Both sides of a comparison pass through here, so the padding and the occurrence field never
    // make a written profile and its reread copy differ.
    for (ProfileChannel &channel : profile.channels) {
        channel.label = channel.label.trimmed();
        channel.occurrence = 0;
    }
    return profile;
}

QString repeated(const QString &name, const QString &preset, int count, int from = 1)
{
    // Names run from `from` upward: repeated("Gobo", "GoboWheel", 6) gives "Gobo 1" to "Gobo 6",
    // all with the same preset.
    QString channels;
    for (int i = from; i < from + count; ++i)
        channels += channel(QStringLiteral("%1 %2").arg(name).arg(i), preset);
    return channels;
}

// A definition of one mode of `count` dimmer channels.
QByteArray dimmersOnly(int count)
{
    // dimmersOnly(37) is one channel over the largest mode that imports (see channelCountLimits),
    // which firstFittingMode uses to get no fitting mode.
    return definitionXml(repeated(QStringLiteral("Dim"), QStringLiteral("IntensityDimmer"), count));
}

QList<int> attributesOf(const Fixture &fixture)
{
    // One attribute per imported channel in DMX order, compared with lists of Attr values in the
    // tests.
    QList<int> attributes;
    for (int i = 0; i < fixture.channelCount; ++i)
        attributes << fixture.attributeOf(i);
    return attributes;
}

} // namespace

// QtTest runs every private slot as a test; each slot ending in _data fills the rows that the slot
// of the same name reads with QFETCH.
class TestQlcImport : public QObject
{
    Q_OBJECT

private slots:
    void channelMapping_data();
    void channelMapping();
    void surplusBecomesGeneric_data();
    void surplusBecomesGeneric();
    void strobeRecordsFollowTheStrobeChannels();
    void importEntersTheDerivedPages();
    void modesAndChannelOrder();
    void undescribedChannelKeepsItsPlace();
    void switchedChannelsAreReported();
    void channelCountLimits_data();
    void channelCountLimits();
    void nameAndLabelsFitTheProfile_data();
    void nameAndLabelsFitTheProfile();
    void fitField_data();
    void fitField();
    void brokenFilesAreRefused_data();
    void brokenFilesAreRefused();
    void unreadablePathIsRefused();
    void damagedCopiesNeverCrash();
    void libraryDefinitions_data();
    void libraryDefinitions();
    void wheelSlotsBecomeSteps();
    void safeDefaults_data();
    void safeDefaults();
    void firstFittingMode();
    void capabilitiesInNeutralWords_data();
    void capabilitiesInNeutralWords();
};

// Each row is a single channel fragment with the attribute, six-byte label and default text the
// import must give it. The strobe record is checked when it is listed, and the notes must match
// exactly.
void TestQlcImport::channelMapping_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("strobe"); // minimum, maximum of the record; empty: none
    QTest::addColumn<QStringList>("notes");

    // Three ranges that name a colour in different ways: the first only by its Res1 colour, the
    // second by the ColorMacro preset, the third by text alone. The colour-wheel row expects a
    // no-step note for "Deep blue" only, so the other two become steps.
    const QString colourCaps
        = QStringLiteral("  <Capability Min=\"0\" Max=\"9\" Res1=\"#ffffff\">White</Capability>\n")
        + capability(10, 19, "ColorMacro", "Lavender") + capability(20, 29, {}, "Deep blue");
    // Rows that expect no notes at all.
    const QStringList none;

    // Pan and tilt rows start at 128, the middle of 0..255.
    QTest::newRow("pan by preset") << channel("Pan", "PositionPan") << int(Attr::Pan) << "Pan"
                                   << "128" << QList<int> {} << none;
    // Group Tilt with Byte 1 is read as the fine tilt; the label "TiltFi" is the name cut to six
    // bytes.
    QTest::newRow("fine tilt by group byte")
        << groupChannel("Tilt fine", "Tilt", 1) << int(Attr::TiltFine) << "TiltFi"
        << "128" << QList<int> {} << none;
    QTest::newRow("red by intensity colour")
        << groupChannel("Red 1", "Intensity", 0, "  <Colour>Red</Colour>\n") << int(Attr::Red)
        << "Red"
        << "0" << QList<int> {} << none;
    // Unlike the cut "TiltFi", this label is an abbreviation, so the fine white channel's label
    // does not come from its file name.
    QTest::newRow("fine white by intensity colour")
        << groupChannel("White fine", "Intensity", 1, "  <Colour>White</Colour>\n")
        << int(Attr::WhiteFine) << "WhtFin"
        << "0" << QList<int> {} << none;
    QTest::newRow("CMY fixture's cyan")
        << channel("Cyan", "IntensityCyan") << int(Attr::Cyan) << "Cyan"
        << "0" << QList<int> {} << none;
    // A Dimmer starts at full whatever the file's default, as choosing it by hand does.
    QTest::newRow("master dimmer despite its default")
        << QStringLiteral(" <Channel Name=\"Master dimmer\" Default=\"0\" "
                          "Preset=\"IntensityMasterDimmer\"/>\n")
        << int(Attr::Dimmer) << "Dimmer"
        << "255" << QList<int> {} << none;
    // No Default in the file, and the Dimmer still starts at 255.
    QTest::newRow("dimmer keeps the catalogue default")
        << groupChannel("Dimmer", "Intensity") << int(Attr::Dimmer) << "Dimmer"
        << "255" << QList<int> {} << none;
    // The slash in "P/T" shows as a dash in the label "P-Tspd".
    QTest::newRow("pan/tilt speed by preset")
        << channel("P/T speed", "SpeedPanTiltFastSlow") << int(Attr::PanTiltSpeed) << "P-Tspd"
        << "0" << QList<int> {} << none;
    // The wheel's colours alone make it a Color channel; only the text-only range gives a no-step
    // note, naming channel 1.
    QTest::newRow("colour wheel by its colours")
        << groupChannel("Colours", "Colour", 0, colourCaps) << int(Attr::Color) << "Color"
        << "0" << QList<int> {} << QStringList { Msg::reportNoStep(1, "Colours", "\"Deep blue\"") };
    // Colours named by text alone among wider effect ranges: the channel selects presets.
    QTest::newRow("colour presets by their names") << groupChannel("Effects", "Effect", 0,
        capability(0, 9, {}, "Red") + capability(10, 19, {}, "Light blue")
            + capability(20, 29, {}, "Green") + capability(30, 255, {}, "Colour fade"))
                                                   << int(Attr::ColorMacro) << "ClrMac"
                                                   << "0" << QList<int> {} << none;
    // With no capabilities at all, "Color Wheel" in the name is enough.
    QTest::newRow("colour wheel by name")
        << groupChannel("Color Wheel", "Colour") << int(Attr::Color) << "Color"
        << "0" << QList<int> {} << none;
    // Same capabilities as the colour-wheel row, but "Macros" in the name makes the channel a
    // ColorMacro.
    QTest::newRow("colour macros despite colours")
        << groupChannel("Colour Macros", "Colour", 0, colourCaps) << int(Attr::ColorMacro)
        << "ClrMac"
        << "0" << QList<int> {} << none;
    // A gobo-wheel row with no Default in the file; it starts at 0.
    QTest::newRow("gobo wheel") << groupChannel("Gobo Wheel", "Gobo") << int(Attr::Gobo) << "Gobo"
                                << "0" << QList<int> {} << none;
    // The file's Default of 128 is kept, and "rotation" in the name turns the Gobo group into
    // GoboRotate.
    QTest::newRow("gobo wheel with rotation and default")
        << QStringLiteral(" <Channel Name=\"Gobo rotation\" Default=\"128\">\n"
                          "  <Group Byte=\"0\">Gobo</Group>\n </Channel>\n")
        << int(Attr::GoboRotate) << "GoboRt"
        << "128" << QList<int> {} << none;
    // "Rotating" in the name does not make a rotation channel when the name also says "Gobo
    // Wheel".
    QTest::newRow("rotating gobo wheel selects gobos")
        << groupChannel("Rotating Gobo Wheel", "Gobo") << int(Attr::Gobo) << "Gobo"
        << "0" << QList<int> {} << none;
    // The GoboIndex preset maps to GoboRotate, not Gobo.
    QTest::newRow("gobo index preset")
        << channel("Gobo Indexing", "GoboIndex") << int(Attr::GoboRotate) << "GoboRt"
        << "0" << QList<int> {} << none;
    // Only the StrobeSlowToFast range 100..249 becomes the record, and the random range is
    // reported rather than taken. With no Default in the file, the expected 4 matches the middle
    // of the first Open range: (0 + 9) / 2, rounded down.
    QTest::newRow("strobe with its range")
        << groupChannel("Strobe", "Shutter", 0,
               capability(0, 9, "ShutterOpen", "Open")
                   + capability(10, 99, "StrobeRandom", "Random")
                   + capability(100, 249, "StrobeSlowToFast", "Strobe")
                   + capability(250, 255, "ShutterOpen", "Open"))
        << int(Attr::ShutterStrobe) << "Shuttr"
        << "4" << QList<int> { 100, 249 }
        << QStringList { Msg::reportStrobeTaken(1, "Strobe", 100, 249, "Strobe"),
               Msg::reportStrobeRandom(1, "Strobe", "Random") };
    // The file's Default of 5 is kept. The record comes from the text "slow to fast", and "Strobe
    // open" is reported as a meaning the channel cannot hold.
    QTest::newRow("strobe range from the text, with default")
        << QStringLiteral(" <Channel Name=\"Shutter\" Default=\"5\">\n"
                          "  <Group Byte=\"0\">Shutter</Group>\n")
            + capability(0, 7, {}, "Strobe open") + capability(8, 200, {}, "Strobing slow to fast")
            + capability(201, 255, {}, "Random strobe") + QStringLiteral(" </Channel>\n")
        << int(Attr::ShutterStrobe) << "Shuttr"
        << "5" << QList<int> { 8, 200 }
        << QStringList { Msg::reportStrobeTaken(1, "Shutter", 8, 200, "Strobing slow to fast"),
               Msg::reportStrobeRandom(1, "Shutter", "Random strobe"),
               Msg::reportMeaningNotHeld(1, "Shutter", "\"Strobe open\"") };
    // The record is {131, 3}: for a fast-to-slow range the minimum is the higher level. With no
    // open range and no Default, the channel starts at 0.
    QTest::newRow("fast-to-slow strobe keeps its direction")
        << groupChannel("Strobe", "Shutter", 0,
               capability(0, 2, "ShutterClose", "Closed")
                   + capability(3, 131, "StrobeFastToSlow", "Strobe fast to slow"))
        << int(Attr::ShutterStrobe) << "Shuttr"
        << "0" << QList<int> { 131, 3 } << none;
    // A strobe preset on the channel itself, with no ranges, gives a record over the whole 0..255.
    QTest::newRow("strobe preset on the channel")
        << channel("Strobe", "ShutterStrobeSlowFast") << int(Attr::ShutterStrobe) << "Shuttr"
        << "0" << QList<int> { 0, 255 } << none;
    // With no strobe range the record falls back to 0..255 and a note says so. The default 191
    // matches the middle of the Open range: (128 + 255) / 2, rounded down.
    QTest::newRow("shutter without a strobe range")
        << groupChannel("Shutter", "Shutter", 0,
               capability(0, 127, {}, "Closed") + capability(128, 255, {}, "Open"))
        << int(Attr::ShutterStrobe) << "Shuttr"
        << "191" << QList<int> { 0, 255 } << QStringList { Msg::importNoStrobeRange(1, "Shutter") };
    QTest::newRow("iris preset") << channel("Iris", "ShutterIrisMaxToMin") << int(Attr::Iris)
                                 << "Iris"
                                 << "0" << QList<int> {} << none;
    // "Blade" in the name wins over the Shutter group.
    QTest::newRow("framing blade in the shutter group")
        << groupChannel("Framing Blade 1", "Shutter") << int(Attr::Blade) << "Blade"
        << "0" << QList<int> {} << none;
    QTest::newRow("focus preset") << channel("Focus", "BeamFocusNearFar") << int(Attr::Focus)
                                  << "Focus"
                                  << "0" << QList<int> {} << none;
    // Frost is found by name inside the Beam group.
    QTest::newRow("frost by name") << groupChannel("Frost", "Beam") << int(Attr::Frost) << "Frost"
                                   << "0" << QList<int> {} << none;
    QTest::newRow("prism") << groupChannel("Prism", "Prism") << int(Attr::Prism) << "Prism"
                           << "0" << QList<int> {} << none;
    // Prism rotation maps to PrismMacro, not to a rotation attribute.
    QTest::newRow("prism rotation")
        << groupChannel("Prism rotation", "Prism") << int(Attr::PrismMacro) << "PrsmMc"
        << "0" << QList<int> {} << none;
    // "Macros" in an Effect-group name gives EffectMacro; the label is the abbreviation "EffMac".
    QTest::newRow("effect macro") << groupChannel("Macros #1", "Effect") << int(Attr::EffectMacro)
                                  << "EffMac"
                                  << "0" << QList<int> {} << none;
    // "rotation" in an Effect-group name gives EffectRotate.
    QTest::newRow("effect rotation")
        << groupChannel("X rotation", "Effect") << int(Attr::EffectRotate) << "EffRot"
        << "0" << QList<int> {} << none;
    // "Programs" in the Effect group gives Program, while "Program speed" in the next row does
    // not.
    QTest::newRow("programs in the effect group")
        << groupChannel("Auto Programs", "Effect") << int(Attr::Program) << "Prog"
        << "0" << QList<int> {} << none;
    // A speed for programs has no counterpart; it stays Generic with the label "ProSpe" made from
    // its name.
    QTest::newRow("program speed is not a program")
        << groupChannel("Program speed", "Speed") << int(Attr::Generic) << "ProSpe"
        << "0" << QList<int> {} << QStringList { Msg::importNoCounterpart(1, "Program speed") };
    QTest::newRow("shows") << groupChannel("Shows", "Effect") << int(Attr::Show) << "Show"
                           << "0" << QList<int> {} << none;
    // An Effect-group channel whose name matches nothing more specific becomes a plain Effect.
    QTest::newRow("other effects")
        << groupChannel("Sound", "Effect") << int(Attr::Effect) << "Sound"
        << "0" << QList<int> {} << none;
    // "Laser" in the name is enough even in a group the mapping does not know.
    QTest::newRow("laser by name")
        << groupChannel("Red Laser", "Nothing") << int(Attr::Laser) << "Laser"
        << "0" << QList<int> {} << none;
    // Rows with no counterpart stay Generic, keep a label made from their name and add a note for
    // channel 1.
    QTest::newRow("zoom has no counterpart")
        << channel("Zoom", "BeamZoomSmallBig") << int(Attr::Generic) << "Zoom"
        << "0" << QList<int> {} << QStringList { Msg::importNoCounterpart(1, "Zoom") };
    QTest::newRow("focus fine stays generic")
        << channel("Focus fine", "BeamFocusFine") << int(Attr::Generic) << "FocFin"
        << "0" << QList<int> {} << QStringList { Msg::importNoCounterpart(1, "Focus fine") };
    // No fine attribute exists for gobos, so Byte 1 in the Gobo group stays Generic.
    QTest::newRow("fine gobo has no fine attribute")
        << groupChannel("Gobo fine", "Gobo", 1) << int(Attr::Generic) << "GobFin"
        << "0" << QList<int> {} << QStringList { Msg::importNoCounterpart(1, "Gobo fine") };
    QTest::newRow("lime has no counterpart")
        << groupChannel("Lime", "Intensity", 0, "  <Colour>Lime</Colour>\n") << int(Attr::Generic)
        << "Lime"
        << "0" << QList<int> {} << QStringList { Msg::importNoCounterpart(1, "Lime") };
    // A Default of 300 is out of range and is clamped to 255; a Maintenance channel otherwise
    // keeps its file default.
    QTest::newRow("maintenance keeps its default, clamped")
        << QStringLiteral(" <Channel Name=\"Reset\" Default=\"300\">\n"
                          "  <Group Byte=\"0\">Maintenance</Group>\n </Channel>\n")
        << int(Attr::Generic) << "Reset"
        << "255" << QList<int> {} << QStringList { Msg::importNoCounterpart(1, "Reset") };
}

void TestQlcImport::channelMapping()
{
    QFETCH(QString, xml);
    QFETCH(int, attribute);
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(QList<int>, strobe);
    QFETCH(QStringList, notes);

    // Imports mode 0, the single "Std" mode that lists the one channel.
    const Result<Fixture> result = importSnippet(definitionXml(xml));
    QVERIFY2(result.value.has_value(), qPrintable(result.message()));
    const Fixture &f = *result.value;
    // Every row describes exactly one channel, so all checks look at row 0.
    QCOMPARE(f.channelCount, 1);
    QCOMPARE(f.attributeOf(0), attribute);
    QCOMPARE(f.rows[0].label, label);
    QCOMPARE(f.rows[0].defaultValue, value);
    // A Generic Channel's attribute box shows its label, as after typing it.
    if (attribute == Attr::Generic)
        QCOMPARE(f.rows[0].attribute, int(Attr::GenericShowingLabel));
    // Only a strobe row offers the default button.
    QCOMPARE(f.rows[0].hasDefaultButton(), attribute == Attr::ShutterStrobe);
    // The only strobe channel takes record 0, and its default level must equal the row's default
    // text, for example 4 for the strobe-with-range row.
    if (!strobe.isEmpty()) {
        QCOMPARE(f.strobeRanges[0].minimum, strobe[0]);
        QCOMPARE(f.strobeRanges[0].maximum, strobe[1]);
        QCOMPARE(f.strobeRanges[0].defaultLevel, value.toInt());
    }
    // Notes are compared in order and in full, so an extra or reordered note fails the row.
    QCOMPARE(result.notes, notes);
    // Every mapped channel must also pass the save checks.
    QCOMPARE(saveRefusal(f), QString());
}

// Rows where attributes run out: each row lists the expected attribute per channel, plus the notes
// naming the surplus channels.
void TestQlcImport::surplusBecomesGeneric_data()
{
    QTest::addColumn<QString>("channels");
    QTest::addColumn<QList<int>>("attributes");
    QTest::addColumn<QStringList>("notes");

    {
        // Five gobo channels are taken; the sixth becomes Generic, and the note gives its channel
        // number, name, attribute and the limit of 5.
        QList<int> expected(5, Attr::Gobo);
        expected << Attr::Generic;
        const QStringList notes { Msg::importSurplusOccurrence(6, "Gobo 6", "Gobo", 5) };
        QTest::newRow("sixth gobo") << repeated("Gobo", "GoboWheel", 6) << expected << notes;
    }
    {
        // Only four pans are taken. The tilt after the surplus pan is still a Tilt, so a surplus
        // channel shifts nothing after it.
        QList<int> expected(4, Attr::Pan);
        expected << Attr::Generic << Attr::Tilt;
        QTest::newRow("fifth pan, then a tilt")
            << repeated("Pan", "PositionPan", 5) + channel("Tilt", "PositionTilt") << expected
            << QStringList { Msg::importSurplusOccurrence(5, "Pan 5", "Pan", 4) };
    }
    // Once red, green and blue are taken, cyan and yellow become Generic, with one note each.
    QTest::newRow("CMY after RGB")
        << channel("Red", "IntensityRed") + channel("Green", "IntensityGreen")
            + channel("Blue", "IntensityBlue") + channel("Cyan", "IntensityCyan")
            + channel("Yellow", "IntensityYellow")
        << QList<int> { Attr::Red, Attr::Green, Attr::Blue, Attr::Generic, Attr::Generic }
        << QStringList { Msg::importSurplusRgbCmy(4, "Cyan", "Cyan"),
               Msg::importSurplusRgbCmy(5, "Yellow", "Yellow") };
    // In the other order the cyan is taken first, so the red becomes Generic while the magenta
    // after it is still taken.
    QTest::newRow("RGB after CMY") << channel("Cyan", "IntensityCyan")
            + channel("Red", "IntensityRed") + channel("Magenta", "IntensityMagenta")
                                   << QList<int> { Attr::Cyan, Attr::Generic, Attr::Magenta }
                                   << QStringList { Msg::importSurplusRgbCmy(2, "Red", "Red") };
    {
        // 4 each of the six mixing colours fill the 24 colour rows; the wheel is the 25th.
        QString channels;
        QList<int> expected;
        // Each of the six colour presets together with the attribute it must give.
        const QList<std::pair<const char *, int>> colours
            = { { "IntensityRed", Attr::Red }, { "IntensityGreen", Attr::Green },
                  { "IntensityBlue", Attr::Blue }, { "IntensityWhite", Attr::White },
                  { "IntensityAmber", Attr::Amber }, { "IntensityUV", Attr::UV } };
        for (const auto &[preset, attribute] : colours) {
            const QString presetName = QString::fromLatin1(preset);
            // mid(9) removes the nine letters of "Intensity", so the channels are named "Red 1" …
            // "UV 4".
            channels += repeated(presetName.mid(9), presetName, 4);
            expected << attribute << attribute << attribute << attribute;
        }
        // The colour wheel is the 25th colour-type channel; it becomes Generic with a note naming
        // the Color attribute.
        channels += channel("Colour Wheel", "ColorWheel");
        expected << Attr::Generic;
        QTest::newRow("25th colour channel")
            << channels << expected
            << QStringList { Msg::importSurplusColour(25, "Colour Wheel", "Color") };
    }
}

void TestQlcImport::surplusBecomesGeneric()
{
    QFETCH(QString, channels);
    QFETCH(QList<int>, attributes);
    QFETCH(QStringList, notes);

    // The surplus rows keep their places: the attribute list has one entry per channel in file
    // order.
    const Result<Fixture> result = importSnippet(definitionXml(channels));
    QVERIFY2(result.value.has_value(), qPrintable(result.message()));
    QCOMPARE(attributesOf(*result.value), attributes);
    QCOMPARE(result.notes, notes);
    // A surplus row gets a label of its own name, unlike any other row's, so the user can
    // still tell it apart, and its attribute box shows that label.
    const Definition definition = readSnippet(definitionXml(channels));
    QSet<QString> labels;
    for (int i = 0; i < attributes.size(); ++i) {
        const QString label = result.value->rows[i].label;
        // Every label in the fixture must be new, including the labels of the surplus rows.
        QVERIFY2(!labels.contains(label), qPrintable(label));
        labels.insert(label);
        if (attributes[i] != Attr::Generic)
            continue;
        // A surplus row's label starts with the same two characters as the abbreviation of its own
        // channel reference.
        QCOMPARE(
            label.left(2), labelAbbreviation(definition.modes[0].channels[i].reference).left(2));
        QCOMPARE(result.value->rows[i].attribute, int(Attr::GenericShowingLabel));
    }
}

void TestQlcImport::strobeRecordsFollowTheStrobeChannels()
{
    // Five strobe channels with distinct ranges between a pan and a dimmer: the four records
    // take the first four ranges in order, the fifth channel becomes Generic.
    QString channels = channel("Pan", "PositionPan");
    // Channel i gets the range i*10 .. i*10+5, so the first four records must be {10,15}, {20,25},
    // {30,35}, {40,45}.
    for (int i = 1; i <= 5; ++i) {
        channels += groupChannel(QStringLiteral("Strobe %1").arg(i), "Shutter", 0,
            capability(i * 10, i * 10 + 5, "StrobeFreqRange", "Strobe"));
    }
    channels += channel("Dimmer", "IntensityDimmer");

    // With the pan first, strobe channel i sits at row i.
    const Result<Fixture> result = importSnippet(definitionXml(channels));
    QVERIFY2(result.value.has_value(), qPrintable(result.message()));
    const Fixture &f = *result.value;
    QCOMPARE(attributesOf(f),
        (QList<int> { Attr::Pan, Attr::ShutterStrobe, Attr::ShutterStrobe, Attr::ShutterStrobe,
            Attr::ShutterStrobe, Attr::Generic, Attr::Dimmer }));
    // Record r belongs to row r + 1, and its default level is 0, as in the fast-to-slow row, where
    // no open range and no Default left the channel at 0.
    for (int r = 0; r < StrobeRecords; ++r) {
        QCOMPARE(f.strobeRecordOf(r + 1), r);
        QCOMPARE(f.strobeRanges[r], (StrobeRecord { (r + 1) * 10, (r + 1) * 10 + 5, 0 }));
    }
    // The fifth strobe channel is row 6; the note names it with the combined Shutter/Strobe
    // attribute and the limit of 4.
    QCOMPARE(result.notes,
        QStringList { Msg::importSurplusOccurrence(6, "Strobe 5", "Shutter/Strobe", 4) });
}

void TestQlcImport::importEntersTheDerivedPages()
{
    // Rows in order: Pan 0, Red 1, Gobo 2, Wheel 3, Strobe 4. The checks below depend on this
    // order.
    const Result<Fixture> result = importSnippet(definitionXml(channel("Pan", "PositionPan")
        + channel("Red", "IntensityRed") + groupChannel("Gobo", "Gobo")
        + channel("Wheel", "ColorWheel") + channel("Strobe", "ShutterStrobeSlowFast")));
    QVERIFY2(result.value.has_value(), qPrintable(result.message()));
    const Fixture &f = *result.value;
    // Entered as opening a profile enters them: nothing is left for the pages to do.
    for (int row = 0; row < f.channelCount; ++row)
        QCOMPARE(int(f.pendingMarks[row]), int(Page::Main));
    QVERIFY(!f.pagePending[Page::GoboShow]);
    // boundChannel gives the channel number counted from 1: the gobo at row 2 is channel 3, the
    // wheel at row 3 is channel 4.
    QCOMPARE(f.boundChannel(Grid::Gobo, 0), 3);
    QCOMPARE(f.boundChannel(Grid::ColourWheel, 0), 4);
    QCOMPARE(ProfileWriter::validate(f).message(), QString());
    // The red mixing row shows a fixed value.
    QCOMPARE(f.rows[1].look(), ValueLook::Fixed);
    QCOMPARE(f.rows[3].attribute, int(Attr::Color));
    // The red row is the first of its attribute.
    QCOMPARE(f.occurrenceOf(1), 1);
    // The model "Test Spot" loses the manufacturer's own name "Test".
    QCOMPARE(f.name, QStringLiteral("Spot"));
}

void TestQlcImport::modesAndChannelOrder()
{
    // Numbers, not file order, give the DMX order; modes are listed in file order.
    const QByteArray xml = QByteArrayLiteral(
        "<FixtureDefinition><Model>M</Model>"
        "<Channel Name=\"Pan\" Preset=\"PositionPan\"/>"
        "<Channel Name=\"Tilt\" Preset=\"PositionTilt\"/>"
        "<Channel Name=\"Dimmer\" Preset=\"IntensityDimmer\"/>"
        "<Mode Name=\"Basic\"><Channel Number=\"0\">Dimmer</Channel></Mode>"
        "<Mode Name=\"Extended\"><Channel Number=\"2\">Dimmer</Channel>"
        "<Channel Number=\"0\">Pan</Channel><Channel Number=\"1\">Tilt</Channel>"
        "<Physical/></Mode></FixtureDefinition>");
    // This definition has no namespace on its root and still reads.
    const Definition definition = readSnippet(xml);
    QCOMPARE(definition.modes.size(), 2);
    QCOMPARE(definition.modes[0].name, u"Basic"_s);
    QCOMPARE(definition.modes[1].name, u"Extended"_s);
    // Mode lookup by name ignores case and gives -1 for a name that is not there.
    QCOMPARE(modeIndex(definition, "Extended"), 1);
    QCOMPARE(modeIndex(definition, "extended"), 1);
    QCOMPARE(modeIndex(definition, "Full"), -1);

    // Extended lists Dimmer as Number 2 before Pan 0 and Tilt 1, so the expected order Pan, Tilt,
    // Dimmer shows the numbers decide the DMX order; the <Physical/> element inside the mode is
    // passed over.
    const Result<Fixture> extended = importMode(definition, "Extended");
    QVERIFY2(extended.value.has_value(), qPrintable(extended.message()));
    QCOMPARE(attributesOf((*extended.value)), (QList<int> { Attr::Pan, Attr::Tilt, Attr::Dimmer }));
    // Mode 0 is "Basic", which holds the dimmer alone.
    QCOMPARE(attributesOf(*importMode(definition, 0).value), QList<int> { Attr::Dimmer });

    // A missing mode name is refused, with the file name and the requested name in the message.
    QCOMPARE(importMode(definition, "Full").message(), Msg::modeMissing(SnippetFile, "Full"));
    // The expected message is built from 3, the requested index 2 counted from one, and 2, the
    // number of modes.
    QCOMPARE(importMode(definition, 2).message(), Msg::modeNumberMissing(SnippetFile, 3, 2));
}

void TestQlcImport::undescribedChannelKeepsItsPlace()
{
    // "Mystery" is listed in the mode but has no <Channel> element.
    const Result<Fixture> result = importSnippet(
        definitionXml(channel("Pan", "PositionPan") + channel("Tilt", "PositionTilt"),
            { { "Pan", "Mystery", "Tilt" } }));
    QVERIFY2(result.value.has_value(), qPrintable(result.message()));
    // The undescribed channel stays in its place as Generic; its label is its name cut to six
    // bytes, "Myster".
    QCOMPARE(attributesOf(*result.value), (QList<int> { Attr::Pan, Attr::Generic, Attr::Tilt }));
    QCOMPARE(result.value->rows[1].label, QStringLiteral("Myster"));
    QCOMPARE(result.notes, QStringList { Msg::importUndescribed(2, "Mystery") });
}

// A channel that another one switches (<Alias>) keeps its own meaning; the report names the
// others once in the mode the aliases name, and the range's text stays the description alone.
void TestQlcImport::switchedChannelsAreReported()
{
    // The 100..199 range aliases Speed to Macro twice in "Std"; the 200..255 range aliases Speed
    // to Program speed in "Std" and to Macro in "Mode 2".
    const QString effect = u" <Channel Name=\"Effect\">\n  <Group Byte=\"0\">Effect</Group>\n"
                           "  <Capability Min=\"0\" Max=\"99\">No effect</Capability>\n"
                           "  <Capability Min=\"100\" Max=\"199\" Preset=\"Alias\">Colour macro\n"
                           "   <Alias Mode=\"Std\" Channel=\"Speed\" With=\"Macro\"/>\n"
                           "   <Alias Mode=\"Std\" Channel=\"Speed\" With=\"Macro\"/>\n"
                           "  </Capability>\n"
                           "  <Capability Min=\"200\" Max=\"255\" Preset=\"Alias\">Programs\n"
                           "   <Alias Mode=\"Std\" Channel=\"Speed\" With=\"Program speed\"/>\n"
                           "   <Alias Mode=\"Mode 2\" Channel=\"Speed\" With=\"Macro\"/>\n"
                           "  </Capability>\n </Channel>\n"_s;
    // Modes: "Std" holds Effect and Speed, "Mode 2" holds Effect alone, and "Mode 3" holds Effect
    // and Macro.
    const QByteArray xml = definitionXml(effect + groupChannel(u"Speed"_s, u"Speed"_s)
            + groupChannel(u"Macro"_s, u"Colour"_s) + groupChannel(u"Program speed"_s, u"Speed"_s),
        { { u"Effect"_s, u"Speed"_s }, { u"Effect"_s }, { u"Effect"_s, u"Macro"_s } });
    const Definition definition = readSnippet(xml);
    // The <Alias> children add nothing to the range's text, which stays "Colour macro".
    QCOMPARE(definition.channels[0].capabilities[1].text, u"Colour macro"_s);
    const Result<Fixture> standard = importMode(definition, 0);
    QVERIFY2(standard.value.has_value(), qPrintable(standard.message()));
    // In "Std" the note names Speed's other meanings once each, although one alias is written
    // twice.
    QCOMPARE(standard.notes.first(),
        u"Channel 2 \"Speed\" switches with \"Effect\": its other meanings \"Macro\" and \"Program "
        "speed\" were left out."_s);
    // Mode 2 does not hold the switched channel, and mode 3 is named by no alias.
    for (int mode : { 1, 2 }) {
        // Modes 1 and 2 must import without any switch note.
        const Result<Fixture> other = importMode(definition, mode);
        QVERIFY2(other.value.has_value(), qPrintable(other.message()));
        QVERIFY2(
            !other.notes.join(u'\n').contains(u"switches"_s), qPrintable(other.notes.join(u'\n')));
    }
}

void TestQlcImport::channelCountLimits_data()
{
    // Modes of 1 and 36 channels import; 37 is one over the limit; an empty mode is refused
    // separately.
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("error");

    QTest::newRow("one") << 1 << QString();
    QTest::newRow("36") << 36 << QString();
    QTest::newRow("37") << 37 << Msg::modeTooLarge(SnippetFile, "Std", 37);
    QTest::newRow("none") << 0 << Msg::modeEmpty(SnippetFile, "Std");
}

void TestQlcImport::channelCountLimits()
{
    QFETCH(int, channels);
    QFETCH(QString, error);

    // Names "Ch 1" … "Ch n", each with the NoFunction preset.
    QStringList mode;
    for (int i = 0; i < channels; ++i)
        mode << QStringLiteral("Ch %1").arg(i + 1);
    QString described;
    for (const QString &name : mode)
        described += channel(name, "NoFunction");
    // The mode is passed explicitly, so with 0 channels the definition holds one empty "Std" mode
    // rather than none.
    const Result<Fixture> result = importSnippet(definitionXml(described, { mode }));
    // An empty expected error means the import must succeed.
    QCOMPARE(result.message(), error);
    if (error.isEmpty())
        QCOMPARE(result.value->channelCount, channels);
}

// Rows check the fixture name against 8 bytes and a channel label against 6, with a hanzi taking 2
// bytes. For example "Robin 300" is 9 bytes, so dropping the blank gives "Robin300" at exactly 8.
void TestQlcImport::nameAndLabelsFitTheProfile_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("channelName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");

    QTest::newRow("fits whole") << "MAC 600"
                                << "Red 10"
                                << "MAC 600"
                                << "Red 10";
    QTest::newRow("blanks go first") << "Robin 300"
                                     << "Blue 10"
                                     << "Robin300"
                                     << "Blue10";
    // Words are shortened and digits kept until the text fits: "Colour Wheel Rotation" becomes
    // "CoWhRo".
    QTest::newRow("numbers stay, words shorten") << "Robin 100 LEDBeam"
                                                 << "Colour Wheel Rotation"
                                                 << "Robi100L"
                                                 << "CoWhRo";
    QTest::newRow("maker's own name dropped") << "Test Intimidator Spot 355Z IRC"
                                              << "Pan (MSB)"
                                              << "IntS355Z"
                                              << "Pan";
    QTest::newRow("filler words and punctuation dropped") << "Intimidator Wash Zoom 450 IRC"
                                                          << "Speed of the Lamp-Motor"
                                                          << "IntWZ450"
                                                          << "SpLaMo";
    // Five hanzi make 10 bytes, so four fit the 8-byte name; four hanzi make 8 bytes, so three fit
    // the 6-byte label.
    QTest::newRow("hanzi are not cut") << "摇头灯具灯"
                                       << "频闪灯光"
                                       << "摇头灯具"
                                       << "频闪灯";
    // "Dim" plus one hanzi makes 5 bytes; the next hanzi would need 7, so one byte of the label
    // stays unused rather than splitting a character.
    QTest::newRow("half a hanzi left over") << "Spot灯具灯"
                                            << "Dim灯光"
                                            << "Spot灯具"
                                            << "Dim灯";
    // The emoji is outside GBK and is dropped, not replaced.
    QTest::newRow("characters outside GBK dropped") << "\U0001F600Beam"
                                                    << "\U0001F600Dim"
                                                    << "Beam"
                                                    << "Dim";
}

void TestQlcImport::nameAndLabelsFitTheProfile()
{
    QFETCH(QString, model);
    QFETCH(QString, channelName);
    QFETCH(QString, name);
    QFETCH(QString, label);

    // A channel of no attribute keeps a label made from its own name.
    const Result<Fixture> result
        = importSnippet(definitionXml(groupChannel(channelName, "Maintenance"), {}, model));
    QVERIFY2(result.value.has_value(), qPrintable(result.message()));
    QCOMPARE(result.value->name, name);
    QCOMPARE(result.value->rows[0].label, label);
}

// Rows of text, byte budget and the expected fitted text; the budget counts GBK bytes, two per
// hanzi.
void TestQlcImport::fitField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("fitted");

    QTest::newRow("fits") << "Strobe" << 6 << "Strobe";
    QTest::newRow("cut") << "Pan fine" << 6 << "Pan fi";
    // "Amber Section" cut at 6 bytes is "Amber " with a trailing blank, which is dropped.
    QTest::newRow("no blank left at the cut") << "Amber Section" << 6 << "Amber";
    // a, b and 频 take 4 of the 5 bytes; 闪 would need 6, so it is left out whole.
    QTest::newRow("hanzi kept whole") << "ab频闪" << 5 << "ab频";
    // Tabs, newlines and runs of blanks collapse to single blanks and are trimmed at both ends.
    QTest::newRow("tabs and runs of blanks") << "\ta\t b  c\n" << 6 << "a b c";
    QTest::newRow("control character dropped") << "x\x01y" << 6 << "xy";
    QTest::newRow("outside GBK dropped") << "\U0001F600ok" << 6 << "ok";
    QTest::newRow("nothing storable") << "\U0001F600" << 6 << "";
}

void TestQlcImport::fitField()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(QString, fitted);

    // Every fitted result must then pass checkField at the same budget.
    const QString result = Gbk::fitField(text, bytes);
    QCOMPARE(result, fitted);
    QCOMPARE(Gbk::checkField(result, bytes), Gbk::FieldCheck::Fits);
}

void TestQlcImport::brokenFilesAreRefused_data()
{
    // Each row pairs bytes that must not read with the message expected.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // exact, or the start of a parser message

    // Ends with a blank, marking the rows whose message is only checked by its start, since the
    // rest is the XML parser's own text.
    const QString notXml
        = SnippetFile + QStringLiteral(" is not a readable QLC+ fixture definition: ");
    const QByteArray good = definitionXml(channel("Pan", "PositionPan"));

    QTest::newRow("empty") << QByteArray() << notXml;
    QTest::newRow("plain text") << QByteArray("Pan, Tilt, Dimmer") << notXml;
    // Half of a good definition: the document ends with elements still open.
    QTest::newRow("cut short") << good.left(good.size() / 2) << notXml;
    QTest::newRow("mismatched tag")
        << QByteArray("<FixtureDefinition><Model>M</Mode></FixtureDefinition>") << notXml;
    // A second top-level element after the root is not well-formed XML.
    QTest::newRow("garbage after the definition") << good + "<More/>" << notXml;
    // Well-formed XML whose root is not FixtureDefinition gets its own message, not the parser
    // one.
    QTest::newRow("another document")
        << QByteArray("<?xml version=\"1.0\"?><Workspace><Mode Name=\"x\"/></Workspace>")
        << Msg::qlcNotDefinition(SnippetFile);
    QTest::newRow("no mode") << QByteArray(
        "<FixtureDefinition><Model>M</Model>"
        "<Channel Name=\"Pan\" Preset=\"PositionPan\"/></FixtureDefinition>")
                             << Msg::definitionNoMode(SnippetFile);
    // The parser compares each attribute with all before it: 50 000 took 5 s.
    QByteArray crowded = "<FixtureDefinition";
    // The loop runs from 0 to MaxXmlAttributes inclusive, so the tag has one attribute over the
    // limit.
    for (qsizetype a = 0; a <= Import::MaxXmlAttributes; ++a)
        crowded += " A" + QByteArray::number(a) + "=\"x\"";
    // 18 is the length of "<FixtureDefinition", so the crowded opening replaces the root's name
    // and the good definition continues from its own attributes on.
    QTest::newRow("crowded tag") << crowded + good.sliced(good.indexOf("<FixtureDefinition") + 18)
                                 << Msg::qlcTooManyAttributes(
                                        SnippetFile, Import::MaxXmlAttributes);
}

void TestQlcImport::brokenFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    // None of these inputs may produce a definition.
    const Result<Definition> read = readQlcDefinition(bytes, SnippetFile);
    QVERIFY(!read.value.has_value());
    // Prefix rows must also name the line where the parser stopped.
    if (error.endsWith(u' ')) {
        QVERIFY2(read.message().startsWith(error), qPrintable(read.message()));
        QVERIFY2(read.message().contains(QStringLiteral("(line ")), qPrintable(read.message()));
    } else {
        QCOMPARE(read.message(), error);
    }
}

void TestQlcImport::unreadablePathIsRefused()
{
    // A file name in the temporary directory that the test expects not to exist.
    const QString path = QDir::temp().filePath(QStringLiteral("qx7-no-such-file.qxf"));
    const Result<Definition> read = readDefinition(path);
    // The refusal starts with "Cannot open " and the full path.
    QVERIFY(!read.value.has_value());
    QVERIFY2(read.message().startsWith(QStringLiteral("Cannot open ") + path),
        qPrintable(read.message()));
}

void TestQlcImport::damagedCopiesNeverCrash()
{
    // A real definition cut short or with a byte broken at many places: each copy is refused
    // with a message naming it, or imports within the fixture's limits.
    QFile file(QStringLiteral(QX7_TEST_DATA "/qxf/Martin__Martin-MAC600-NT.qxf"));
    // The source of the damaged copies: a full definition from the test data.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    QVERIFY(!original.isEmpty());

    int refused = 0;
    int read = 0;
    // Every 37th byte gives three copies: the file cut before it, the byte replaced by '<', and
    // the byte replaced by 0xff, which is never valid in UTF-8.
    for (qsizetype at = 0; at < original.size(); at += 37) {
        for (const QByteArray &copy : { original.left(at), QByteArray(original).replace(at, 1, "<"),
                 QByteArray(original).replace(at, 1, "\xff") }) {
            const Result<Definition> result = readQlcDefinition(copy, SnippetFile);
            if (!result.value.has_value()) {
                ++refused;
                // A refused copy must name the file at the start of its message.
                QVERIFY(result.message().startsWith(SnippetFile));
                continue;
            }
            ++read;
            // Every mode of a copy that did read is imported.
            for (int m = 0; m < result.value->modes.size(); ++m) {
                const Result<Fixture> imported = importMode(*result.value, m);
                QVERIFY(imported.value.has_value() || imported.message().contains(SnippetFile));
                QVERIFY(imported.value->channelCount <= MaxChannels);
            }
        }
    }
    // Both counts must be above zero, so the damage reaches both the refusal path and the import
    // path.
    QVERIFY(refused > 0);
    QVERIFY(read > 0);
}

void TestQlcImport::libraryDefinitions_data()
{
    QTest::addColumn<QString>("path");

    // Every .qxf file in the data directory, in name order.
    const QDir dir(QStringLiteral(QX7_TEST_DATA "/qxf"));
    const QStringList files = dir.entryList({ QStringLiteral("*.qxf") }, QDir::Files, QDir::Name);
    // The exact count makes an added or lost data file fail here rather than pass unnoticed.
    QCOMPARE(files.size(), 83);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << dir.filePath(file);
}

// Runs once per library file: every mode is imported and held to the fixture's limits, then saved
// and read back.
void TestQlcImport::libraryDefinitions()
{
    QFETCH(QString, path);

    // Every library file must read.
    const Result<Definition> read = readDefinition(path);
    QVERIFY2(read.value.has_value(), qPrintable(read.message()));
    const Definition &definition = *read.value;
    QVERIFY(!definition.modes.isEmpty());
    for (int m = 0; m < definition.modes.size(); ++m) {
        const Mode &mode = definition.modes[m];
        const Result<Fixture> result = importMode(definition, m);
        const QString where = path + QStringLiteral(" [") + mode.name + u']';
        // A mode may be refused only because it has more than MaxChannels channels, and then with
        // the exact too-large message.
        if (!result.value.has_value()) {
            // Refused only for its size, with a message naming the file and the mode.
            QVERIFY2(mode.channels.size() > MaxChannels, qPrintable(where + result.message()));
            QCOMPARE(result.message(), Msg::modeTooLarge(path, mode.name, mode.channels.size()));
            continue;
        }
        const Fixture &f = *result.value;
        QVERIFY2(!f.name.isEmpty(), qPrintable(where));
        // The name must fit the fixture's 8-byte GBK field, as in nameAndLabelsFitTheProfile.
        QVERIFY2(Gbk::checkField(f.name, 8) == Gbk::FieldCheck::Fits, qPrintable(where));
        QCOMPARE(f.channelCount, int(mode.channels.size()));
        QVERIFY(f.channelCount >= 1 && f.channelCount <= MaxChannels);
        int strobeRows = 0;
        // Every row has an attribute above None, a non-empty label that fits 6 bytes, and a
        // default that is an integer from 0 to 255.
        for (int i = 0; i < f.channelCount; ++i) {
            const ChannelRow &row = f.rows[i];
            const QString at = where + QStringLiteral(" channel %1").arg(i + 1);
            QVERIFY2(f.attributeOf(i) > Attr::None, qPrintable(at));
            QVERIFY2(!row.label.isEmpty(), qPrintable(at));
            QVERIFY2(Gbk::checkField(row.label, 6) == Gbk::FieldCheck::Fits, qPrintable(at));
            bool number = false;
            const int value = row.defaultValue.toInt(&number);
            QVERIFY2(number && value >= 0 && value <= 255, qPrintable(at + row.defaultValue));
            // Strobe rows take the records in DMX order, and there may be at most StrobeRecords of
            // them.
            if (f.attributeOf(i) == Attr::ShutterStrobe) {
                QVERIFY2(strobeRows < StrobeRecords, qPrintable(at));
                const StrobeRecord &record = f.strobeRanges[strobeRows++];
                QCOMPARE(f.strobeRecordOf(i), strobeRows - 1);
                // A fast-to-slow range keeps its direction: its minimum is the higher level.
                QVERIFY(record.minimum >= 0 && record.minimum <= 255 && record.maximum >= 0
                    && record.maximum <= 255 && record.minimum != record.maximum);
                // The record's default level equals the row's default value.
                QCOMPARE(record.defaultLevel, value);
            }
        }
        // What the user is told names the channel it concerns.
        for (const QString &note : result.notes)
            QVERIFY2(note.startsWith(QStringLiteral("Channel ")), qPrintable(where + note));

        // Saved with the levels that entering the derived pages gives, it passes "Save"'s
        // checks, and the file opens again to the same fixture.
        Fixture saved;
        // The fixture as a save would leave it, after entering the derived pages.
        const QString refusal = saveRefusal(f, saved);
        QVERIFY2(refusal.isEmpty(), qPrintable(where + u' ' + refusal));
        const Profile written = ProfileWriter::profileOf(saved);
        // The written profile is formatted, parsed again and compared with labels trimmed.
        const Result<Profile> reread = ProfileReader::parse(ProfileWriter::format(written));
        QVERIFY2(reread.value, qPrintable(where + u' ' + reread.message()));
        QCOMPARE(comparable(*reread.value), comparable(written));
    }
}

// What each QLC+ range means in the neutral description: presets are marks, texts are guesses.
void TestQlcImport::capabilitiesInNeutralWords_data()
{
    // Each row is one capability in a channel of the given group, with the neutral reading
    // expected: kind, whether a preset marked it, speed direction, frequency at its minimum,
    // whether it is an open slot, and how many colours it shows.
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("xml"); // one capability
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("hertz");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("colours");

    using C = CapabilityKind;
    // Values left out default to no speed, 0 Hz, not open and no colours.
    const auto row = [](const char *tag, const char *group, const QString &xml, C kind, bool marked,
                         Speed speed = Speed::Unspecified, double hertz = 0, bool open = false,
                         int colours = 0) {
        QTest::newRow(tag) << QString::fromUtf8(group) << xml << int(kind) << marked << int(speed)
                           << hertz << open << colours;
    };
    // The same open shutter appears below without a preset, read from its text, and is then
    // unmarked.
    row("open by preset", "Shutter", capability(0, 9, "ShutterOpen", "Open"), C::ShutterOpen, true);
    row("open by text", "Shutter", capability(0, 9, {}, "Open, auto shade gobos"), C::ShutterOpen,
        false);
    // The Res1 value of the StrobeFrequency preset becomes the frequency at the range's minimum,
    // 1.39 Hz, at a constant speed.
    row("one frequency", "Shutter",
        u"<Capability Min=\"20\" Max=\"29\" Preset=\"StrobeFrequency\" Res1=\"1.39\">x</Capability>"_s,
        C::Strobe, true, Speed::Constant, 1.39);
    row("fast to slow", "Shutter", capability(3, 131, "StrobeFastToSlow", "Strobe"), C::Strobe,
        true, Speed::FastToSlow);
    // Without a preset the frequency comes from the "5 Hz" in the text, and the range is unmarked.
    row("a frequency in the text", "Shutter", capability(30, 39, {}, "Strobe 5 Hz"), C::Strobe,
        false, Speed::Constant, 5);
    row("closed by text", "Shutter", capability(0, 9, {}, "Blackout"), C::ShutterClosed, false);
    // In a Colour group the text "Open" gives an open wheel slot, not an open shutter.
    row("a colour wheel's open slot", "Colour", capability(0, 9, {}, "Open"), C::WheelSlot, false,
        Speed::Unspecified, 0, true);
    // A slot with two Res colours keeps both, and is still one wheel slot.
    row("a split slot", "Colour",
        u"<Capability Min=\"0\" Max=\"9\" Preset=\"ColorDoubleMacro\" Res1=\"#ff0000\" Res2=\"#0000ff\">Red/blue</Capability>"_s,
        C::WheelSlot, true, Speed::Unspecified, 0, false, 2);
    // The ColorMacro preset does not mark a rainbow; it scrolls the wheel and is not a slot.
    row("a rainbow is no slot, whatever its preset", "Colour",
        capability(200, 255, "ColorMacro", "Rainbow"), C::WheelScroll, false);
    // In a Gobo group the ShutterOpen preset marks an open wheel position.
    row("a gobo wheel's open position", "Gobo", capability(0, 9, "ShutterOpen", "Open"),
        C::WheelSlot, true, Speed::Unspecified, 0, true);
}

void TestQlcImport::capabilitiesInNeutralWords()
{
    QFETCH(QString, group);
    QFETCH(QString, xml);
    QFETCH(int, kind);
    QFETCH(bool, marked);
    QFETCH(int, speed);
    QFETCH(double, hertz);
    QFETCH(bool, open);
    QFETCH(int, colours);

    // The channel is named after its group plus " wheel" and holds this one capability.
    const Definition definition
        = readSnippet(definitionXml(groupChannel(group + u" wheel"_s, group, 0, xml)));
    QVERIFY(!definition.channels.first().capabilities.isEmpty());
    const Capability &c = definition.channels.first().capabilities.first();
    QCOMPARE(int(c.kind), kind);
    QCOMPARE(c.marked, marked);
    QCOMPARE(int(c.speed), speed);
    // QCOMPARE on doubles compares fuzzily, so 1.39 read from text matches the literal.
    QCOMPARE(c.frequencyAtMin, hertz);
    QCOMPARE(c.open, open);
    QCOMPARE(c.colours.size(), colours);
}

// Runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(TestQlcImport)
#include "test_qlcimport.moc"

// A colour wheel with split colours and rotation, a gobo wheel with shake ranges beside a second
// gobo wheel, a shutter that the file starts closed, and channels QLC+ groups loosely.
void TestQlcImport::wheelSlotsBecomeSteps()
{
    // Mode "Standard" is chosen by name.
    const Result<Definition> read = readDefinition(QStringLiteral(QX7_TEST_DATA "/wheelspot.qxf"));
    QVERIFY2(read.value.has_value(), qPrintable(read.message()));
    const Result<Fixture> result = importMode(*read.value, u"Standard"_s);
    QVERIFY2(result.value.has_value(), qPrintable(result.message()));
    const Fixture &f = *result.value;

    // Twelve channels; the last two Generic rows are channels QLC+ groups loosely.
    QCOMPARE(attributesOf(f),
        (QList<int> { Attr::Color, Attr::Gobo, Attr::Gobo, Attr::ShutterStrobe, Attr::Red,
            Attr::Red, Attr::ShutterStrobe, Attr::PanTiltSpeed, Attr::PanTiltMacro, Attr::Generic,
            Attr::Generic, Attr::Dimmer }));
    QStringList labels;
    for (int row = 0; row < f.channelCount; ++row)
        labels << f.rows[row].label;
    // Labels of repeated attributes are numbered (Gobo1, Gobo2; Shutt1, Shutt2); the two Generic
    // rows are abbreviated from their names.
    QCOMPARE(labels,
        (QStringList { u"Color"_s, u"Gobo1"_s, u"Gobo2"_s, u"Shutt1"_s, u"Red1"_s, u"Red2"_s,
            u"Shutt2"_s, u"P-Tspd"_s, u"P-Tmac"_s, u"AuPrFa"_s, u"AuPrZo"_s, u"Dimmer"_s }));
    QCOMPARE(f.name, u"Whee575P"_s);

    // Collects column c from the top until the first row that has no value there.
    const auto column = [](const LevelTable &table, int c) {
        QStringList cells;
        for (int row = 0; row < table.rowCount() && table.hasValue(c, row); ++row)
            cells << table.cell(c, row);
        return cells;
    };
    // One step per single colour in DMX order, from the middle of its range; the split
    // white/red slot and the rotation are no steps. Beside the red channels' colour mix, whose
    // steps give the table its rows, the wheel rests open in the rest.
    QCOMPARE(f.boundChannel(Grid::ColourWheel, 0), 1);
    // Four colour steps, then twenty cells at 4, so the column runs to 24 rows; the red channels'
    // mix decides that number.
    QCOMPARE(column(f.colourWheel, 0),
        QStringList({ u"4"_s, u"19"_s, u"29"_s, u"40"_s }) + QStringList(20, u"4"_s));
    // The wheels take turns, each resting open while the other shows its gobos; shake and
    // rotation ranges are no steps.
    QCOMPARE(column(f.gobo, 0), (QStringList { u"3"_s, u"11"_s, u"19"_s, u"3"_s }));
    // While the first wheel shows 3, 11 and 19, the second rests at 4; in the fourth row the first
    // rests at 3 while the second shows 14.
    QCOMPARE(column(f.gobo, 1), (QStringList { u"4"_s, u"4"_s, u"4"_s, u"14"_s }));
    // The shutter the file starts closed starts in its first open range.
    QCOMPARE(f.rows[3].defaultValue, u"24"_s);
    // The strobe record starts at the same 24 as the shutter row's default.
    QCOMPARE(f.strobeRanges[0].defaultLevel, 24);

    // Typed, the steps stay when the pages are entered again, and the profile keeps them.
    Fixture saved;
    // Entering the pages again on save keeps both tables unchanged.
    QCOMPARE(saveRefusal(f, saved), QString());
    QCOMPARE(saved.colourWheel, f.colourWheel);
    QCOMPARE(saved.gobo, f.gobo);
    // Built, parsed back, and the gobo page must still be there.
    const Result<Profile> profile = ProfileReader::parse(ProfileWriter::buildProfile(saved));
    QVERIFY2(profile.value.has_value(), qPrintable(profile.message()));
    QVERIFY(profile.value->gobo.has_value());
    // The two gobo wheels are channels 2 and 3, counted from 1.
    QCOMPARE(profile.value->gobo->channels, (QList<int> { 2, 3 }));
    // The first two levels are the first row of the gobo table, 3 and 4.
    QCOMPARE(profile.value->gobo->levels.first(2), (QList<int> { 3, 4 }));
}

void TestQlcImport::safeDefaults_data()
{
    // The fixture type written into hazer.qxf, and the four defaults expected in channel order.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("values");

    // Pump (a dimmer, 200 in the file), fan (128 in the file), haze output (a dimmer), timer.
    // Off a smoke machine the pump is a Dimmer like any other and starts at full.
    QTest::newRow("a hazer's outputs start at 0")
        << u"Hazer"_s << QStringList { u"0"_s, u"0"_s, u"0"_s, u"30"_s };
    // On a moving head the dimmer channels start at 255 and the others keep the file's 128 and 30.
    QTest::newRow("a moving head keeps the file's defaults but the dimmer's")
        << u"Moving Head"_s << QStringList { u"255"_s, u"128"_s, u"255"_s, u"30"_s };
}

void TestQlcImport::safeDefaults()
{
    QFETCH(QString, type);
    QFETCH(QStringList, values);

    QFile file(QStringLiteral(QX7_TEST_DATA "/hazer.qxf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray xml = file.readAll();
    // Only the <Type> text changes between rows, so any difference in defaults comes from the
    // type.
    xml.replace("<Type>Hazer</Type>", "<Type>" + type.toUtf8() + "</Type>");
    const Result<Fixture> result = importSnippet(xml);
    QVERIFY2(result.value.has_value(), qPrintable(result.message()));
    QStringList actual;
    for (int row = 0; row < result.value->channelCount; ++row)
        actual << result.value->rows[row].defaultValue;
    QCOMPARE(actual, values);
}

void TestQlcImport::firstFittingMode()
{
    const Result<Definition> read = readDefinition(QStringLiteral(QX7_TEST_DATA "/wheelspot.qxf"));
    QVERIFY(read.value.has_value());
    // For wheelspot the first fitting mode is index 1, so mode 0 is passed over.
    QCOMPARE(Import::firstFittingMode(*read.value), 1);
    // A definition whose only mode has 37 channels has no fitting mode and gives -1.
    QCOMPARE(Import::firstFittingMode(readSnippet(dimmersOnly(37))), -1);
}
