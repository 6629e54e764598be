// The format-neutral half of an import: the format table, and the mapping from a neutral
// description to a fixture. The definitions are built here, not read, so the mapping's rules
// are seen apart from any reader.
#include "formats/formats.h"
#include "formats/mapping.h"

#include "formats/importmessages.h"
#include "model/messages.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace qx7;
using namespace qx7::Import;
using namespace Qt::StringLiterals;

namespace {

Capability capability(
    int min, int max, CapabilityKind kind, const QString &text, bool marked = true)
{
    Capability c;
    c.min = min;
    c.max = max;
    c.kind = kind;
    c.marked = marked;
    c.text = text;
    return c;
}

Capability strobeStep(int min, int max, double hertz)
{
    Capability c = capability(min, max, CapabilityKind::Strobe, u"Strobe %1 Hz"_s.arg(hertz));
    c.speed = Speed::Constant;
    c.frequencyAtMin = c.frequencyAtMax = hertz;
    return c;
}

Capability sweep(int min, int max, Speed speed, const QString &text)
{
    Capability c = capability(min, max, CapabilityKind::Strobe, text);
    c.speed = speed;
    return c;
}

Capability slot(int min, int max, const QString &text, QList<Rgb> colours = {}, bool open = false)
{
    Capability c = capability(min, max, CapabilityKind::WheelSlot, text);
    c.colours = colours;
    c.open = open;
    return c;
}

Channel channelOf(const QString &name, ChannelKind kind, QList<Capability> capabilities = {})
{
    Channel c;
    c.key = c.name = name;
    c.kind = kind;
    c.capabilities = capabilities;
    return c;
}

// A definition with one mode that lists every channel in order.
Definition definitionOf(const QList<Channel> &channels, const QStringList &categories = {})
{
    Definition d;
    d.fileName = u"test.def"_s;
    d.manufacturer = u"Test"_s;
    d.model = u"Spot"_s;
    d.categories = categories;
    d.channels = channels;
    Mode mode;
    mode.name = u"Std"_s;
    for (int i = 0; i < channels.size(); ++i)
        mode.channels << ModeSlot { i, channels[i].name };
    d.modes << mode;
    return d;
}

QList<int> column(const LevelTable &table, int c)
{
    QList<int> cells;
    for (int row = 0; row < table.rowCount() && table.hasValue(c, row); ++row)
        cells << table.cell(c, row).toInt();
    return cells;
}

QList<ReportEntry::What> whatOf(const Report &report)
{
    QList<ReportEntry::What> what;
    for (const ReportEntry &entry : report.entries)
        what << entry.what;
    return what;
}

QList<Capability> colourSlots(int count, int from = 0)
{
    QList<Capability> found;
    for (int i = 0; i < count; ++i)
        found << slot(from + i * 8, from + i * 8 + 7, u"Colour %1"_s.arg(i + 1), { 0x102030u + i });
    return found;
}

} // namespace

class TestImport : public QObject
{
    Q_OBJECT

private slots:
    void formatChoice_data();
    void formatChoice();
    void unreadableFiles_data();
    void unreadableFiles();
    void xmlAttributesCounted_data();
    void xmlAttributesCounted();
    void attributeOfKind_data();
    void attributeOfKind();
    void shutterStartsOpen_data();
    void shutterStartsOpen();
    void strobeRuns_data();
    void strobeRuns();
    void colourWheelOpenSlotFirst();
    void reportNamesWhatIsLost();
    void smokeOutputsStartAtZero();
    void stepsAreSlots_data();
    void stepsAreSlots();
    void colourRowsShowOneThing();
    void strobeChoiceReported_data();
    void strobeChoiceReported();
    void purposeDecides_data();
    void purposeDecides();
    void dimmerStartsAtFull_data();
    void dimmerStartsAtFull();
};

void TestImport::formatChoice_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format"); // empty: none

    const QByteArray qlc = "<?xml version=\"1.0\"?>\n<FixtureDefinition xmlns=\"x\">";
    QTest::newRow("suffix and content") << u"a.qxf"_s << qlc << u"QLC+"_s;
    QTest::newRow("suffix in capitals") << u"A.QXF"_s << qlc << u"QLC+"_s;
    QTest::newRow("content without the suffix") << u"a.xml"_s << qlc << u"QLC+"_s;
    QTest::newRow("suffix alone: its reader explains")
        << u"a.qxf"_s << QByteArray("garbage") << u"QLC+"_s;
    QTest::newRow("neither") << u"a.doc"_s << QByteArray("garbage") << QString();
    QTest::newRow("a profile is no definition") << u"a.LDF"_s << QByteArray("DEVICE") << QString();
}

