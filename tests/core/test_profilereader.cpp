/*
 * Tests ProfileReader::parse and applyProfile: the example read back field by field, round trips
 * through ProfileWriter for several built fixtures, the fixed-width channel row, load-time
 * messages, and each kind of refusal. The helpers turn the example's bytes into variants.
 * editLines splits them into lines, runs an edit and rejoins them with CR LF; replaceLine and
 * removeLine build on it, and replaceBytes does a plain byte replacement. Build and Patch are
 * std::function types carried through data columns. The last tests feed truncated and randomly
 * mutated bytes to check that the reader always answers and that whatever it accepts writes back
 * stably.
 */
#include "model/defaulttables.h"
#include "model/messages.h"
#include "profile/profilefile.h"
#include "profile/profilereader.h"
#include "profile/profilewriter.h"
#include "profilefixtures.h"
#include "throughprofile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

using Build = std::function<Fixture()>;
using Patch = std::function<QByteArray(QByteArray)>;
// Q_DECLARE_METATYPE lets QTest::addColumn and QFETCH carry these std::function values.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Patch)

namespace {

// Puts CR LF after every line, the last included.
QByteArray joinLines(const QByteArrayList &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Returns the index of the first line that starts with the prefix, or -1. Callers index with the
// result directly, so each prefix they pass must be present.
qsizetype indexOfLine(const QByteArrayList &lines, const QByteArray &start)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(start))
            return i;
    }
    return -1;
}

// Edits the example profile line by line.
Patch editLines(std::function<void(QByteArrayList &)> edit)
{
    return [edit](QByteArray bytes) {
        QByteArrayList lines = profileLines(bytes);
        edit(lines);
        return joinLines(lines);
    };
}

Patch replaceLine(const QByteArray &start, const QByteArray &with)
{
    // Only the first line with that prefix is replaced, and the new text replaces the whole line.
    return editLines(
        [start, with](QByteArrayList &lines) { lines[indexOfLine(lines, start)] = with; });
}

Patch removeLine(const QByteArray &start)
{
    return editLines([start](QByteArrayList &lines) { lines.removeAt(indexOfLine(lines, start)); });
}

Patch replaceBytes(const QByteArray &before, const QByteArray &after)
{
    return [before, after](QByteArray bytes) { return bytes.replace(before, after); };
}

// On a parse refusal it logs the message and returns a default Fixture, leaving *messages as the
// caller set it. Otherwise *messages receives whatever applyProfile reported.
Fixture loaded(const QByteArray &bytes, QStringList *messages = nullptr)
{
    const Result<Profile> parsed = ProfileReader::parse(bytes);
    Fixture f;
    if (!parsed.value) {
        qWarning() << parsed.message();
        return f;
    }
    const QStringList said = applyProfile(f, *parsed.value);
    if (messages)
        *messages = said;
    return f;
}

// The name and labels equal section tags such as CHANNEL, GOBO and DMXEND, so the round trip shows
// that a label is never taken for a tag.
Fixture namesLikeTags()
{
    Fixture f;
    f.setName(u"CHANNEL"_s);
    chooseAll(f, { Attr::Gobo, Attr::Show, Attr::Red, Attr::Green, Attr::Blue, Attr::Pan });
    f.setLabel(0, u"GOBO"_s);
    f.setLabel(1, u"SHOW"_s);
    f.setLabel(2, u"COLOUR"_s);
    f.setLabel(3, u"DMXEND"_s);
    f.setLabel(4, u"CEND"_s);
    f.setLabel(5, u"DMX 1"_s);
    // Both pages are entered so that the colour, gobo and show tables are written. The gobo column
    // gets two rows and the show column one.
    enterPage(f, Page::ColourMix, Origin::PageButton);
    enterPage(f, Page::GoboShow, Origin::PageButton);
    fillColumn(f.gobo, 0, { u"7"_s, u"8"_s });
    fillColumn(f.shows, 0, { u"9"_s });
    return f;
}

} // namespace

class TestProfileReader : public QObject
{
    Q_OBJECT

private slots:
    void exampleReadsBack();
    void roundTrip_data();
    void roundTrip();
    void tailBlock_data();
    void tailBlock();
    void strobeBeyondFourRecords();
    void levelsAsTheBoxesTakeThem_data();
    void levelsAsTheBoxesTakeThem();
    void colourColumnsOutsideTheTableKeepDefaults_data();
    void colourColumnsOutsideTheTableKeepDefaults();
    void loadMessages_data();
    void loadMessages();
    void openingReplacesTheWholeFixture();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void fileChecks();
    void everyTruncationIsRefused();
    void mutatedBytesNeverBreakTheReader();
};

