/*
 * Runs channel edits on fixtures built by prepared: insert, remove, move up or down, duplicate and
 * paste. In those fixtures each row's label records its original place. The tests check where each
 * row ended up, which derived pages must be entered again, how strobe records follow their
 * channels, and that a refused edit leaves the whole fixture untouched. Further tests show that
 * moving channels and then saving gives the same profile as choosing them in that order from the
 * start. They also show that copied channels survive a round trip through tab-separated text, and
 * that malformed text is refused with line and field numbers.
 */
#include "model/channeloperations.h"
#include "model/messages.h"
#include "pagefixture.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QTest>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// Only Paste reads the pasted list; the other operations take just the row.
enum class Op { Insert, Remove, Up, Down, Duplicate, Paste };

// The rows chosen in order, every page entered, each row labelled "c<channel>", each editable
// row given its channel number as value, and strobe record n given the minimum 10 * (n + 1).
Fixture prepared(const QList<int> &attributes)
{
    // If the rows cannot all be chosen, the fixture comes back as it is, and operation's
    // channel-count check then fails on it.
    Fixture f;
    if (!chooseAll(f, attributes))
        return f;
    int strobes = 0;
    for (int row = 0; row < f.channelCount; ++row) {
        f.setLabel(row, u"c%1"_s.arg(row + 1));
        // Only editable rows without a default button receive a value, so fixed rows such as a
        // colour keep the catalogue default; the Magenta line in copiesThroughText shows this with
        // 0.
        if (f.rows[row].look() == ValueLook::Editable && !f.rows[row].hasDefaultButton())
            f.setValue(row, QString::number(row + 1));
        // Strobe n, counting from 1, gets 10n, n and 200 + n, so the strobe minimums read 10, 20,
        // 30, 40 in row order; strobes past StrobeRecords get no range.
        if (attributes[row] == Attr::ShutterStrobe && strobes < StrobeRecords) {
            ++strobes;
            f.openStrobeRange(row);
            f.acceptStrobeRange(row,
                { QString::number(10 * strobes), QString::number(strobes),
                    QString::number(200 + strobes) });
        }
    }
    // Entering the derived pages last clears the marks that choosing left, and operation requires
    // that no marks remain before the edit.
    enterDerivedPages(f);
    return f;
}

// Which pages must be entered before saving: marked pages and the pages of marked rows.
PageMarks pagesToEnter(const Fixture &f)
{
    // A page counts as pending when it is marked itself or when any row's pending mark names it; a
    // row marked Page::Main adds nothing.
    PageMarks marks = f.pagePending;
    for (int row = 0; row < f.channelCount; ++row) {
        if (f.pendingMarks[row] != Page::Main)
            marks[f.pendingMarks[row]] = true;
    }
    return marks;
}

Outcome run(Fixture &f, Op op, int row, const QList<int> &pasted)
{
    switch (op) {
    case Op::Insert:
        return insertChannel(f, row);
    case Op::Remove:
        return removeChannel(f, row);
    case Op::Up:
        return moveChannel(f, row, -1);
    case Op::Down:
        return moveChannel(f, row, 1);
    case Op::Duplicate:
        return duplicateChannel(f, row);
    case Op::Paste:
        break;
    }
    // Each pasted copy carries label p, value 7 and no range, so the labels in afterLabels can
    // tell pasted rows from original ones.
    QList<ChannelCopy> copies;
    for (int a : pasted)
        copies.append({ a, u"p"_s, u"7"_s, std::nullopt });
    return pasteChannels(f, row, copies);
}

} // namespace

class TestChannelOperations : public QObject
{
    Q_OBJECT

private slots:
    void operation_data();
    void operation();
    void movedThenSavedIsChosenInThatOrder();
    void copiesThroughText_data();
    void copiesThroughText();
    void textThatIsNoChannels_data();
    void textThatIsNoChannels();
};