void TestImport::formatChoice()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    const Format *found = formatFor(path, bytes);
    QCOMPARE(found ? QString(found->name) : QString(), format);
}

void TestImport::unreadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");

    QTest::newRow("missing") << u"missing.qxf"_s << Msg::definitionMissing();
    QTest::newRow("folder") << u"folder.qxf"_s << Msg::definitionIsFolder();
    QTest::newRow("FIFO, which would block") << u"fifo.qxf"_s << Msg::definitionNotRegular();
    QTest::newRow("larger than the cap") << u"large.qxf"_s << Msg::definitionTooLarge(16 << 20);
}

void TestImport::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, why);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    if (name.startsWith(u"folder"))
        QVERIFY(QDir(dir.path()).mkdir(name));
    if (name.startsWith(u"fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (name.startsWith(u"large")) {
        // Sparse: a definition's start, then nothing up to one byte over the cap.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<FixtureDefinition>");
        QVERIFY(file.resize((16 << 20) + 1));
    }
    const Result<Definition> read = readDefinition(path);
    QVERIFY(!read.value);
    QCOMPARE(read.message(), Msg::definitionCannotOpen(QDir::toNativeSeparators(path), why));
}

// Counted without parsing, before the XML parser would take seconds over a tag of thousands.
void TestImport::xmlAttributesCounted_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<qsizetype>("most");
    QTest::newRow("none") << QByteArray("<a><b/>text > more</a>") << qsizetype(0);
    QTest::newRow("the widest tag")
        << QByteArray("<a x=\"1\"><b x='1' y = \"2\" z=\"3\"/></a>") << qsizetype(3);
    QTest::newRow("quoted = and >") << QByteArray("<a x=\"=>'\" y='\"='/>") << qsizetype(2);
    QTest::newRow("comment, CDATA and instruction")
        << QByteArray("<?xml version=\"1.0\" a=\"b\"?><a><!-- <b c=d e=f g=h> -->"
                      "<![CDATA[<c d=1 e=2 f=3 g=4>]]><d k=\"v\"/></a>")
        << qsizetype(1);
    QTest::newRow("cut off") << QByteArray("<a x=\"1\" y=\"2") << qsizetype(2);
}

void TestImport::xmlAttributesCounted()
{
    QFETCH(QByteArray, xml);
    QFETCH(qsizetype, most);
    QCOMPARE(mostXmlAttributes(xml), most);
}

void TestImport::attributeOfKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("emitter");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("attribute");

    using K = ChannelKind;
    using E = Emitter;
    const auto row
        = [](const char *tag, K kind, E emitter, int byte, const char *name, int attribute) {
              QTest::newRow(tag) << int(kind) << int(emitter) << byte << QString::fromUtf8(name)
                                 << attribute;
          };
    row("pan fine", K::Pan, E::None, 1, "Pan", Attr::PanFine);
    row("third byte of pan", K::Pan, E::None, 2, "Pan", Attr::Generic);
    row("red fine", K::ColourIntensity, E::Red, 1, "R", Attr::RedFine);
    row("warm white is white", K::ColourIntensity, E::WarmWhite, 0, "WW", Attr::White);
    row("lime has no counterpart", K::ColourIntensity, E::Lime, 0, "Lime", Attr::Generic);
    row("gobo fine has no fine attribute", K::GoboWheel, E::None, 1, "Gobo", Attr::Generic);
    row("strobe speed is the shutter", K::StrobeSpeed, E::None, 0, "Speed", Attr::ShutterStrobe);
    row("zoom has no counterpart", K::Zoom, E::None, 0, "Zoom", Attr::Generic);
    row("fog output is no dimmer", K::FogOutput, E::None, 0, "Fog", Attr::Generic);
    row("unknown by its words", K::Unknown, E::None, 0, "Prism rotation", Attr::PrismMacro);
    row("unknown fine by its words", K::Unknown, E::None, 0, "Focus fine", Attr::Generic);
    row("nothing known", K::Unknown, E::None, 0, "Auto", Attr::Generic);
}