void TestProfileReader::exampleReadsBack()
{
    const Result<Profile> parsed = ProfileReader::parse(spotBytes());
    QVERIFY2(parsed.value, qPrintable(parsed.message()));
    const Profile &p = *parsed.value;
    QCOMPARE(p.name, u"SPOT"_s);
    QCOMPARE(p.channels.size(), 9);
    QCOMPARE(p.channels[3].attribute, Attr::ShutterStrobe);
    QCOMPARE(p.channels[3].minimum, 10);
    QCOMPARE(p.channels[3].maximum, 250);
    QCOMPARE(p.channels[4].label, u"Red"_s);
    // Table channels are 1-based, and levels run row by row: 3 rows times 3 channels gives these 9
    // values.
    QCOMPARE(p.colour->channels, (QList<int> { 5, 6, 7 }));
    QCOMPARE(p.colour->rowCount, 3);
    QCOMPARE(p.colour->levels, (QList<int> { 255, 0, 0, 0, 255, 0, 0, 0, 255 }));
    QCOMPARE(p.gobo->rowCount, 3);
    QCOMPARE(p.gobo->levels, (QList<int> { 10, 20, 30 }));
    QCOMPARE(p.show->channels, QList<int> { 9 });

    QStringList messages;
    Fixture f = loaded(spotBytes(), &messages);
    QCOMPARE(messages, QStringList());
    QCOMPARE(f.colourMix.cell(0, 0), u"255"_s);
    QCOMPARE(f.colourMix.cell(0, 3), QString()); // rows after the last written one stay empty
    QCOMPARE(f.rows[3].hasDefaultButton(), true);
    QCOMPARE(f.rows[4].look(), ValueLook::Fixed);
    // Reading and then writing gives back the example's exact bytes. The fixture equals the
    // example as throughProfile leaves it.
    QCOMPARE(ProfileWriter::buildProfile(f), spotBytes());
    QVERIFY(f == throughProfile(spotFixture()));
}

void TestProfileReader::roundTrip_data()
{
    QTest::addColumn<Build>("build");

    QTest::newRow("example") << Build(spotFixture);
    QTest::newRow("names and labels that look like tags") << Build(namesLikeTags);
    // The name and labels carry leading and trailing blanks, and one label is all blanks. The
    // round trip must keep them as they are.
    QTest::newRow("GBK text, blanks kept") << Build([] {
        Fixture f;
        f.setName(u"红绿 灯 "_s);
        chooseAll(f, { Attr::Dimmer, Attr::Generic, Attr::Prism });
        f.setLabel(0, u" 亮度 "_s);
        f.setLabel(1, u"      "_s);
        f.setLabel(2, u"棱"_s);
        f.setValue(0, u"007"_s);
        return f;
    });
    // Two RGB groups, a White, two Color channels and a strobe on channel 10, with colour-mix
    // columns 6 to 8 and a full colour-wheel column.
    QTest::newRow("RGB groups and a colour wheel") << Build([] {
        Fixture f;
        f.setName(u"WASH"_s);
        chooseAll(f,
            { Attr::Red, Attr::Green, Attr::Blue, Attr::White, Attr::Red, Attr::Green, Attr::Blue,
                Attr::Color, Attr::Color, Attr::ShutterStrobe });
        f.openStrobeRange(9);
        f.acceptStrobeRange(9, { u"2"_s, u"5"_s, u"250"_s });
        enterPage(f, Page::ColourMix, Origin::PageButton);
        enterPage(f, Page::CmyWheel, Origin::PageButton);
        fillColumn(f.colourMix, 6, { u"1"_s, u"2"_s });
        fillColumn(f.colourMix, 7, { u"3"_s, u"4"_s });
        fillColumn(f.colourMix, 8, { u"5"_s, u"6"_s });
        fillColumn(f.colourWheel, 1, QStringList(24, u"12"_s));
        return f;
    });
    // All 36 channels are used: four cyan, four magenta, three yellow, five gobo and four show
    // channels, the gobo count being the five the GOBO refusal names. Each show column is filled
    // to 12 rows, the SHOW row cap.
    QTest::newRow("CMY, five gobos, four shows, 36 channels") << Build([] {
        QList<int> attributes = repeated(Attr::Generic, 36);
        for (int row : { 0, 3, 6, 9 })
            attributes[row] = Attr::Cyan;
        for (int row : { 1, 4, 7, 10 })
            attributes[row] = Attr::Magenta;
        for (int row : { 2, 5, 8 })
            attributes[row] = Attr::Yellow;
        for (int row : { 20, 21, 22, 23, 35 })
            attributes[row] = Attr::Gobo;
        for (int row : { 30, 31, 32, 33 })
            attributes[row] = Attr::Show;
        Fixture f;
        f.setName(u"BIG"_s);
        chooseAll(f, attributes);
        enterPage(f, Page::CmyWheel, Origin::PageButton);
        enterPage(f, Page::GoboShow, Origin::PageButton);
        for (int j = 0; j < 5; ++j)
            fillColumn(f.gobo, j, QStringList(24, QString::number(j * 50)));
        for (int j = 0; j < 4; ++j)
            fillColumn(f.shows, j, QStringList(12, QString::number(255 - j)));
        return f;
    });
}