void TestChannelOperations::operation_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("pasted");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QStringList>("afterLabels"); // "" for a new empty row, "p" for a pasted one
    // marks lists the derived pages the edit leaves to be entered. strobeMinimums lists every
    // strobe record's minimum in record order, with 0 where a record is unused.
    QTest::addColumn<PageMarks>("marks");
    QTest::addColumn<QList<int>>("strobeMinimums");
    QTest::addColumn<QString>("message");

    using namespace Attr;
    const QList<int> none;
    const QList<int> noRanges = { 0, 0, 0, 0 };

    // A move marks a page only when a channel that page binds changes number. Swapping Pan and
    // Tilt marks nothing, while moving Red from channel 4 to 3 marks the colour mix.
    QTest::newRow("swap two channels no page uses")
        << Op::Down << 0 << none << QList<int> { Pan, Tilt, Dimmer, Red, Green, Blue }
        << QStringList { u"c2"_s, u"c1"_s, u"c3"_s, u"c4"_s, u"c5"_s, u"c6"_s } << PageMarks {}
        << noRanges << QString();
    QTest::newRow("move a colour renumbers it")
        << Op::Up << 3 << none << QList<int> { Pan, Tilt, Dimmer, Red, Green, Blue }
        << QStringList { u"c1"_s, u"c2"_s, u"c4"_s, u"c3"_s, u"c5"_s, u"c6"_s }
        << PageMarks { Page::ColourMix } << noRanges << QString();
    QTest::newRow("reorder two colours") << Op::Down << 0 << none << QList<int> { Red, Green, Blue }
                                         << QStringList { u"c2"_s, u"c1"_s, u"c3"_s }
                                         << PageMarks { Page::ColourMix } << noRanges << QString();
    QTest::newRow("up at the top does nothing")
        << Op::Up << 0 << none << QList<int> { Gobo, Pan } << QStringList { u"c1"_s, u"c2"_s }
        << PageMarks {} << noRanges << QString();
    QTest::newRow("down at the bottom does nothing")
        << Op::Down << 1 << none << QList<int> { Gobo, Pan } << QStringList { u"c1"_s, u"c2"_s }
        << PageMarks {} << noRanges << QString();
    // Inserting above every channel shifts the numbers that the colour mix and gobo pages use. An
    // insert after Red and Color changes no bound number and marks nothing.
    QTest::newRow("insert at the top renumbers every page")
        << Op::Insert << 0 << none << QList<int> { Pan, Red, Gobo, Dimmer }
        << QStringList { QString(), u"c1"_s, u"c2"_s, u"c3"_s, u"c4"_s }
        << PageMarks { Page::ColourMix, Page::GoboShow } << noRanges << QString();
    QTest::newRow("insert below every page's channels")
        << Op::Insert << 2 << none << QList<int> { Red, Color }
        << QStringList { u"c1"_s, u"c2"_s, QString() } << PageMarks {} << noRanges << QString();
    QTest::newRow("remove a colour")
        << Op::Remove << 1 << none << QList<int> { Pan, Red, Green, Dimmer }
        << QStringList { u"c1"_s, u"c3"_s, u"c4"_s } << PageMarks { Page::ColourMix } << noRanges
        << QString();
    QTest::newRow("remove the last plain channel")
        << Op::Remove << 3 << none << QList<int> { Pan, Red, Color, Dimmer }
        << QStringList { u"c1"_s, u"c2"_s, u"c3"_s } << PageMarks {} << noRanges << QString();
    // Strobe records follow the order of the strobe rows: removing the middle one of 10, 20, 30
    // leaves 10, 30, and the freed record reads 0.
    QTest::newRow("remove a strobe: the later ranges move up")
        << Op::Remove << 1 << none << QList<int> { ShutterStrobe, ShutterStrobe, ShutterStrobe }
        << QStringList { u"c1"_s, u"c3"_s } << PageMarks {} << QList<int> { 10, 30, 0, 0 }
        << QString();
    QTest::newRow("swap two strobes: their ranges swap")
        << Op::Down << 0 << none << QList<int> { ShutterStrobe, Pan, ShutterStrobe }
        << QStringList { u"c2"_s, u"c1"_s, u"c3"_s } << PageMarks {} << QList<int> { 10, 20, 0, 0 }
        << QString();
    // Moving the second strobe up puts it first, so its record 20 now comes before 10.
    QTest::newRow("strobe moves past strobe")
        << Op::Up << 1 << none << QList<int> { ShutterStrobe, ShutterStrobe, Dimmer }
        << QStringList { u"c2"_s, u"c1"_s, u"c3"_s } << PageMarks {} << QList<int> { 20, 10, 0, 0 }
        << QString();
    // The duplicate takes its range along, giving records 10, 10, 20.
    QTest::newRow("duplicate a strobe with its range")
        << Op::Duplicate << 0 << none << QList<int> { ShutterStrobe, ShutterStrobe }
        << QStringList { u"c1"_s, u"c1"_s, u"c2"_s } << PageMarks {} << QList<int> { 10, 10, 20, 0 }
        << QString();
    QTest::newRow("duplicate a gobo")
        << Op::Duplicate << 1 << none << QList<int> { Pan, Gobo, Show }
        << QStringList { u"c1"_s, u"c2"_s, u"c2"_s, u"c3"_s } << PageMarks { Page::GoboShow }
        << noRanges << QString();
    QTest::newRow("paste a colour") << Op::Paste << 1 << QList<int> { Red } << QList<int> { Pan }
                                    << QStringList { u"c1"_s, u"p"_s }
                                    << PageMarks { Page::ColourMix } << noRanges << QString();
    QTest::newRow("paste two plain channels on top")
        << Op::Paste << 0 << QList<int> { Pan, Dimmer } << QList<int> { Dimmer, ShutterStrobe }
        << QStringList { u"p"_s, u"p"_s, u"c1"_s, u"c2"_s } << PageMarks {}
        << QList<int> { 10, 0, 0, 0 } << QString();
    // The pasted strobe brings no range, so the new first record reads 0 and the existing 10 moves
    // to second place.
    QTest::newRow("paste a strobe above another")
        << Op::Paste << 0 << QList<int> { ShutterStrobe } << QList<int> { ShutterStrobe }
        << QStringList { u"p"_s, u"c1"_s } << PageMarks {} << QList<int> { 0, 10, 0, 0 }
        << QString();

    // Refusals: the attribute check's own messages, and nothing changes.
    QTest::newRow("fifth pan") << Op::Duplicate << 0 << none << repeated(Pan, 4) << QStringList()
                               << PageMarks {} << noRanges << Msg::propertyExceeded();
    // Pan allows four and Gobo five, per the catalogue's occurrence limits, so a fifth Pan or a
    // sixth Gobo is refused and the prepared ranges stay as they were.
    QTest::newRow("sixth gobo") << Op::Paste << 5 << QList<int> { Gobo } << repeated(Gobo, 5)
                                << QStringList() << PageMarks {} << noRanges
                                << Msg::propertyExceeded();
    QTest::newRow("fifth strobe") << Op::Duplicate << 3 << none << repeated(ShutterStrobe, 4)
                                  << QStringList() << PageMarks {} << QList<int> { 10, 20, 30, 40 }
                                  << Msg::propertyExceeded();
    // Red and Cyan, or Red and Yellow, may not share a fixture, whichever of the two is already
    // present.
    QTest::newRow("cyan with red")
        << Op::Paste << 1 << QList<int> { Cyan } << QList<int> { Red, Pan } << QStringList()
        << PageMarks {} << noRanges << Msg::rgbWithCmy();
    QTest::newRow("red with yellow")
        << Op::Paste << 0 << QList<int> { Red } << QList<int> { Yellow } << QStringList()
        << PageMarks {} << noRanges << Msg::rgbWithCmy();
    QList<int> sixColours;
    for (int colour : { Red, Green, Blue, White, Amber, UV })
        sixColours += repeated(colour, 4);
    // Six colours four times each fill 24 colour channels, so a colour wheel pasted as the 25th is
    // refused.
    QTest::newRow("25th colour channel")
        << Op::Paste << 24 << QList<int> { Color } << sixColours << QStringList() << PageMarks {}
        << noRanges << Msg::colourBeyondLimit();
    // Generic has no occurrence limit, so 36 of them meet only the channel-count limit, whether
    // the next row comes by insert or by duplicate.
    QTest::newRow("37th channel") << Op::Insert << 0 << none << repeated(Generic, 36)
                                  << QStringList() << PageMarks {} << noRanges
                                  << Msg::channelsBeyondLimit();
    QTest::newRow("37th channel by duplicate")
        << Op::Duplicate << 35 << none << repeated(Generic, 36) << QStringList() << PageMarks {}
        << noRanges << Msg::channelsBeyondLimit();
}