void TestImport::attributeOfKind()
{
    QFETCH(int, kind);
    QFETCH(int, emitter);
    QFETCH(int, byte);
    QFETCH(QString, name);
    QFETCH(int, attribute);
    Channel channel = channelOf(name, ChannelKind(kind));
    channel.colour = Emitter(emitter);
    channel.fine.byte = byte;
    QCOMPARE(attributeOf(channel), attribute);
}

void TestImport::shutterStartsOpen_data()
{
    QTest::addColumn<QList<Capability>>("capabilities");
    QTest::addColumn<int>("defaultValue"); // -1: none
    QTest::addColumn<int>("expected");

    using C = CapabilityKind;
    const Capability closed = capability(0, 9, C::ShutterClosed, u"Closed"_s);
    const Capability autoShade
        = capability(186, 198, C::ShutterOpen, u"Open, auto shade gobos"_s, false);
    QTest::newRow("marked open beats a text that begins with open")
        << QList<Capability> { closed, autoShade, capability(238, 255, C::ShutterOpen, u"Open"_s) }
        << -1 << 246;
    QTest::newRow("a text that is only open beats one that says more") << QList<Capability> {
        closed, autoShade, capability(238, 255, C::ShutterOpen, u"Shutter open"_s, false)
    } << -1 << 246;
    QTest::newRow("the default inside the plainest open range stays") << QList<Capability> { closed,
        capability(200, 255, C::ShutterOpen, u"Open"_s) } << 230 << 230;
    QTest::newRow("a default in a range that says more moves")
        << QList<Capability> { closed, autoShade, capability(238, 255, C::ShutterOpen, u"Open"_s) }
        << 190 << 246;
}

void TestImport::shutterStartsOpen()
{
    QFETCH(QList<Capability>, capabilities);
    QFETCH(int, defaultValue);
    QFETCH(int, expected);
    Channel shutter = channelOf(u"Shutter"_s, ChannelKind::Shutter, capabilities);
    if (defaultValue >= 0)
        shutter.defaultValue = defaultValue;
    const Result<Fixture> result = importMode(definitionOf({ shutter }), 0);
    QVERIFY2(result.value, qPrintable(result.message()));
    QCOMPARE(result.value->rows[0].defaultValue, QString::number(expected));
    QCOMPARE(result.value->strobeRanges[0].defaultLevel, expected);
}

void TestImport::strobeRuns_data()
{
    QTest::addColumn<QList<Capability>>("capabilities");
    QTest::addColumn<int>("minimum"); // the dialog's: the slow end
    QTest::addColumn<int>("maximum");

    QList<Capability> rising { capability(0, 9, CapabilityKind::ShutterClosed, u"Closed"_s) };
    QList<Capability> falling = rising;
    for (int step = 0; step < 14; ++step) {
        rising << strobeStep(10 + step * 10, 19 + step * 10, 1 + step * 0.6);
        falling << strobeStep(10 + step * 10, 19 + step * 10, 9 - step * 0.6);
    }
    rising << capability(150, 159, CapabilityKind::Unknown, u"Sound"_s, false);
    QTest::newRow("steps of one speed each form one run") << rising << 10 << 149;
    QTest::newRow("a run of falling speeds runs fast to slow") << falling << 149 << 10;
    QTest::newRow("two sweeps side by side stay two runs")
        << QList<Capability> { sweep(32, 63, Speed::SlowToFast, u"Strobe zones 2, 3"_s),
               sweep(64, 95, Speed::SlowToFast, u"Strobe all zones"_s) }
        << 32 << 63;
    QTest::newRow("a fast-to-slow sweep keeps its direction")
        << QList<Capability> { sweep(3, 131, Speed::FastToSlow, u"Strobe fast to slow"_s) } << 131
        << 3;
    Capability random = sweep(10, 100, Speed::SlowToFast, u"Random strobe"_s);
    random.random = true;
    QTest::newRow("a plain strobe beats a random one")
        << QList<Capability> { random, strobeStep(101, 110, 5), strobeStep(111, 120, 8) } << 101
        << 120;
}

