/*
 * Exercises Fixture the way a user of the editor would: setting the channel count, choosing an
 * attribute for each row, typing values, labels and names, and editing strobe ranges. After each
 * action it reads back the rows, the pending page marks and the four strobe records. fixtureWith
 * builds each starting state through chooseAttribute itself, so tests begin from states a user
 * could reach. The one exception is strobeRangeBeyondFourRecords, which writes attributes
 * directly, as a loaded file would. Data-driven cases pair an X_data slot, which declares named
 * columns and rows, with a body that fetches them; QTest runs the body once per row.
 */
#include "model/fixture.h"
#include "model/messages.h"

#include <QTest>

using namespace qx7;

namespace {

// A fixture with `count` shown rows carrying the given attributes, chosen one by one as a user
// would; every choice must be accepted.
Fixture fixtureWith(const QList<int> &attributes, int count = -1)
{
    Fixture f;
    // A negative count means one row per attribute. A larger count leaves the extra rows at None,
    // so a test can choose into an empty row, as attributeCheck does with before.size() + 1.
    f.applyCount(count < 0 ? int(attributes.size()) : count);
    for (int i = 0; i < attributes.size(); ++i) {
        // An empty message means the choice was accepted. qFatal stops the whole test binary
        // rather than failing one case, because every later check would then read a fixture other
        // than the intended one.
        const QString message = f.chooseAttribute(i, attributes[i]).message();
        if (!message.isEmpty())
            qFatal("setting up row %d was refused: %s", i, qPrintable(message));
    }
    return f;
}

} // namespace

// Each private slot is one QTest case; a slot named X_data supplies the rows that slot X runs
// over.
class TestFixture : public QObject
{
    Q_OBJECT

private slots:
    void startValues();
    void countGrowsAndShrinks();
    void attributeCheck_data();
    void attributeCheck();
    void refusalBelowTheChangedRowKeepsItsLabel();
    void removedRowNoLongerCounts();
    void choiceEffects();
    void genericChannelMirrorsItsLabel();
    void shrinkingMarksPagesAndResetsStrobeRecord();
    void valueBox_data();
    void valueBox();
    void strobeRange();
    void strobeRangeBeyondFourRecords();
    void strobeBox_data();
    void strobeBox();
    void textMustComeBackFromTheFile_data();
    void textMustComeBackFromTheFile();
};

void TestFixture::startValues()
{
    // A freshly built fixture has no channels and no pending marks, every strobe record holds {0,
    // 255, 0}, and the caption tables are already filled before any row is chosen.
    const Fixture f;
    QCOMPARE(f.channelCount, 0);
    QVERIFY(!f.hasPendingMarks());
    for (const StrobeRecord &r : f.strobeRanges)
        QCOMPARE(r, (StrobeRecord { 0, 255, 0 }));
    // Channel 0 gets placeholder text instead of a number.
    QCOMPARE(channelHeader(0), QStringLiteral("CHX"));
    QCOMPARE(channelHeader(12), QStringLiteral("CH12"));
    QCOMPARE(f.colourMix.caption(0), QStringLiteral("R---1"));
    // Index 0 is the first red caption and index 23 the fourth UV one. This matches 24 captions
    // taken four per colour in the order red, green, blue, white, amber, UV, since 23 = 5 × 4 + 3.
    QCOMPARE(f.colourMix.caption(23), QStringLiteral("U---4"));
    QCOMPARE(f.cmy.caption(4), QStringLiteral("M---2"));
    QCOMPARE(f.colourWheel.caption(3), QStringLiteral("C_W4"));
    QCOMPARE(f.gobo.caption(4), QStringLiteral("Gobo5"));
    QCOMPARE(f.shows.rowCount(), 12);
    // A colour-mix slot with no channel bound to it reads as 0.
    QCOMPARE(f.boundChannel(Grid::ColourMix, 5), 0);
}