void TestProfileReader::roundTrip()
{
    QFETCH(Build, build);
    Fixture original = build();
    // The built fixture must pass validation first, so any later difference comes from reading and
    // not from an unwritable original.
    QCOMPARE(ProfileWriter::validate(original).message(), QString());
    const QByteArray bytes = ProfileWriter::buildProfile(original);

    QStringList messages;
    Fixture f = loaded(bytes, &messages);
    QCOMPARE(messages, QStringList());
    QCOMPARE(f.name, original.name);
    QCOMPARE(ProfileWriter::validate(f).message(), QString());
    QCOMPARE(ProfileWriter::buildProfile(f), bytes);
    // The read fixture is compared with throughProfile(original) rather than with original.
    // Checking field by field before the whole fixture makes a failure name the part that differs.
    const Fixture expected = throughProfile(original);
    for (int i = 0; i < MaxChannels; ++i)
        QCOMPARE(f.rows[i], expected.rows[i]);
    QVERIFY(f.strobeRanges == expected.strobeRanges);
    QCOMPARE(f.colourMix, expected.colourMix);
    QCOMPARE(f.cmy, expected.cmy);
    QCOMPARE(f.colourWheel, expected.colourWheel);
    QCOMPARE(f.gobo, expected.gobo);
    QCOMPARE(f.shows, expected.shows);
    QVERIFY(f == expected);
}

// Each row replaces the Pan line of a two-channel profile. After the label, a code 0 row reads an
// attribute index (99 or blank giving GenericShowingLabel), a letter code ignores the index, and
// code T reads a strobe minimum and maximum. The expected labels keep the trailing blanks shown.
void TestProfileReader::tailBlock_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    QTest::newRow("code 0, index 35") << QByteArray("1    0      0  1    Effect        35")
                                      << int(Attr::Effect) << u"Effect"_s << 0 << 255;
    QTest::newRow("code 0, one digit") << QByteArray("1    0      0  1    X         5")
                                       << int(Attr::PanTiltSpeed) << u"X"_s << 0 << 255;
    QTest::newRow("index 99 is generic")
        << QByteArray("1    0      0  1    Effect        99") << int(Attr::GenericShowingLabel)
        << u"Effect"_s << 0 << 255;
    QTest::newRow("blank index is generic")
        << QByteArray("1    0      0  1    Fx            ") << int(Attr::GenericShowingLabel)
        << u"Fx  "_s << 0 << 255;
    QTest::newRow("letter code, index ignored")
        << QByteArray("1    K    128  1    Pan           99") << int(Attr::Pan) << u"Pan   "_s << 0
        << 255;
    QTest::newRow("short strobe label") << QByteArray("1    T      9  1    St    2  250")
                                        << int(Attr::ShutterStrobe) << u"St"_s << 2 << 250;
    QTest::newRow("strobe range 0 to 0") << QByteArray("1    T      0  1    Shuttr    0    0")
                                         << int(Attr::ShutterStrobe) << u"Shuttr"_s << 0 << 0;
    QTest::newRow("6-byte label, range 100 to 200")
        << QByteArray("1    T      0  1    Strobe  100  200") << int(Attr::ShutterStrobe)
        << u"Strobe"_s << 100 << 200;
}