void TestImport::strobeRuns()
{
    QFETCH(QList<Capability>, capabilities);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    const Result<Fixture> result = importMode(
        definitionOf({ channelOf(u"Shutter"_s, ChannelKind::Shutter, capabilities) }), 0);
    QVERIFY2(result.value, qPrintable(result.message()));
    QCOMPARE(result.value->strobeRanges[0].minimum, minimum);
    QCOMPARE(result.value->strobeRanges[0].maximum, maximum);
}

// The controller must be able to go back to white: the open slot is the first step, wherever
// it lies on the wheel.
void TestImport::colourWheelOpenSlotFirst()
{
    const Channel wheel = channelOf(u"Colour"_s, ChannelKind::ColourWheel,
        { slot(0, 9, u"Red"_s, { 0xff0000 }), slot(10, 19, u"Blue"_s, { 0xff }),
            slot(20, 29, u"Open"_s, {}, true), slot(30, 39, u"Red/blue"_s, { 0xff0000, 0xff }) });
    QCOMPARE(wheelSteps(wheel, Attr::Color), (QList<int> { 24, 4, 14 }));
    Report report;
    const Result<Fixture> result = importMode(definitionOf({ wheel }), 0, &report);
    QVERIFY2(result.value, qPrintable(result.message()));
    QCOMPARE(column(result.value->colourWheel, 0), (QList<int> { 24, 4, 14 }));
    QCOMPARE(whatOf(report), QList<ReportEntry::What> { ReportEntry::What::SplitSlotSkipped });
    QCOMPARE(result.notes, report.lines());
}

// Every part of the source that does not reach the profile is named once, with its channel.
void TestImport::reportNamesWhatIsLost()
{
    using W = ReportEntry::What;
    QList<Capability> goboSlots { slot(0, 3, u"Open"_s, {}, true) };
    for (int i = 1; i < 20; ++i)
        goboSlots << slot(i * 4, i * 4 + 3, u"Gobo %1"_s.arg(i));
    QList<Capability> wheelSlots = colourSlots(30);
    wheelSlots << capability(240, 255, CapabilityKind::WheelRotation, u"Rainbow"_s);
    const QList<Channel> channels {
        channelOf(u"Colour"_s, ChannelKind::ColourWheel, wheelSlots),
        channelOf(u"Gobo 1"_s, ChannelKind::GoboWheel, goboSlots),
        channelOf(u"Gobo 2"_s, ChannelKind::GoboWheel, goboSlots),
        channelOf(u"Zoom"_s, ChannelKind::Zoom),
    };
    Definition definition = definitionOf(channels);
    definition.modes[0].channels << ModeSlot { -1, u"Ghost"_s };
    // A reader's losses: of the whole fixture, of this mode's channel 4, of another mode.
    definition.losses << ReportEntry { W::SourceLoss, 4, u"Zoom"_s, 0, u"Zoom lost."_s, 0 }
                      << ReportEntry { W::SourceLoss, 0, {}, 0, u"What the reader dropped."_s }
                      << ReportEntry { W::SourceLoss, 1, u"Colour"_s, 0, u"Elsewhere."_s, 1 };
    Report report;
    const Result<Fixture> result = importMode(definition, 0, &report);
    QVERIFY2(result.value, qPrintable(result.message()));
    QCOMPARE(whatOf(report),
        (QList<W> { W::SourceLoss, W::NoStep, W::SlotsBeyondTable, W::SlotsNotFitted, W::SourceLoss,
            W::NoCounterpart, W::Undescribed }));
    QCOMPARE(report.lines().first(), u"What the reader dropped."_s);
    QCOMPARE(report.lines().at(4), u"Zoom lost."_s);
    QCOMPARE(report.entries[1].detail, u"\"Rainbow\""_s);
    QCOMPARE(report.entries[2].count, 6);
    // The first wheel's 20 slots, then the second's 19 (its open slot is the shared row): 15
    // find no row of the 24.
    QCOMPARE(report.entries[3].channel, 3);
    QCOMPARE(report.entries[3].count, 15);
    QCOMPARE(column(result.value->gobo, 1).size(), 24);
    QCOMPARE(result.notes, report.lines());
    Fixture saved = *result.value;
    QVERIFY(enterDerivedPages(saved).isEmpty());
    QCOMPARE(ProfileWriter::validate(saved).message(), QString());
}