void TestChannelOperations::operation()
{
    QFETCH(Op, op);
    QFETCH(int, row);
    QFETCH(QList<int>, pasted);
    QFETCH(QList<int>, before);
    QFETCH(QStringList, afterLabels);
    QFETCH(PageMarks, marks);
    QFETCH(QList<int>, strobeMinimums);
    QFETCH(QString, message);

    // The prepared fixture must have every requested row and no pending marks; otherwise a row of
    // this table would measure the preparation rather than the edit.
    const Fixture original = prepared(before);
    QCOMPARE(original.channelCount, before.size());
    QVERIFY(!original.hasPendingMarks());
    Fixture f = original;

    const Outcome outcome = run(f, op, row, pasted);
    QCOMPARE(outcome.message(), message);
    if (!message.isEmpty()) {
        // A refusal must leave the entire fixture equal to the original, including rows, ranges
        // and grids.
        QVERIFY(f == original);
        return;
    }

    QCOMPARE(f.channelCount, afterLabels.size());
    for (int i = 0; i < f.channelCount; ++i) {
        const QString &label = afterLabels[i];
        const ChannelRow &now = f.rows[i];
        QCOMPARE(now.label, label);
        // The number after c is the original 1-based row, so c3 is compared with original.rows[2],
        // the whole row included.
        if (label.startsWith(u'c')) {
            // A channel that was there takes everything with it.
            QCOMPARE(now, original.rows[label.mid(1).toInt() - 1]);
        } else if (label.isEmpty()) {
            // An inserted row must be blank in every field; a pasted row, labelled p, is checked
            // by its label only.
            QCOMPARE(now, ChannelRow {});
        }
    }
    // Rows past the new count must be reset, so that a removal leaves no stale row behind.
    for (int i = f.channelCount; i < MaxChannels; ++i)
        QCOMPARE(f.rows[i], ChannelRow {});
    QCOMPARE(pagesToEnter(f), marks);
    // Every strobe record is listed, used or not, which is why each expected list has four
    // entries.
    QList<int> minimums;
    for (const StrobeRecord &record : f.strobeRanges)
        minimums << record.minimum;
    QCOMPARE(minimums, strobeMinimums);
    // The grids keep their levels until a page is entered again.
    QVERIFY(f.colourMix == original.colourMix && f.gobo == original.gobo && f.cmy == original.cmy);
}