void TestProfileReader::tailBlock()
{
    QFETCH(QByteArray, row);
    QFETCH(int, attribute);
    QFETCH(QString, label);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    // Two channels, so that a strobe minimum ends in the digit of the next channel number.
    Fixture source;
    source.setName(u"T"_s);
    chooseAll(source, { Attr::Pan, Attr::Tilt });
    const QByteArray bytes
        = ProfileWriter::buildProfile(source).replace("1    K    128  1    Pan            1", row);
    QStringList messages;
    const Fixture f = loaded(bytes, &messages);
    QCOMPARE(messages, QStringList());
    QCOMPARE(f.channelCount, 2);
    QCOMPARE(f.rows[0].attribute, attribute);
    QCOMPARE(f.rows[0].label, label);
    // Rows that are not strobes expect 0 and 255 here, so strobeRanges[0] keeps those values when
    // no range is read.
    QCOMPARE(f.strobeRanges[0].minimum, minimum);
    QCOMPARE(f.strobeRanges[0].maximum, maximum);
    QCOMPARE(f.rows[1].attribute, int(Attr::Tilt));
    QCOMPARE(f.rows[1].label, u"Tilt  "_s);
    QCOMPARE(f.rows[1].defaultValue, u"128"_s);
}

// Six strobe channels are more than the four strobe records a fixture keeps; forceAttributes sets
// them in spite of that. Channels 5 and 6 each get a strobeRangeNotKept message, record 3 holds 0,
// 255 and 3, and channel 6 still loads its default 5 with its default button. Validation then
// refuses with tooManyChannels for Shutter/Strobe and 4.
void TestProfileReader::strobeBeyondFourRecords()
{
    Fixture source;
    source.setName(u"STROBES"_s);
    forceAttributes(source, repeated(Attr::ShutterStrobe, 6));
    for (int i = 0; i < 6; ++i) {
        source.rows[i].label = u"S"_s;
        source.rows[i].defaultValue = QString::number(i);
    }
    QByteArray bytes = ProfileWriter::buildProfile(source);
    // Channel 6 gets a range other than 0 to 255, so its message must show the range read from the
    // file.
    bytes.replace("6    T      5  6    S    0  255", "6    T      5  6    S   60  160");

    QStringList messages;
    const Fixture f = loaded(bytes, &messages);
    QCOMPARE(messages,
        (QStringList { Msg::strobeRangeNotKept(5, 0, 255), Msg::strobeRangeNotKept(6, 60, 160) }));
    QCOMPARE(f.strobeRanges[3], (StrobeRecord { 0, 255, 3 }));
    QCOMPARE(f.rows[5].defaultValue, u"5"_s);
    QCOMPARE(f.rows[5].hasDefaultButton(), true);
    QCOMPARE(ProfileWriter::validate(f).message(), Msg::tooManyChannels(u"Shutter/Strobe"_s, 4));
}

void TestProfileReader::levelsAsTheBoxesTakeThem_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("shownValue");
    QTest::addColumn<QStringList>("cells");

    // Pads the expected column to its 24 cells, so unlisted cells are empty.
    const auto cells = [](QStringList top) {
        top.resize(24);
        return top;
    };
    // A default of 300 shows as 255, and gobo levels 300 and 999 become 255 in their cells.
    QTest::newRow("above 255") << 300 << QList<int> { 300, 0, 7, 999 } << u"255"_s
                               << cells({ u"255"_s, u"0"_s, u"7"_s, u"255"_s });
    QTest::newRow("no levels") << 0 << QList<int> {} << u"0"_s << cells({});
    // Only a profile made in code can hold these; they pass through the boxes' own rules.
    QTest::newRow("not three digits")
        << -12 << QList<int> { 5, -1, 9, 1000 } << u"12"_s << cells({ u"5"_s, QString(), u"9"_s });
}

void TestProfileReader::levelsAsTheBoxesTakeThem()
{
    QFETCH(int, value);
    QFETCH(QList<int>, levels);
    QFETCH(QString, shownValue);
    QFETCH(QStringList, cells);

    // Gobo and Dimmer share the default, and the gobo table has one column bound to channel 1 with
    // one row per level.
    Profile p;
    p.name = u"LEVELS"_s;
    for (int attribute : { Attr::Gobo, Attr::Dimmer }) {
        ProfileChannel c;
        c.attribute = attribute;
        c.code = attributeCode(attribute);
        c.defaultValue = value;
        c.label = u"L"_s;
        p.channels << c;
    }
    ProfileTable gobo;
    gobo.channels = { 1 };
    for (int level : levels)
        gobo.appendRow(std::span(&level, 1));
    p.gobo = gobo;

    Fixture f;
    QCOMPARE(applyProfile(f, p), QStringList());
    // rows is 0-based, so rows[1] is the Dimmer channel, whose box shows the default after the
    // boxes' rules.
    QCOMPARE(f.rows[1].defaultValue, shownValue);
    QCOMPARE(columnTexts(f.gobo, 0), cells);
}