void TestImport::smokeOutputsStartAtZero()
{
    Channel output = channelOf(u"Output"_s, ChannelKind::FogOutput);
    output.defaultValue = 255;
    Channel fan = channelOf(u"Fan"_s, ChannelKind::Unknown);
    fan.defaultValue = 128;
    Channel timer = channelOf(u"Timer"_s, ChannelKind::Unknown);
    timer.defaultValue = 30;
    const QList<Channel> channels { output, fan, timer };
    for (const QStringList &categories :
        { QStringList { u"Hazer"_s }, QStringList { u"Other"_s } }) {
        const Result<Fixture> result = importMode(definitionOf(channels, categories), 0);
        QVERIFY2(result.value, qPrintable(result.message()));
        const bool hazer = categories.first() == u"Hazer";
        QCOMPARE(result.value->rows[0].defaultValue, u"0"_s);
        QCOMPARE(result.value->rows[1].defaultValue, hazer ? u"0"_s : u"128"_s);
        QCOMPARE(result.value->rows[2].defaultValue, u"30"_s);
    }
}

void TestImport::stepsAreSlots_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<Capability>>("capabilities");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<bool>("noStep"); // ranges that gave no step are named

    const QList<Capability> gobos { slot(0, 9, u"Open"_s, {}, true), slot(10, 19, u"Gobo 1"_s),
        slot(20, 29, u"Gobo 2"_s) };
    // A reader that took these for slots: their words say the wheel moves. A slot's own name
    // says nothing of the kind ("Rotating Dots" is a gobo).
    Capability rotating = slot(231, 240, u"G04 (Rotating Dots)"_s);
    rotating.name = rotating.text;
    Capability turning = slot(241, 250, u"Gobo 1 (rotation)"_s);
    turning.name = u"Gobo 1"_s;
    QTest::newRow("moving words on a slot") << int(ChannelKind::GoboWheel)
                                            << gobos
            + QList<Capability> { slot(200, 215, u"Fw Wheel <<<"_s),
                  slot(216, 230, u"Rndm Selection Audio"_s), rotating, turning,
                  slot(251, 255, u"Gobo 3"_s) }
                                            << QList<int> { 4, 14, 24, 235, 253 } << true;
    QTest::newRow("shake and rotation") << int(ChannelKind::GoboWheel)
                                        << gobos
            + QList<Capability> { capability(30, 99, CapabilityKind::WheelShake, u"Gobo 1 shake"_s),
                  capability(100, 255, CapabilityKind::WheelRotation, u"Wheel spin"_s) }
                                        << QList<int> { 4, 14, 24 } << true;
    // A slot the wheel offers again shows nothing new: the open position at both ends, a colour
    // once as an index and once as a range.
    QTest::newRow("slots offered again")
        << int(ChannelKind::ColourWheel)
        << QList<Capability> { slot(0, 0, u"White"_s, { 0xffffff }, true),
               slot(16, 16, u"Deep red"_s, { 0xc00000 }),
               slot(128, 129, u"White"_s, { 0xffffff }, true),
               slot(130, 137, u"Deep red"_s, { 0xc00000 }),
               slot(138, 145, u"Deep blue"_s, { 0xc0 }) }
        << QList<int> { 0, 16, 141 } << false;
    // A wheel described only by its scroll: a whole colour shows where each range begins and
    // at the end of the last, never mid-way between two.
    Capability redGreen = capability(0, 99, CapabilityKind::WheelScroll, u"Red > green"_s);
    redGreen.colours = { 0xff0000, 0x00ff00 };
    Capability greenBlue = capability(100, 199, CapabilityKind::WheelScroll, u"Green > blue"_s);
    greenBlue.colours = { 0x00ff00, 0x0000ff };
    QTest::newRow("scroll only") << int(ChannelKind::ColourWheel)
                                 << QList<Capability> { redGreen, greenBlue,
                                        capability(
                                            200, 255, CapabilityKind::WheelRotation, u"Rainbow"_s) }
                                 << QList<int> { 0, 100, 199 } << true;
}