void TestFixture::countGrowsAndShrinks()
{
    Fixture f;
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.applyCount(f.channelCount + 1));
    QCOMPARE(f.channelCount, 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.rows[i].attribute, int(Attr::None));
        QVERIFY(f.rows[i].label.isEmpty());
        QVERIFY(f.rows[i].defaultValue.isEmpty());
        QCOMPARE(f.rows[i].look(), ValueLook::Editable);
        QVERIFY(!f.rows[i].hasDefaultButton());
    }

    // Row 2 is given content so the shrink and regrow below have something to clear.
    QCOMPARE(f.chooseAttribute(2, Attr::ShutterStrobe).message(), QString());
    QVERIFY(f.applyCount(2));
    QVERIFY(f.applyCount(3));
    // A row shown again starts empty, whatever it held before.
    QCOMPARE(f.rows[2], ChannelRow {});
    // 37 and -1 both lie outside the accepted range. A refused count returns false and leaves
    // channelCount at 3.
    QVERIFY(!f.applyCount(37));
    QVERIFY(!f.applyCount(-1));
    QCOMPARE(f.channelCount, 3);
}

void TestFixture::attributeCheck_data()
{
    QTest::addColumn<QList<int>>("before"); // accepted rows, chosen in order
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("message"); // empty: accepted

    const int P = Attr::Pan;
    const int Gb = Attr::Gobo;
    const int Gn = Attr::Generic;
    // Pan allows four rows: with three already chosen a fourth is accepted, and with four a fifth
    // is refused.
    QTest::newRow("fourth pan") << QList<int> { P, P, P } << 3 << P << QString();
    QTest::newRow("fifth pan") << QList<int> { P, P, P, P } << 4 << P << Msg::propertyExceeded();
    // Shutter/Strobe has the same limit of four.
    QTest::newRow("fifth strobe") << QList<int>(4, Attr::ShutterStrobe) << 4
                                  << int(Attr::ShutterStrobe) << Msg::propertyExceeded();
    // Gobo allows one more than Pan: the fifth is accepted and the sixth refused.
    QTest::newRow("fifth gobo") << QList<int> { Gb, Gb, Gb, Gb } << 4 << Gb << QString();
    QTest::newRow("sixth gobo") << QList<int> { Gb, Gb, Gb, Gb, Gb } << 5 << Gb
                                << Msg::propertyExceeded();
    // Generic has no such limit here: an eleventh generic row is still accepted.
    QTest::newRow("many generic") << QList<int>(10, Gn) << 10 << Gn << QString();
    QTest::newRow("red then cyan")
        << QList<int> { Attr::Red } << 1 << int(Attr::Cyan) << Msg::rgbWithCmy();
    // The order of rows does not matter. Blue chosen in row 0 is refused because of the magenta
    // row below it.
    QTest::newRow("magenta then blue")
        << QList<int> { Attr::Pan, Attr::Magenta } << 0 << int(Attr::Blue) << Msg::rgbWithCmy();
    // A refused choice over a row that showed the "Default" button leaves no button behind.
    QTest::newRow("red over a strobe row beside cyan") << QList<int> { Attr::Cyan,
        Attr::ShutterStrobe } << 1 << int(Attr::Red) << Msg::rgbWithCmy();
    // Replacing the only magenta row with red is still refused while cyan remains in row 0.
    QTest::newRow("red over a magenta row beside cyan")
        << QList<int> { Attr::Cyan, Attr::Magenta } << 1 << int(Attr::Red) << Msg::rgbWithCmy();
    // Amber and red fine do not join the RGB group that conflicts with CMY, so both are accepted
    // beside cyan.
    QTest::newRow("amber beside cyan")
        << QList<int> { Attr::Cyan } << 1 << int(Attr::Amber) << QString();
    QTest::newRow("red fine beside cyan")
        << QList<int> { Attr::Cyan } << 1 << int(Attr::RedFine) << QString();

    // 4 each of red, green, blue, white, amber and UV fill the 24 colour rows.
    QList<int> full;
    // Each of the six colour-mix attributes is added four times, filling rows 0 to 23.
    for (int c : ColourMixAttributes)
        full << c << c << c << c;
    // With all 24 colour rows used, a non-colour attribute in row 24 is still accepted.
    QTest::newRow("24 colours") << full << 24 << int(Attr::Pan) << QString();
    // Color counts toward the same limit of 24, so it is refused at row 24.
    QTest::newRow("25th colour") << full << 24 << int(Attr::Color) << Msg::colourBeyondLimit();
}