void TestProfileReader::colourColumnsOutsideTheTableKeepDefaults_data()
{
    QTest::addColumn<QList<int>>("levels"); // one row for the red and green channels
    QTest::addColumn<QStringList>("red");

    const auto cells = [](QStringList top) {
        top.resize(24);
        return top;
    };
    // The one row fills red's column with 10 in its first cell and leaves the rest empty.
    QTest::newRow("short table") << QList<int> { 10, 20 } << cells({ u"10"_s });
    // A level of four digits goes through the cell rule, which refuses it over the default.
    QTest::newRow("four digits") << QList<int> { 1000, 20 }
                                 << cells({ QString::number(Defaults::threeColoursRed[0]) });
}

// The table names red and green; blue's column keeps the steps the page entry gives it.
void TestProfileReader::colourColumnsOutsideTheTableKeepDefaults()
{
    QFETCH(QList<int>, levels);
    QFETCH(QStringList, red);

    Profile p;
    p.name = u"RGB"_s;
    for (int attribute : { Attr::Red, Attr::Green, Attr::Blue }) {
        ProfileChannel c;
        c.attribute = attribute;
        c.code = attributeCode(attribute);
        c.label = u"L"_s;
        p.channels << c;
    }
    ProfileTable colour;
    // Channels 1 and 2 are red and green; blue, channel 3, lies outside the table.
    colour.channels = { 1, 2 };
    colour.appendRow(levels);
    p.colour = colour;

    Fixture f;
    QCOMPARE(applyProfile(f, p), QStringList());
    QCOMPARE(columnTexts(f.colourMix, 0), red);
    QStringList blue;
    // Blue's expected column is the threeColoursBlue defaults in full.
    for (int level : Defaults::threeColoursBlue)
        blue << QString::number(level);
    QCOMPARE(columnTexts(f.colourMix, 2), blue);
}

// Each patch keeps the profile loadable but produces messages. The test also checks that all 9
// channels still load.
void TestProfileReader::loadMessages_data()
{
    QTest::addColumn<Patch>("patch");
    QTest::addColumn<QStringList>("messages");

    // V is an unknown code on channel 2 and is reported with the channel number.
    QTest::newRow("unknown attribute code") << replaceBytes("2    L    128", "2    V    128")
                                            << QStringList { Msg::unknownAttributeCode(2, u"V"_s) };
    QTest::newRow("colour table names a channel without a colour column") << editLines(
        [](QByteArrayList &lines) {
            const qsizetype header = indexOfLine(lines, "COLOUR");
            // The colour header is widened to four channels, 1 and 5 to 7, and padded to 133
            // bytes. Each of the three rows gains a leading level before its old ones. Channel 1
            // has no colour column, so tableChannelUnused names it.
            lines[header] = padded("COLOUR  4    1    5    6    7", 133);
            for (int r = 1; r <= 3; ++r)
                lines[header + r] = padded("             9" + lines[header + r].mid(9, 15), 133);
        }) << QStringList { Msg::tableChannelUnused("COLOUR", 1) };
    QTest::newRow("five Red channels") << editLines([](QByteArrayList &lines) {
        // The code letter at offset 5 becomes A on four more lines. With channel 5 that makes five
        // Red channels, which gives colourLimit(0) and leaves the colour table's channel 6 unused.
        for (const char *start : { "1    K", "2    L", "3    S", "6    B" })
            lines[indexOfLine(lines, start)].replace(5, 1, "A");
    }) << QStringList { Msg::colourLimit(0), Msg::tableChannelUnused("COLOUR", 6) };
}

void TestProfileReader::loadMessages()
{
    QFETCH(Patch, patch);
    QFETCH(QStringList, messages);
    QStringList said;
    const Fixture f = loaded(patch(spotBytes()), &said);
    QCOMPARE(said, messages);
    QCOMPARE(f.channelCount, 9);
}