void TestImport::stepsAreSlots()
{
    QFETCH(int, kind);
    QFETCH(QList<Capability>, capabilities);
    QFETCH(QList<int>, steps);
    QFETCH(bool, noStep);
    const Channel wheel = channelOf(u"Wheel"_s, ChannelKind(kind), capabilities);
    Report report;
    const Result<Fixture> result = importMode(definitionOf({ wheel }), 0, &report);
    QVERIFY2(result.value, qPrintable(result.message()));
    const bool gobo = ChannelKind(kind) == ChannelKind::GoboWheel;
    QCOMPARE(column(gobo ? result.value->gobo : result.value->colourWheel, 0), steps);
    // The ranges that gave no step are named, in one line.
    const auto named = std::count_if(report.entries.begin(), report.entries.end(),
        [](const ReportEntry &e) { return e.what == ReportEntry::What::NoStep; });
    QCOMPARE(named, noStep ? 1 : 0);
}

// Each colour of the table shows one thing: one wheel's slot with the other wheel open and
// CMY at 0, or a CMY mix with both wheels open; no row comes twice.
void TestImport::colourRowsShowOneThing()
{
    const QList<Capability> first { slot(0, 9, u"Open"_s, {}, true),
        slot(10, 19, u"Red"_s, { 0xff0000 }), slot(20, 29, u"Blue"_s, { 0xff }) };
    const QList<Capability> second { slot(0, 9, u"Open"_s, {}, true),
        slot(10, 19, u"Green"_s, { 0xff00 }), slot(20, 29, u"Pink"_s, { 0xff80c0 }) };
    Channel cyan = channelOf(u"Cyan"_s, ChannelKind::ColourIntensity);
    cyan.colour = Emitter::Cyan;
    Channel magenta = channelOf(u"Magenta"_s, ChannelKind::ColourIntensity);
    magenta.colour = Emitter::Magenta;
    Channel yellow = channelOf(u"Yellow"_s, ChannelKind::ColourIntensity);
    yellow.colour = Emitter::Yellow;
    const Result<Fixture> result
        = importMode(definitionOf({ cyan, magenta, yellow,
                         channelOf(u"Colour 1"_s, ChannelKind::ColourWheel, first),
                         channelOf(u"Colour 2"_s, ChannelKind::ColourWheel, second) }),
            0);
    QVERIFY2(result.value, qPrintable(result.message()));
    Fixture f = *result.value;
    QCOMPARE(column(f.colourWheel, 0).first(5), (QList<int> { 4, 14, 24, 4, 4 }));
    QCOMPARE(column(f.colourWheel, 1).first(5), (QList<int> { 4, 4, 4, 14, 24 }));
    QCOMPARE(column(f.cmy, 0).first(5), (QList<int> { 0, 0, 0, 0, 0 }));
    QCOMPARE(column(f.colourWheel, 0).size(), 24);
    QCOMPARE(column(f.cmy, 0).size(), 24);
    QSet<QList<int>> rows;
    for (int step = 0; step < 24; ++step) {
        const QList<int> row { f.colourWheel.number(0, step), f.colourWheel.number(1, step),
            f.cmy.number(0, step), f.cmy.number(1, step), f.cmy.number(2, step) };
        const bool wheelShows = row[0] != 4 || row[1] != 4;
        const bool mixShows = row[2] > 0 || row[3] > 0 || row[4] > 0;
        QVERIFY2(!(wheelShows && mixShows), qPrintable(u"step %1"_s.arg(step + 1)));
        QVERIFY2(!(row[0] != 4 && row[1] != 4), qPrintable(u"step %1"_s.arg(step + 1)));
        QVERIFY2(!rows.contains(row), qPrintable(u"step %1 repeats"_s.arg(step + 1)));
        rows.insert(row);
    }
    QVERIFY(enterDerivedPages(f).isEmpty());
    QCOMPARE(ProfileWriter::validate(f).message(), QString());
}