void TestFixture::attributeCheck()
{
    QFETCH(QList<int>, before);
    QFETCH(int, row);
    QFETCH(int, attribute);
    QFETCH(QString, message);

    // The one extra empty row makes index before.size() choosable. The row under test may also be
    // an earlier, already accepted row, which exercises replacing a choice.
    Fixture f = fixtureWith(before, int(before.size()) + 1);
    const QString got = f.chooseAttribute(row, attribute).message();
    QCOMPARE(got, message);
    if (message.isEmpty()) {
        // attributeOf is used rather than rows[].attribute because a generic row stores
        // GenericShowingLabel but reports Generic.
        QCOMPARE(f.attributeOf(row), attribute);
    } else {
        // The refused row returns to "----------" with an empty, white, enabled value box.
        QCOMPARE(f.rows[row].attribute, int(Attr::None));
        QVERIFY(f.rows[row].defaultValue.isEmpty());
        QCOMPARE(f.rows[row].look(), ValueLook::Editable);
        QVERIFY(!f.rows[row].hasDefaultButton());
    }
}

void TestFixture::refusalBelowTheChangedRowKeepsItsLabel()
{
    // Rows 2-5 Pan, then Pan in row 1: the fifth Pan is found at row 5, after the choice had
    // already given row 1 its label.
    Fixture f = fixtureWith({ Attr::None, Attr::Pan, Attr::Pan, Attr::Pan, Attr::Pan });
    // The pan limit is found while checking rows below row 0, after row 0 has already received the
    // Pan label. The refusal clears the attribute and the value, but the label stays, padded to
    // six characters.
    QCOMPARE(f.chooseAttribute(0, Attr::Pan).message(), Msg::propertyExceeded());
    QCOMPARE(f.rows[0].attribute, int(Attr::None));
    QVERIFY(f.rows[0].defaultValue.isEmpty());
    QCOMPARE(f.rows[0].label, QStringLiteral("Pan   "));

    // The 25th colour is refused at the row that is changed, even above the 25th colour row.
    QList<int> colours;
    for (int c : ColourMixAttributes)
        colours << c << c << c << c;
    // Row 0 holds Pan and rows 1 to 24 hold the 24 colours. Choosing Color in row 0 would
    // therefore make a 25th colour, even though row 0 lies above all the others.
    Fixture g = fixtureWith(QList<int> { Attr::Pan } + colours);
    QCOMPARE(g.chooseAttribute(0, Attr::Color).message(), Msg::colourBeyondLimit());
    QCOMPARE(g.rows[0].attribute, int(Attr::None));
    // The refusal lands on row 0; row 24 keeps UV.
    QCOMPARE(g.attributeOf(24), int(Attr::UV));
}

void TestFixture::removedRowNoLongerCounts()
{
    // A cyan row removed by lowering the count must not keep refusing red afterwards.
    Fixture f = fixtureWith({ Attr::Pan, Attr::Tilt, Attr::Cyan });
    // Dropping to 2 hides the cyan row and growing back to 3 shows that row empty. The CMY
    // conflict must therefore be gone when red is chosen.
    QVERIFY(f.applyCount(2));
    QVERIFY(f.applyCount(3));
    QCOMPARE(f.chooseAttribute(0, Attr::Red).message(), QString());
    QCOMPARE(f.attributeOf(0), int(Attr::Red));
}