void TestProfileReader::openingReplacesTheWholeFixture()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"plain.LDF"_s);
    Fixture plain;
    plain.setName(u"PLAIN"_s);
    chooseAll(plain, { Attr::Pan, Attr::Tilt, Attr::Dimmer, Attr::Focus, Attr::Iris, Attr::Prism });
    const QByteArray bytes = ProfileWriter::buildProfile(plain);
    QVERIFY(writeFile(path, bytes));

    // The example's colour, gobo and show columns are bound to channels 5 to 9.
    Fixture f = spotFixture();
    const Outcome result = openProfileFile(f, path);
    QVERIFY(!result.refused());
    QCOMPARE(result.messages(), QStringList());
    // The colour-mix and gobo-show bindings drop to 0, since the new file has only six plain
    // channels. Row 6 and later are reset to a default ChannelRow.
    QCOMPARE(f.colourMixChannels[0][0], 0);
    QCOMPARE(f.goboShowChannels[0][0], 0);
    QCOMPARE(f.channelCount, 6);
    QCOMPARE(f.rows[6], ChannelRow {});
    QCOMPARE(ProfileWriter::validate(f).message(), QString());
    QCOMPARE(ProfileWriter::buildProfile(f), bytes);
}

void TestProfileReader::refusedFilesChangeNothing_data()
{
    QTest::addColumn<Patch>("patch");
    QTest::addColumn<QString>("why");

    // Wraps fixed content as a Patch that ignores the example's bytes.
    const auto bytes = [](const QByteArray &b) { return Patch([b](QByteArray) { return b; }); };
    QByteArray noise(3000, '\0');
    // The fixed seed keeps the noise the same on every run. bounded(1, 256) never yields a zero
    // byte, so the NUL rule is not what refuses it.
    QRandomGenerator random(7);
    for (char &c : noise)
        c = char(random.bounded(1, 256));

    QTest::newRow("empty") << bytes({}) << Msg::profileEmpty();
    QTest::newRow("random bytes") << bytes(noise) << Msg::notAProfile();
    // Puts a NUL two bytes before CHANNEL. The refusal reports the missing tag with the NUL's
    // offset, so reading stops at the NUL.
    const qsizetype nul = spotBytes().indexOf("CHANNEL") - 2;
    QTest::newRow("NUL early") << Patch([nul](QByteArray b) { return b.replace(nul, 1, "\0", 1); })
                               << Msg::profileEndsAtNul(Msg::profileTagMissing("CHANNEL"), nul);
    QTest::newRow("ends in the name line")
        << Patch([](QByteArray b) { return b.first(b.indexOf("DEVICE  SPOT") + 12); })
        << Msg::profileNameLineEnd();
    QTest::newRow("name with a tab")
        << replaceBytes("DEVICE  SPOT", "DEVICE  SP\tOT") << Msg::profileNameNotStorable();
    QTest::newRow("CHANNEL missing") << removeLine("CHANNEL") << Msg::profileTagMissing("CHANNEL");
    QTest::newRow("count 0") << replaceLine("CHANNEL", "CHANNEL  0")
                             << Msg::profileBadCount(u"0"_s);
    QTest::newRow("count 37") << replaceLine("CHANNEL", "CHANNEL  37")
                              << Msg::profileBadCount(u"37"_s);
    QTest::newRow("count 100") << replaceLine("CHANNEL", "CHANNEL  100")
                               << Msg::profileBadCount(u"100"_s);
    // A 30-digit count is quoted cut to 16 digits.
    QTest::newRow("count of 30 digits") << replaceLine("CHANNEL", "CHANNEL  " + QByteArray(30, '8'))
                                        << Msg::profileBadCount(QString(16, u'8'));
    QTest::newRow("count not a number")
        << replaceLine("CHANNEL", "CHANNEL  9a") << Msg::profileBadCount(u"9a"_s);
    QTest::newRow("channel table tag missing")
        << removeLine("DMX  ") << Msg::profileTagMissing("DMX");
    QTest::newRow("row missing") << removeLine("5    A") << Msg::profileRowMissing(5);
    // Swapping rows 2 and 3 is reported as row 2 missing, so rows must appear in order.
    QTest::newRow("rows out of order") << editLines([](QByteArrayList &lines) {
        lines.swapItemsAt(indexOfLine(lines, "2    L"), indexOfLine(lines, "3    S"));
    }) << Msg::profileRowMissing(2);
    // Lowering the count to 8 leaves row 9 as an extra row.
    QTest::newRow("more rows than channels")
        << replaceLine("CHANNEL", "CHANNEL  8") << Msg::profileExtraRow(9, 8);
    QTest::newRow("value not a number") << replaceBytes("3    S    255", "3    S    2x5")
                                        << Msg::profileBadRow(3, Msg::RowField::DefaultValue);
    QTest::newRow("strobe range unreadable") << replaceBytes("Shuttr   10  250", "Shuttr   1x  250")
                                             << Msg::profileBadRow(4, Msg::RowField::StrobeRange);
    QTest::newRow("attribute index unreadable") << Patch([](QByteArray b) {
        QByteArrayList lines = profileLines(b);
        lines[indexOfLine(lines, "1    K")] = "1    0      0  1    Effect        3x";
        return joinLines(lines);
    }) << Msg::profileBadRow(1, Msg::RowField::AttributeIndex);
    QTest::newRow("label with a tab")
        << replaceBytes("Dimmer        11", "Dim\ter        11") << Msg::profileLabelNotStorable(3);
    QTest::newRow("DMXEND missing") << removeLine("DMXEND") << Msg::profileEndMissing("DMXEND");
    QTest::newRow("CEND missing") << removeLine("CEND") << Msg::profileEndMissing("CEND");
    QTest::newRow("GEND missing") << removeLine("GEND") << Msg::profileEndMissing("GEND");
    QTest::newRow("SHEND missing") << removeLine("SHEND") << Msg::profileEndMissing("SHEND");
    QTest::newRow("COLOUR tag missing")
        << removeLine("COLOUR ") << Msg::profileTagMissing("COLOUR");
    // The 4th to 25th lines after the COLOUR header are overwritten with its first row, so the
    // table runs to 25 rows against the cap of 24.
    QTest::newRow("25 colour rows") << editLines([](QByteArrayList &lines) {
        const qsizetype header = indexOfLine(lines, "COLOUR");
        for (int r = 4; r <= 24; ++r)
            lines[header + r] = lines[header + 1];
        lines[header + 25] = lines[header + 1];
    }) << Msg::profileTableTooManyRows("COLOUR"_L1, 24);
    QTest::newRow("six gobo channels")
        << replaceLine("GOBO  1", "GOBO  6    1    2    3    4    5    8")
        << Msg::profileTableTooManyChannels("GOBO"_L1, 5);
    // Eleven copies of the first show row are inserted after the header, taking the table past the
    // 12-row cap.
    QTest::newRow("13 show rows") << editLines([](QByteArrayList &lines) {
        const qsizetype header = indexOfLine(lines, "SHOW  1");
        for (int r = 0; r < 11; ++r)
            lines.insert(header + 1, lines[header + 1]);
    }) << Msg::profileTableTooManyRows("SHOW"_L1, 12);
    // A level written as 2000 is refused as not a level for the gobo table.
    QTest::newRow("level of four digits")
        << replaceBytes("          20", "        2000") << Msg::profileTableNotLevels("GOBO");
    QTest::newRow("row with fewer levels") << replaceBytes("           255    0    0",
        "           255    0     ") << Msg::profileTableRowWidth("COLOUR", 2, 3);
    // The SHOW header is padded to 31 bytes and names channel 19, which the 9-channel example
    // lacks.
    QTest::newRow("header names a channel the fixture lacks") << replaceLine(
        "SHOW  1", padded("SHOW  1   19", 31)) << Msg::profileTableForeignChannel("SHOW", 19);
}