void TestImport::strobeChoiceReported_data()
{
    using W = ReportEntry::What;
    using Why = ReportEntry::Why;
    QTest::addColumn<QList<Capability>>("capabilities");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<W>>("report");
    QTest::addColumn<QList<Why>>("why");

    const Capability open = capability(0, 7, CapabilityKind::ShutterOpen, u"Open"_s);
    Capability random = sweep(192, 223, Speed::SlowToFast, u"Random slow - fast"_s);
    // The source did not mark it random: its words do.
    QTest::newRow("plain over random by its words")
        << QList<Capability> { open, random, sweep(64, 95, Speed::SlowToFast, u"Strobe"_s) } << 64
        << 95 << QList<W> { W::StrobeTaken, W::StrobePassedOver }
        << QList<Why> { Why::None, Why::Random };
    QTest::newRow("plain over a fade effect")
        << QList<Capability> { open,
               sweep(112, 125, Speed::SlowToFast, u"Fade effect with dimmer (slow - fast)"_s),
               sweep(130, 160, Speed::SlowToFast, u"Strobe slow to fast"_s) }
        << 130 << 160 << QList<W> { W::StrobeTaken, W::StrobePassedOver }
        << QList<Why> { Why::None, Why::Effect };
    QTest::newRow("random only, said so")
        << QList<Capability> { open, random } << 192 << 223 << QList<W> { W::StrobeTaken }
        << QList<Why> { Why::Random };
    QTest::newRow("pulse only, said so")
        << QList<Capability> { open, capability(8, 99, CapabilityKind::Pulse, u"Pulse"_s) } << 8
        << 99 << QList<W> { W::StrobeTaken } << QList<Why> { Why::Effect };
    QTest::newRow("one plain strobe: nothing to say")
        << QList<Capability> { open, sweep(8, 99, Speed::SlowToFast, u"Strobe"_s) } << 8 << 99
        << QList<W> {} << QList<Why> {};
}

void TestImport::strobeChoiceReported()
{
    QFETCH(QList<Capability>, capabilities);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QList<ReportEntry::What>, report);
    QFETCH(QList<ReportEntry::Why>, why);
    Report made;
    const Result<Fixture> result = importMode(
        definitionOf({ channelOf(u"Shutter"_s, ChannelKind::Shutter, capabilities) }), 0, &made);
    QVERIFY2(result.value, qPrintable(result.message()));
    QCOMPARE(result.value->strobeRanges[0].minimum, minimum);
    QCOMPARE(result.value->strobeRanges[0].maximum, maximum);
    QList<ReportEntry::What> choice;
    QList<ReportEntry::Why> reasons;
    for (const ReportEntry &entry : std::as_const(made.entries)) {
        if (entry.what == ReportEntry::What::StrobeTaken
            || entry.what == ReportEntry::What::StrobePassedOver) {
            choice << entry.what;
            reasons << entry.why;
        }
    }
    QCOMPARE(choice, report);
    QCOMPARE(reasons, why);
    if (!report.isEmpty())
        QCOMPARE(made.entries[0].minimum, minimum);
}