void TestFixture::choiceEffects()
{
    // Four empty rows, with nothing chosen yet.
    Fixture f = fixtureWith({}, 4);
    QCOMPARE(f.chooseAttribute(0, Attr::Dimmer).message(), QString());
    QCOMPARE(f.rows[0].label, QStringLiteral("Dimmer"));
    // Each choice sets its own default value, and for Dimmer that value is 255.
    QCOMPARE(f.rows[0].defaultValue, QStringLiteral("255"));
    QCOMPARE(f.rows[0].look(), ValueLook::Editable);

    QCOMPARE(f.chooseAttribute(1, Attr::Magenta).message(), QString());
    QCOMPARE(f.rows[1].label, QStringLiteral("Magnta"));
    QCOMPARE(f.rows[1].defaultValue, QStringLiteral("0"));
    // CMY rows show a fixed value box that cannot be edited, and the choice marks the CMY wheel
    // page for row 1.
    QCOMPARE(f.rows[1].look(), ValueLook::Fixed);
    QCOMPARE(f.pendingMarks[1], Page::CmyWheel);

    // Shutter/Strobe shows the "Default" button and leaves the row's pending mark alone.
    QCOMPARE(f.chooseAttribute(1, Attr::ShutterStrobe).message(), QString());
    QVERIFY(f.rows[1].hasDefaultButton());
    QCOMPARE(f.rows[1].label, QStringLiteral("Shuttr"));
    QCOMPARE(f.rows[1].defaultValue, QStringLiteral("0"));
    QCOMPARE(f.pendingMarks[1], Page::CmyWheel);

    // Pan afterwards hides the button and shows "128" in a white box.
    QCOMPARE(f.chooseAttribute(1, Attr::Pan).message(), QString());
    QVERIFY(!f.rows[1].hasDefaultButton());
    QCOMPARE(f.rows[1].defaultValue, QStringLiteral("128"));
    QCOMPARE(f.rows[1].look(), ValueLook::Editable);
    // Pan replaces the row's mark with the main page.
    QCOMPARE(f.pendingMarks[1], Page::Main);

    QCOMPARE(f.chooseAttribute(2, Attr::Gobo).message(), QString());
    // Gobo marks the gobo/show page and UV marks the colour-mix page, after which hasPendingMarks
    // is true.
    QCOMPARE(f.pendingMarks[2], Page::GoboShow);
    QCOMPARE(f.chooseAttribute(3, Attr::UV).message(), QString());
    QCOMPARE(f.pendingMarks[3], Page::ColourMix);
    QVERIFY(f.hasPendingMarks());
}

void TestFixture::genericChannelMirrorsItsLabel()
{
    Fixture f = fixtureWith({ Attr::Generic, Attr::Pan });
    // The attribute box shows "Genric" at once and reads as no entry.
    QCOMPARE(f.rows[0].attribute, int(Attr::GenericShowingLabel));
    QCOMPARE(f.rows[0].label, QStringLiteral("Genric"));
    // attributeOf maps the stored display value back to Generic, so limits and checks see a
    // generic row.
    QCOMPARE(f.attributeOf(0), int(Attr::Generic));

    // Renaming a generic row keeps GenericShowingLabel, so the attribute box follows the new
    // label.
    QCOMPARE(f.setLabel(0, QStringLiteral("Haze")).message(), QString());
    QCOMPARE(f.rows[0].label, QStringLiteral("Haze"));
    QCOMPARE(f.rows[0].attribute, int(Attr::GenericShowingLabel));

    // Other rows' labels change nothing else.
    QCOMPARE(f.setLabel(1, QStringLiteral("Move")).message(), QString());
    QCOMPARE(f.rows[1].attribute, int(Attr::Pan));
}