void TestChannelOperations::movedThenSavedIsChosenInThatOrder()
{
    using namespace Attr;
    // Builds the fixture a user would make by choosing the rows in the given order, labelling and
    // valuing the Pan row, giving the strobe row a range and entering every derived page.
    const auto make = [](const QList<int> &attributes, int panRow, int strobeRow) {
        Fixture f;
        f.setName(u"MOVE"_s);
        chooseAll(f, attributes);
        f.setLabel(panRow, u"Spin"_s);
        f.setValue(panRow, u"77"_s);
        f.openStrobeRange(strobeRow);
        f.acceptStrobeRange(strobeRow, { u"12"_s, u"34"_s, u"230"_s });
        enterDerivedPages(f);
        return f;
    };
    Fixture moved = make({ Pan, ShutterStrobe, Red, Green, Blue, Gobo, Dimmer, Tilt }, 0, 1);
    QVERIFY(!moveChannel(moved, 0, 1).refused()); // Pan below the strobe
    QVERIFY(!moveChannel(moved, 2, 1).refused()); // Red below Green
    QVERIFY(!moveChannel(moved, 6, -1).refused()); // Dimmer above Gobo
    // The moves change channel numbers that derived pages bind, so pages stay pending until each
    // derived page is entered again.
    QVERIFY(moved.hasPendingMarks());
    for (Page page : DerivedPages)
        enterPage(moved, page, Origin::PageButton);
    // Once every derived page has been entered again, the writer's validation must accept the
    // moved fixture.
    QVERIFY(!ProfileWriter::validate(moved).refused());

    const Fixture chosen = make({ ShutterStrobe, Pan, Green, Red, Blue, Dimmer, Gobo, Tilt }, 1, 0);
    // The moved rows, which carry their label, value and range along, must equal the rows chosen
    // directly in the final order, and both fixtures must build the same profile.
    QCOMPARE(moved.rows, chosen.rows);
    QCOMPARE(ProfileWriter::buildProfile(moved), ProfileWriter::buildProfile(chosen));
}