void TestImport::purposeDecides_data()
{
    QTest::addColumn<Channel>("channel");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<bool>("controlKept");

    // Four preset colours among wide effect ranges: a colour macro, not an effect.
    QList<Capability> macro;
    for (int i = 0; i < 4; ++i) {
        Capability c = capability(
            i * 10, i * 10 + 9, CapabilityKind::ColourPreset, u"Colour %1"_s.arg(i + 1));
        c.colours = { 0x112233u + i };
        macro << c;
    }
    macro << capability(40, 255, CapabilityKind::Effect, u"Colour chase"_s);
    QTest::newRow("colour presets beside a wider effect")
        << channelOf(u"Effects"_s, ChannelKind::Effect, macro) << int(Attr::ColorMacro) << false;
    QTest::newRow("two presets stay an effect")
        << channelOf(u"Effects"_s, ChannelKind::Effect, macro.mid(2)) << int(Attr::Effect) << false;
    // A wheel's rotation channel the reader took for a further wheel: it selects no slot.
    QTest::newRow("gobo wheel that only turns")
        << channelOf(u"Gobo Rotation"_s, ChannelKind::GoboWheel,
               { capability(0, 127, CapabilityKind::Rotation, u"Index"_s),
                   capability(128, 255, CapabilityKind::WheelRotation, u"Spin"_s) })
        << int(Attr::GoboRotate) << false;
    QTest::newRow("gobo wheel with slots stays") << channelOf(u"Gobo"_s, ChannelKind::GoboWheel,
        { slot(0, 127, u"Gobo 1"_s),
            capability(128, 255, CapabilityKind::WheelRotation, u"Spin"_s) })
                                                 << int(Attr::Gobo) << false;
    // A shutter the source keeps under an effect or a mode ("Effects1", "ColorMixMode").
    QTest::newRow("strobes inside an effect channel")
        << channelOf(u"Effects"_s, ChannelKind::Effect,
               { capability(0, 9, CapabilityKind::Effect, u"Effect 1"_s),
                   capability(10, 99, CapabilityKind::Pulse, u"Pulse open"_s),
                   capability(100, 199, CapabilityKind::Strobe, u"Strobe"_s),
                   capability(200, 255, CapabilityKind::Effect, u"Effect 2"_s) })
        << int(Attr::ShutterStrobe) << false;
    QTest::newRow("strobes inside a mode channel")
        << channelOf(u"Colour mix mode"_s, ChannelKind::Maintenance,
               { capability(0, 9, CapabilityKind::Maintenance, u"RGBW"_s),
                   capability(10, 19, CapabilityKind::ShutterOpen, u"Open"_s),
                   capability(20, 99, CapabilityKind::Strobe, u"Strobe"_s) })
        << int(Attr::ShutterStrobe) << false;
    QTest::newRow("one strobe among effects stays an effect")
        << channelOf(u"Effects"_s, ChannelKind::Effect,
               { capability(0, 99, CapabilityKind::Effect, u"Chase"_s),
                   capability(100, 199, CapabilityKind::Strobe, u"Strobe"_s) })
        << int(Attr::Effect) << false;
    // A fader at full must not reset the head.
    QTest::newRow("rotation with a reset at the top")
        << channelOf(u"Effect rotation"_s, ChannelKind::EffectRotation,
               { capability(0, 239, CapabilityKind::Rotation, u"Rotation"_s),
                   capability(240, 255, CapabilityKind::Unknown, u"Reset"_s, false) })
        << int(Attr::Generic) << true;
    QTest::newRow("shutter keeps its reset range") << channelOf(u"Shutter"_s, ChannelKind::Shutter,
        { capability(0, 7, CapabilityKind::ShutterOpen, u"Open"_s),
            capability(250, 255, CapabilityKind::Maintenance, u"Reset"_s) })
                                                   << int(Attr::ShutterStrobe) << false;
}

void TestImport::purposeDecides()
{
    QFETCH(Channel, channel);
    QFETCH(int, attribute);
    QFETCH(bool, controlKept);
    Report report;
    const Result<Fixture> result = importMode(definitionOf({ channel }), 0, &report);
    QVERIFY2(result.value, qPrintable(result.message()));
    QCOMPARE(result.value->attributeOf(0), attribute);
    const bool kept = std::any_of(report.entries.begin(), report.entries.end(),
        [](const ReportEntry &e) { return e.what == ReportEntry::What::ControlKept; });
    QCOMPARE(kept, controlKept);
}

void TestImport::dimmerStartsAtFull_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("source"); // -1: the source gives none
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<QString>("value");

    QTest::newRow("source at 0") << 0 << 0 << QStringList() << u"255"_s;
    QTest::newRow("source at 12") << 0 << 12 << QStringList() << u"255"_s;
    QTest::newRow("source gives none") << 0 << -1 << QStringList() << u"255"_s;
    QTest::newRow("fine byte") << 1 << 255 << QStringList() << u"0"_s;
    // A smoke machine's output is safe first: the Dimmer rule never fires its pump.
    QTest::newRow("hazer's output") << 0 << 200 << QStringList { u"Hazer"_s } << u"0"_s;
}

void TestImport::dimmerStartsAtFull()
{
    QFETCH(int, byte);
    QFETCH(int, source);
    QFETCH(QStringList, categories);
    QFETCH(QString, value);
    Channel dimmer = channelOf(u"Output"_s, ChannelKind::Intensity);
    dimmer.fine.byte = byte;
    if (source >= 0)
        dimmer.defaultValue = source;
    const Result<Fixture> result = importMode(definitionOf({ dimmer }, categories), 0);
    QVERIFY2(result.value, qPrintable(result.message()));
    QCOMPARE(result.value->rows[0].defaultValue, value);
}

QTEST_APPLESS_MAIN(TestImport)
#include "test_import.moc"