void TestProfileReader::refusedFilesChangeNothing()
{
    QFETCH(Patch, patch);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"broken.LDF"_s);
    QVERIFY(writeFile(path, patch(spotBytes())));
    Fixture f = spotFixture();
    const Fixture before = f;

    const Outcome result = openProfileFile(f, path);
    QVERIFY(result.refused());
    QCOMPARE(result.messages(),
        QStringList { Msg::profileRefused(QDir::toNativeSeparators(path), why) });
    QVERIFY(f == before);
}

void TestProfileReader::fileChecks()
{
    QTemporaryDir dir;
    const auto write
        = [&](const QString &name) { return writeFile(dir.filePath(name), spotBytes()); };
    QVERIFY(write(u"lower.ldf"_s));
    QVERIFY(write(u"text.txt"_s));
    QVERIFY(write(u"noextension"_s));
    QVERIFY(QDir(dir.path()).mkdir(u"folder.LDF"_s));

    Fixture f;
    QVERIFY(!openProfileFile(f, dir.filePath(u"lower.ldf"_s)).refused());
    QCOMPARE(f.name, u"SPOT"_s);

    const Fixture before = f;
    // Each pair holds a file name and the Msg function that builds its expected message from the
    // native path. The lower-case .ldf opened above shows that the extension check ignores case.
    for (const auto &[name, message] : { std::pair { u"text.txt"_s, &Msg::notLdfFile },
             std::pair { u"noextension"_s, &Msg::notLdfFile },
             std::pair { u"folder.LDF"_s, &Msg::isFolder },
             std::pair { u"missing.LDF"_s, &Msg::fileMissing } }) {
        const QString path = dir.filePath(name);
        const Outcome result = openProfileFile(f, path);
        QVERIFY(result.refused());
        QCOMPARE(result.messages(), QStringList { message(QDir::toNativeSeparators(path)) });
        QVERIFY(f == before);
    }

    // The file is read in pieces up to one byte past the cap: the cap itself is no refusal.
    QByteArray padded = spotBytes();
    // NUL padding up to MaxProfileBytes makes a file exactly at the cap. It may still be refused
    // for another reason, but not as too large.
    padded.resize(MaxProfileBytes, '\0');
    QVERIFY(writeFile(dir.filePath(u"cap.LDF"_s), padded));
    const Result<Profile> atCap = readProfileFile(dir.filePath(u"cap.LDF"_s));
    QVERIFY2(!atCap.refusal || atCap.refusal->text != Msg::profileTooLarge(MaxProfileBytes),
        qPrintable(atCap.message()));
    // One byte more gives the too-large refusal.
    QVERIFY(writeFile(dir.filePath(u"over.LDF"_s), padded + '\0'));
    const Result<Profile> over = readProfileFile(dir.filePath(u"over.LDF"_s));
    QVERIFY(!over.value);
    QCOMPARE(over.refusal->text, Msg::profileTooLarge(MaxProfileBytes));
}