void TestFixture::shrinkingMarksPagesAndResetsStrobeRecord()
{
    // Strobe rows 0, 2 and 4 own records 0, 1 and 2, numbered in row order. Row 1 is Red, row 3 is
    // Show and row 5 is Color.
    Fixture f = fixtureWith({ Attr::ShutterStrobe, Attr::Red, Attr::ShutterStrobe, Attr::Show,
        Attr::ShutterStrobe, Attr::Color });
    f.strobeRanges[0] = { 1, 2, 3 };
    f.strobeRanges[1] = { 4, 5, 6 };
    f.strobeRanges[2] = { 7, 8, 9 };

    QVERIFY(f.applyCount(5)); // removes the colour wheel
    QCOMPARE(f.pagePending, (PageMarks { Page::CmyWheel }));
    QVERIFY(f.applyCount(4)); // removes the third strobe row
    // Only the removed row's record, number 2, returns to {0, 255, 0}; record 1 keeps its values.
    QCOMPARE(f.strobeRanges[2], (StrobeRecord { 0, 255, 0 }));
    QCOMPARE(f.strobeRanges[1], (StrobeRecord { 4, 5, 6 }));
    QVERIFY(f.applyCount(1)); // show, strobe and red
    // Removing rows 1 to 3 adds the colour-mix and gobo/show pages to the earlier CMY wheel mark.
    // The strobe row among them resets record 1, while row 0, still shown, keeps record 0.
    QCOMPARE(f.pagePending, (PageMarks { Page::ColourMix, Page::CmyWheel, Page::GoboShow }));
    QCOMPARE(f.strobeRanges[1], (StrobeRecord { 0, 255, 0 }));
    QCOMPARE(f.strobeRanges[0], (StrobeRecord { 1, 2, 3 }));
}

void TestFixture::valueBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // The value box keeps digits only, cuts the text to three characters, then caps the number at
    // 255. For example, 1234 becomes 123, which is under the cap, while 999 becomes 255. Leading
    // zeros stay as typed, and empty text stays empty.
    QTest::newRow("plain") << "100"
                           << "100";
    QTest::newRow("above 255") << "999"
                               << "255";
    QTest::newRow("just above") << "256"
                                << "255";
    QTest::newRow("leading zeros stay") << "007"
                                        << "007";
    QTest::newRow("pasted letters") << "12a"
                                    << "12";
    QTest::newRow("four digits keep three") << "1234"
                                            << "123";
    QTest::newRow("empty") << ""
                           << "";
}

void TestFixture::valueBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Fixture f = fixtureWith({ Attr::Dimmer });
    // setValue writes the filtered text into the row's defaultValue.
    f.setValue(0, typed);
    QCOMPARE(f.rows[0].defaultValue, stored);
}

void TestFixture::strobeRange()
{
    // Row 1 is the first strobe row and owns record 0; row 2 owns record 1.
    Fixture f = fixtureWith({ Attr::Pan, Attr::ShutterStrobe, Attr::ShutterStrobe });
    const Result<StrobeRangeTexts> open = f.openStrobeRange(2);
    QVERIFY(open.value);
    // The three texts do not follow record order: record {0, 255, 0} opens as 0, 0, 255.
    QCOMPARE(*open.value, (StrobeRangeTexts { "0", "0", "255" }));

    f.acceptStrobeRange(2, { "10", "100", "200" });
    // Accepting 10, 100, 200 stores record {10, 200, 100}. The first text goes to the first field,
    // the second to the third and the third to the second. The middle text also becomes the row's
    // default value.
    QCOMPARE(f.strobeRanges[1], (StrobeRecord { 10, 200, 100 }));
    QCOMPARE(f.rows[2].defaultValue, QStringLiteral("100"));
    QCOMPARE(*f.openStrobeRange(2).value, (StrobeRangeTexts { "10", "100", "200" }));
    // Record 0, owned by row 1, is untouched.
    QCOMPARE(f.strobeRanges[0], StrobeRecord {});

    // "NO" is simply not accepting: reopening shows what is stored.
    f.openStrobeRange(2);
    QCOMPARE(*f.openStrobeRange(2).value, (StrobeRangeTexts { "10", "100", "200" }));

    // Ranges stay with record numbers, not rows: a new strobe row on top takes record 0, and
    // the range stored by row 3 is now the one of row 2.
    QCOMPARE(f.chooseAttribute(0, Attr::ShutterStrobe).message(), QString());
    QCOMPARE(*f.openStrobeRange(2).value, (StrobeRangeTexts { "0", "0", "255" }));
    QCOMPARE(*f.openStrobeRange(1).value, (StrobeRangeTexts { "10", "100", "200" }));

    // A row without a record of its own takes nothing.
    const Fixture before = f;
    f.acceptStrobeRange(3, { "1", "2", "3" });
    f.acceptStrobeRange(-1, { "1", "2", "3" });
    QVERIFY(f == before);
}