void TestChannelOperations::copiesThroughText_data()
{
    QTest::addColumn<QList<int>>("attributes");
    QTest::addColumn<QString>("text");

    using namespace Attr;
    // Each line holds the attribute text, the label and the value, separated by tabs. Magenta, a
    // fixed row, keeps value 0, while Pan and Generic carry their row numbers 1 and 3.
    QTest::newRow("plain, colour and generic") << QList<int> { Pan, Magenta,
        Generic } << u"Pan\tc1\t1\nMagenta\tc2\t0\nGeneric Channel\tc3\t3\n"_s;
    // A strobe line adds its three range values, here 10, 1 and 201 from prepared.
    QTest::newRow("strobe with its range")
        << QList<int> { ShutterStrobe } << u"Shutter/Strobe\tc1\t1\t10\t1\t201\n"_s;
}

void TestChannelOperations::copiesThroughText()
{
    QFETCH(QList<int>, attributes);
    QFETCH(QString, text);

    const Fixture source = prepared(attributes);
    QList<ChannelCopy> copies;
    for (int row = 0; row < source.channelCount; ++row)
        copies << copyChannel(source, row);
    QCOMPARE(channelsToText(copies), text);
    const Result<QList<ChannelCopy>> read = channelsFromText(text);
    QVERIFY(read.value);
    QCOMPARE(*read.value, copies);

    // Pasted into an empty table, the rows come out as they were copied.
    Fixture target;
    // Pasting at row 0 of an empty fixture must reproduce the rows and the first strobe record
    // exactly.
    QVERIFY(!pasteChannels(target, 0, *read.value).refused());
    QCOMPARE(target.channelCount, source.channelCount);
    QCOMPARE(target.rows, source.rows);
    QCOMPARE(target.strobeRanges[0].minimum, source.strobeRanges[0].minimum);
    QCOMPARE(target.strobeRanges[0].maximum, source.strobeRanges[0].maximum);
}

void TestChannelOperations::textThatIsNoChannels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Text with no non-blank line, whitespace-only lines and CR LF included, yields no channels.
    QTest::newRow("empty") << QString() << Msg::pastedNoChannels();
    QTest::newRow("blank lines") << u"\n \r\n"_s << Msg::pastedNoChannels();
    QTest::newRow("unknown attribute")
        << u"Pann\tPan\t128"_s << Msg::pastedNoAttribute(1, u"Pann"_s);
    // A plain channel takes exactly three fields and a strobe six, so two fields, or six on Pan,
    // are refused with the count found.
    QTest::newRow("two fields") << u"Pan\tPan"_s << Msg::pastedFieldCount(1, 2);
    QTest::newRow("range on a plain channel")
        << u"Pan\tPan\t1\t2\t3\t4"_s << Msg::pastedFieldCount(1, 6);
    // Labels are limited to six characters, so this seven-character label is refused.
    QTest::newRow("label too long")
        << u"Pan\tPanPanP\t1"_s << Msg::pastedLabelTooLong(1, u"PanPanP"_s);
    QTest::newRow("one bad line of two, after a blank one")
        << u"Pan\tPan\t1\r\n\r\nTitl\tTilt\t1\r\n"_s << Msg::pastedNoAttribute(3, u"Titl"_s);
    // notALevel names the line, the field and its text: a non-integer default is field 3, and a
    // strobe maximum above 255 is field 6.
    QTest::newRow("a default that is no level")
        << u"Pan\tPan\t3.7"_s << Msg::notALevel(1, 3, u"3.7"_s);
    QTest::newRow("a range maximum above 255")
        << u"Shutter/Strobe\tS\t1\t10\t1\t300"_s << Msg::notALevel(1, 6, u"300"_s);
}

void TestChannelOperations::textThatIsNoChannels()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const Result<QList<ChannelCopy>> read = channelsFromText(text);
    // A refusal gives no value at all, even when earlier lines were well formed.
    QVERIFY(!read.value);
    QCOMPARE(read.message(), message);
}

// Runs with a core application object but no GUI.
QTEST_GUILESS_MAIN(TestChannelOperations)
#include "test_channeloperations.moc"