void TestProfileReader::everyTruncationIsRefused()
{
    const QByteArray bytes = spotBytes();
    // complete is the offset just past SHEND. Every shorter prefix must be refused, and every
    // longer prefix, up to one byte short of the file, accepted, so the bytes after SHEND are not
    // needed.
    const qsizetype complete = bytes.indexOf("SHEND") + 5;
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        const Result<Profile> parsed = ProfileReader::parse(bytes.first(n));
        if (n < complete)
            QVERIFY2(!parsed.value, qPrintable(QString::number(n)));
        else
            QVERIFY2(parsed.value, qPrintable(QString::number(n)));
    }
}

// Whatever the bytes, the reader answers; a profile it accepts and that passes the checks is
// written back to bytes that read the same.
void TestProfileReader::mutatedBytesNeverBreakTheReader()
{
    const QByteArray original = spotBytes();
    // A fixed seed makes every run apply the same mutations.
    QRandomGenerator random(4242);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = original;
        // One to five edits per round: overwrite a byte with any value, delete 1 to 39 bytes, or
        // insert one character from the set of digits, blank, CR, LF, semicolon, T and A.
        const int edits = random.bounded(1, 6);
        for (int e = 0; e < edits; ++e) {
            const qsizetype at = random.bounded(bytes.size());
            switch (random.bounded(3)) {
            case 0:
                bytes[at] = char(random.bounded(256));
                break;
            case 1:
                bytes.remove(at, random.bounded(1, 40));
                break;
            default:
                bytes.insert(at, "0123456789 \r\n;TA"[random.bounded(17)]);
                break;
            }
        }
        const Result<Profile> parsed = ProfileReader::parse(bytes);
        // A refusal must always carry a message.
        QVERIFY(parsed.value || !parsed.message().isEmpty());
        if (!parsed.value)
            continue;
        Fixture f;
        applyProfile(f, *parsed.value);
        // Only fixtures that pass validation are written. A second read and write of them must
        // reproduce the same bytes.
        if (ProfileWriter::validate(f).refused())
            continue;
        ++accepted;
        const QByteArray written = ProfileWriter::buildProfile(f);
        Fixture again;
        const Result<Profile> reparsed = ProfileReader::parse(written);
        QVERIFY2(reparsed.value, qPrintable(reparsed.message()));
        applyProfile(again, *reparsed.value);
        QCOMPARE(ProfileWriter::buildProfile(again), written);
    }
    // At least one mutated profile must get through, so the write-back branch is exercised.
    QVERIFY(accepted > 0);
}

QTEST_GUILESS_MAIN(TestProfileReader)
#include "test_profilereader.moc"