void TestFixture::strobeRangeBeyondFourRecords()
{
    // Only a file can bring a fifth strobe row; it must never reach past the four records.
    Fixture f;
    // Attributes are written straight into the rows, bypassing chooseAttribute's limit of four
    // strobe rows.
    f.applyCount(6);
    for (int i = 0; i < 5; ++i)
        f.rows[i].attribute = Attr::ShutterStrobe;
    const std::array<StrobeRecord, 4> before = { StrobeRecord { 1, 2, 3 }, StrobeRecord { 4, 5, 6 },
        StrobeRecord { 7, 8, 9 }, StrobeRecord { 10, 11, 12 } };
    f.strobeRanges = before;

    const Result<StrobeRangeTexts> open = f.openStrobeRange(4);
    QVERIFY(!open.value);
    // Row index 4 is the fifth strobe row and has no record; the message carries 5.
    QCOMPARE(open.message(), Msg::noStrobeRecord(5));
    QVERIFY(f.applyCount(4)); // removes the fifth strobe row and the empty sixth
    // Removing a strobe row that has no record resets none of the four records.
    QCOMPARE(f.strobeRanges, before);
}

void TestFixture::strobeBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Unlike the value box, an emptied strobe box shows 0, and the number is capped rather than
    // cut to three characters. So 123456 shows 255, while 0010 keeps all four characters.
    QTest::newRow("emptied") << ""
                             << "0";
    QTest::newRow("above 255") << "300"
                               << "255";
    QTest::newRow("long number") << "123456"
                                 << "255";
    QTest::newRow("leading zeros") << "0010"
                                   << "0010";
    QTest::newRow("letters dropped") << "2x5"
                                     << "25";
    QTest::newRow("edge") << "255"
                          << "255";
}

void TestFixture::strobeBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // strobeBoxText is static and filters text without a fixture.
    QCOMPARE(Fixture::strobeBoxText(typed), shown);
}

void TestFixture::textMustComeBackFromTheFile_data()
{
    QTest::addColumn<bool>("isName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // Names take 8 bytes and labels 6 in GBK, where each of these hanzi is two bytes. Four hanzi
    // make 8 bytes, and three hanzi plus an x make 7.
    QTest::newRow("name of 8") << true << "SPOT-250" << true;
    QTest::newRow("name of 9") << true << "SPOT-2500" << false;
    QTest::newRow("name of four hanzi") << true << "摇头灯具" << true;
    QTest::newRow("name of five hanzi") << true << "摇头灯具灯" << false;
    // Tabs, line breaks and characters that GBK cannot encode are refused, because they would not
    // come back unchanged from the file.
    QTest::newRow("name with tab") << true << "A\tB" << false;
    QTest::newRow("label of 6") << false << "Strobe" << true;
    QTest::newRow("label of three hanzi") << false << "频闪灯" << true;
    QTest::newRow("label of 7 bytes") << false << "频闪灯x" << false;
    QTest::newRow("label with line break") << false << "a\r\nb" << false;
    QTest::newRow("label outside GBK") << false << "\U0001F600" << false;
}

void TestFixture::textMustComeBackFromTheFile()
{
    QFETCH(bool, isName);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    Fixture f = fixtureWith({ Attr::Pan });
    // A known old name shows whether a refused name leaves the stored one in place.
    f.name = QStringLiteral("OLD");
    const Outcome outcome = isName ? f.setName(text) : f.setLabel(0, text);
    QCOMPARE(outcome.refused(), !accepted);
    const QString stored = isName ? f.name : f.rows[0].label;
    // On refusal, the label stays the padded Pan label set by fixtureWith.
    QCOMPARE(stored, accepted ? text : (isName ? QStringLiteral("OLD") : QStringLiteral("Pan   ")));
}

// No application object is created, and the Fixture tests run without one.
QTEST_APPLESS_MAIN(TestFixture)
#include "test_fixture.moc"
