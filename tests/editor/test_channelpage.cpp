/*
 * Drives the channel page of the whole editor window through real keys, mouse clicks, the
 * clipboard and drops, then checks both the widgets and the fixture the window holds. Each test
 * builds a fresh Editor, checks that its window became active, and finds each channel's boxes by
 * object name, such as "attributeBox" plus the one-based channel number, while fixture().rows is
 * indexed from zero. Refusals are read from the recorded dialog errors, so a test that expects an
 * empty list also proves that no message was raised. One test saves into a temporary copy of a
 * test profile and parses the file back to see the change on disk.
 */
#include "editorharness.h"
#include "files.h"

#include "editortexts.h"
#include "model/catalogue.h"
#include "model/messages.h"
#include "profile/profilereader.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace qx7;
using namespace Qt::StringLiterals;

// Each slot with a _data twin runs once for each row its twin adds, and fetches that row's columns
// by name with QFETCH.
class TestChannelPage : public QObject
{
    Q_OBJECT

private slots:
    void arrowsShowAndHideRows();
    void typedCount_data();
    void typedCount();
    void refusedChoiceResetsRow();
    void genericChannelShowsItsLabel();
    void attributeTips_data();
    void attributeTips();
    void valueBoxKeepsDigits_data();
    void valueBoxKeepsDigits();
    void refusedTextIsUndone_data();
    void refusedTextIsUndone();
    void textThatDoesNotFit_data();
    void textThatDoesNotFit();
    void browsingAppliesOnlyWhenTaken();
    void tabFollowsChannels();
    void rowsKeepTheirPlace();
    void movedChannelIsSaved();
    void channelKeysInEveryBox();
};

void TestChannelPage::arrowsShowAndHideRows()
{
    Editor editor;
    // Every test stops here if the harness could not make the window active, because the later
    // steps rely on focus moving between its boxes.
    QVERIFY(editor.ok);
    // A new fixture starts with no channels, so three clicks on the up arrow give three rows.
    for (int i = 0; i < 3; ++i)
        editor.clickArrow(QStyle::SC_SpinBoxUp);

    QCOMPARE(editor.window.fixture().channelCount, 3);
    QCOMPARE(editor.countBox()->text(), QStringLiteral("3"));
    for (int channel = 1; channel <= 3; ++channel) {
        auto *attribute = editor.row<QComboBox>("attributeBox", channel);
        auto *value = editor.row<QLineEdit>("valueBox", channel);
        QVERIFY(attribute->isVisible());
        // A fresh row shows the dashes of no attribute, an empty label and an empty but enabled
        // value box; the Default button appears only for a Shutter/Strobe row.
        QCOMPARE(attribute->currentText(), QStringLiteral("----------"));
        QVERIFY(editor.row<QLineEdit>("labelBox", channel)->isVisible());
        QCOMPARE(editor.row<QLineEdit>("labelBox", channel)->text(), QString());
        QVERIFY(value->isVisible());
        QVERIFY(value->isEnabled());
        QCOMPARE(value->text(), QString());
        QVERIFY(!editor.row<QPushButton>("defaultButton", channel)->isVisible());
    }
    QVERIFY(!editor.row<QComboBox>("attributeBox", 4)->isVisible());
    QVERIFY(!editor.row<QLineEdit>("valueBox", 4)->isVisible());

    // One click down hides the last row's boxes again and lowers the fixture's count with it; no
    // step in this test may raise a message.
    editor.clickArrow(QStyle::SC_SpinBoxDown);
    QCOMPARE(editor.window.fixture().channelCount, 2);
    QVERIFY(editor.row<QComboBox>("attributeBox", 2)->isVisible());
    QVERIFY(!editor.row<QComboBox>("attributeBox", 3)->isVisible());
    QVERIFY(!editor.row<QLineEdit>("labelBox", 3)->isVisible());
    QVERIFY(editor.dialogs.errors.isEmpty());
}

void TestChannelPage::typedCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("count");

    // The spin box holds whatever is typed until Enter or Tab: a count it refuses, such as 40,
    // letters or an emptied box, falls back to the 3 set before, while 5, 36 and 6 are applied.
    // Key_Enter and Key_Tab check that the keypad key and leaving the box apply the count as
    // Return does.
    QTest::newRow("40 and Enter") << QStringLiteral("40") << int(Qt::Key_Return) << 3;
    QTest::newRow("5 and Enter") << QStringLiteral("5") << int(Qt::Key_Return) << 5;
    QTest::newRow("36 and Enter") << QStringLiteral("36") << int(Qt::Key_Enter) << 36;
    QTest::newRow("letters and Enter") << QStringLiteral("x1") << int(Qt::Key_Return) << 3;
    QTest::newRow("emptied and Enter") << QString() << int(Qt::Key_Return) << 3;
    QTest::newRow("6 and Tab away") << QStringLiteral("6") << int(Qt::Key_Tab) << 6;
    QTest::newRow("40 and Tab away") << QStringLiteral("40") << int(Qt::Key_Tab) << 3;
}

void TestChannelPage::typedCount()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, count);

    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(3);
    QSpinBox *box = editor.countBox();
    Editor::typeInto(box, typed);
    // typeInto with an empty string only selects all, so Backspace is what clears the box.
    if (typed.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), typed); // shown as typed, nothing cut away
    QCOMPARE(editor.window.fixture().channelCount, 3); // not applied while typing

    // Only this key applies the text; afterwards the box shows the count the fixture holds,
    // whether that count was applied or restored.
    QTest::keyClick(box, static_cast<Qt::Key>(key));
    QCOMPARE(editor.window.fixture().channelCount, count);
    QCOMPARE(box->text(), QString::number(count));
    QVERIFY(editor.row<QComboBox>("attributeBox", count)->isVisible());
    // The row after the last is looked up only below the maximum, because the 36 case has no such
    // row.
    if (count < MaxChannels)
        QVERIFY(!editor.row<QComboBox>("attributeBox", count + 1)->isVisible());
}

void TestChannelPage::refusedChoiceResetsRow()
{
    Editor editor;
    QVERIFY(editor.ok);
    // Five rows leave room for a fifth Pan, which is the choice the editor refuses.
    editor.setCount(5);
    for (int channel = 1; channel <= 4; ++channel)
        editor.choose(channel, Attr::Pan);
    QCOMPARE(editor.row<QComboBox>("attributeBox", 4)->currentText(), QStringLiteral("Pan"));
    // Choosing Pan fills the value box with 128.
    QCOMPARE(editor.row<QLineEdit>("valueBox", 4)->text(), QStringLiteral("128"));
    QVERIFY(editor.dialogs.errors.isEmpty());

    editor.choose(5, Attr::Pan);
    // The refused row falls back to no attribute, both in the box and in fixture().rows[4] (the
    // fifth channel), with its value emptied and still editable.
    QCOMPARE(editor.dialogs.errors, QStringList { Msg::propertyExceeded() });
    auto *attribute = editor.row<QComboBox>("attributeBox", 5);
    QCOMPARE(attribute->currentIndex(), int(Attr::None));
    QCOMPARE(attribute->currentText(), QStringLiteral("----------"));
    QCOMPARE(editor.row<QLineEdit>("valueBox", 5)->text(), QString());
    QVERIFY(editor.row<QLineEdit>("valueBox", 5)->isEnabled());
    QCOMPARE(editor.window.fixture().rows[4].attribute, int(Attr::None));

    // A refused choice over a Shutter/Strobe row takes its "Default" button away as well.
    editor.choose(1, Attr::Cyan);
    // Row 1 holds Cyan, so Red on row 2 is refused with the rgbWithCmy message, and the
    // Shutter/Strobe row that the refusal resets must lose its Default button and get its value
    // box back.
    editor.choose(2, Attr::ShutterStrobe);
    QVERIFY(editor.row<QPushButton>("defaultButton", 2)->isVisible());
    editor.choose(2, Attr::Red);
    QCOMPARE(editor.dialogs.errors.last(), Msg::rgbWithCmy());
    QCOMPARE(editor.row<QComboBox>("attributeBox", 2)->currentIndex(), int(Attr::None));
    QVERIFY(!editor.row<QPushButton>("defaultButton", 2)->isVisible());
    QVERIFY(editor.row<QLineEdit>("valueBox", 2)->isVisible());
    QVERIFY(editor.row<QLineEdit>("valueBox", 2)->isEnabled());
}

void TestChannelPage::genericChannelShowsItsLabel()
{
    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(1);
    auto *attribute = editor.row<QComboBox>("attributeBox", 1);
    // Generic leaves the box with no current entry (index -1) and shows its text as the
    // placeholder; typing a label then replaces that placeholder and the fixture's label together.
    editor.choose(1, Attr::Generic);
    QCOMPARE(attribute->currentIndex(), -1);
    QCOMPARE(attribute->placeholderText(), QStringLiteral("Genric"));

    Editor::typeInto(editor.row<QLineEdit>("labelBox", 1), QStringLiteral("Haze"));
    QCOMPARE(attribute->currentIndex(), -1);
    QCOMPARE(attribute->placeholderText(), QStringLiteral("Haze"));
    QCOMPARE(editor.window.fixture().rows[0].label, QStringLiteral("Haze"));

    // Typed letters only find an entry; Escape takes the browsing back.
    attribute->setFocus();
    // Letters typed into the focused box move the shown entry to Pan, but the fixture keeps
    // GenericShowingLabel because no entry was taken, and Escape brings back index -1.
    QTest::keyClicks(attribute, QStringLiteral("Pan"));
    QCOMPARE(attribute->currentText(), u"Pan"_s);
    QCOMPARE(editor.window.fixture().rows[0].attribute, int(Attr::GenericShowingLabel));
    QTest::keyClick(attribute, Qt::Key_Escape);
    QCOMPARE(attribute->currentIndex(), -1);
    QCOMPARE(editor.window.fixture().rows[0].attribute, int(Attr::GenericShowingLabel));
}

void TestChannelPage::attributeTips_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("tip");

    const QString none;
    // Each row pairs an attribute with the tooltip of its list entry: colour levels name the page
    // that sets them, and Shutter/Strobe names its Default button.
    QTest::newRow("red") << int(Attr::Red) << u"Its level comes from the RGBWAU page"_s;
    QTest::newRow("UV") << int(Attr::UV) << u"Its level comes from the RGBWAU page"_s;
    QTest::newRow("cyan") << int(Attr::Cyan) << u"Its level comes from the CMY-Color_W page"_s;
    QTest::newRow("colour wheel") << int(Attr::Color)
                                  << u"Its level comes from the CMY-Color_W page"_s;
    QTest::newRow("gobo") << int(Attr::Gobo) << u"Its level comes from the Gobo--Show page"_s;
    QTest::newRow("show") << int(Attr::Show) << u"Its level comes from the Gobo--Show page"_s;
    QTest::newRow("strobe") << int(Attr::ShutterStrobe) << u"Default opens its speed range"_s;
    // A value the channel table takes, or a fine channel beside a page's channel: no tooltip.
    QTest::newRow("dimmer") << int(Attr::Dimmer) << none;
    QTest::newRow("red fine") << int(Attr::RedFine) << none;
    QTest::newRow("gobo rotate") << int(Attr::GoboRotate) << none;
    QTest::newRow("no attribute") << int(Attr::None) << none;
}

// Every box lists the entries with their tooltips, and a chosen entry's tooltip is the box's.
void TestChannelPage::attributeTips()
{
    QFETCH(int, attribute);
    QFETCH(QString, tip);
    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(36);
    // Channels 1 and 36 check that the first and the last box hold the same entries; the attribute
    // value doubles as the list index, which Editor::choose also relies on when it walks down from
    // Home.
    for (const int channel : { 1, 36 }) {
        auto *box = editor.row<QComboBox>("attributeBox", channel);
        QCOMPARE(box->itemText(attribute), QString(attributeText(attribute)));
        QCOMPARE(box->itemData(attribute, Qt::ToolTipRole).toString(), tip);
    }
    // Row 2 first takes Dimmer so that the second choice, no attribute included, is always a
    // change from what the row held; the box's own tooltip must then match the entry taken.
    editor.choose(2, Attr::Dimmer);
    editor.choose(2, attribute);
    QCOMPARE(editor.row<QComboBox>("attributeBox", 2)->toolTip(), tip);
}

void TestChannelPage::valueBoxKeepsDigits_data()
{
    QTest::addColumn<QString>("text");
    // typed, or pasted with the keys or from the box's menu, or dropped
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shown"); // the box held "7" before a paste
    // The one error message the input must raise; empty when it must raise none.
    QTest::addColumn<QString>("message");

    // A paste is a level from 0 to 255 or nothing: it replaces the box, never adds digits.
    QTest::newRow("pasted 12a") << u"12a"_s << u"keys"_s << u"7"_s
                                << Msg::pastedValueNotLevel(u"12a"_s);
    // 12a, 300 and 3.7 are not whole levels from 0 to 255, and two tab-separated cells are more
    // than one value, so each keeps the 7 and raises one message that quotes the text as pasted.
    QTest::newRow("pasted 300") << u"300"_s << u"keys"_s << u"7"_s
                                << Msg::pastedValueNotLevel(u"300"_s);
    QTest::newRow("pasted 3.7") << u"3.7"_s << u"keys"_s << u"7"_s
                                << Msg::pastedValueNotLevel(u"3.7"_s);
    QTest::newRow("pasted two cells")
        << u"1\t2"_s << u"keys"_s << u"7"_s << Msg::pastedValueNotLevel(u"1\t2"_s);
    // Blanks and the line end are trimmed, so this paste is taken as 42 with no message.
    QTest::newRow("pasted 42 with blanks and a line end")
        << u" 42 \r\n"_s << u"keys"_s << u"42"_s << QString();
    QTest::newRow("3.7 from the menu")
        << u"3.7"_s << u"menu"_s << u"7"_s << Msg::pastedValueNotLevel(u"3.7"_s);
    QTest::newRow("42 from the menu") << u"42"_s << u"menu"_s << u"42"_s << QString();
    QTest::newRow("dropped 3.7") << u"3.7"_s << u"drop"_s << u"7"_s
                                 << Msg::pastedValueNotLevel(u"3.7"_s);
    QTest::newRow("dropped 42") << u"42"_s << u"drop"_s << u"42"_s << QString();
    // Typed keys keep their rule: digits only, above 255 is 255.
    QTest::newRow("typed 1x2") << u"1x2"_s << u"typed"_s << u"12"_s << QString();
    // Typing filters rather than refuses: the x of 1x2 is dropped and 999 is held at 255, both
    // without a message.
    QTest::newRow("typed 999") << u"999"_s << u"typed"_s << u"255"_s << QString();
}

void TestChannelPage::valueBoxKeepsDigits()
{
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(QString, shown);
    QFETCH(QString, message);

    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(1);
    auto *value = editor.row<QLineEdit>("valueBox", 1);
    // Typed cases type into the empty box; the other cases first type 7, so an expected "7" shows
    // that a refused paste or drop left the box as it was.
    if (how == u"typed"_s) {
        Editor::typeInto(value, text);
    } else {
        Editor::typeInto(value, u"7"_s);
        if (how == u"drop"_s) {
            QVERIFY(Editor::dropText(value, text));
        } else {
            // The clipboard is set only for the paste cases; a drop carries its own text.
            QApplication::clipboard()->setText(text);
            if (how == u"menu"_s)
                Editor::pasteFromMenu(value);
            else
                QTest::keyClick(value, Qt::Key_V, Qt::ControlModifier);
        }
    }
    QCOMPARE(value->text(), shown);
    // The fixture's default value must follow the box exactly, and the error list must hold the
    // one expected message or nothing.
    QCOMPARE(editor.window.fixture().rows[0].defaultValue, shown);
    QCOMPARE(editor.dialogs.errors, message.isEmpty() ? QStringList() : QStringList { message });
}

void TestChannelPage::refusedTextIsUndone_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");

    // A Chinese character takes two bytes of the profile's field.
    QTest::newRow("fifth character of a name")
        << QStringLiteral("nameBox") << QStringLiteral("灯具灯具灯") << QStringLiteral("灯具灯具")
        << Msg::nameTooLong();
    // A name holds 8 bytes and a label 6, as the room counts in textThatDoesNotFit show, so four
    // such characters fill a name and three fill a label, and the next character overflows.
    QTest::newRow("fourth character of a label")
        << QStringLiteral("labelBox1") << QStringLiteral("红绿蓝黄") << QStringLiteral("红绿蓝")
        << Msg::labelTooLong();
}

void TestChannelPage::refusedTextIsUndone()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, message);

    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(1);
    auto *edit = editor.find<QLineEdit>(box);
    // typeInto delivers characters above Latin-1 as input-method commits, one at a time. The
    // commit that overflows is undone and raises a message, whereas typed Latin-1 keys that
    // overflow are cut with only a status notice, as textThatDoesNotFit shows.
    Editor::typeInto(edit, typed);
    QCOMPARE(edit->text(), kept);
    QCOMPARE(editor.dialogs.errors, QStringList { message });
    const Fixture &fixture = editor.window.fixture();
    // The fixture must keep exactly the text the box kept.
    QCOMPARE(box == QStringLiteral("nameBox") ? fixture.name : fixture.rows[0].label, kept);
}

void TestChannelPage::textThatDoesNotFit_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("notice"); // what the status line adds; empty: nothing
    // What the box's tooltip begins with and, for the name, what the nameRoom label shows: bytes
    // used over bytes allowed.
    QTest::addColumn<QString>("room");

    QTest::newRow("a name that fits")
        << u"nameBox"_s << false << u"SPOT"_s << u"SPOT"_s << QString() << u"4/8"_s;
    // Typed keys past the room are cut one by one, and the notice names only the last, D; a paste
    // is cut once, so its notice names all it lost, AD. "Gobo wheel" pasted into a 6-byte label
    // keeps "Gobo w" and names "heel".
    QTest::newRow("a name typed on") << u"nameBox"_s << false << u"MOVINGHEAD"_s << u"MOVINGHE"_s
                                     << Text::nameCut(8, u"D"_s) << u"8/8"_s;
    QTest::newRow("a name pasted") << u"nameBox"_s << true << u"MOVINGHEAD"_s << u"MOVINGHE"_s
                                   << Text::nameCut(8, u"AD"_s) << u"8/8"_s;
    QTest::newRow("a label pasted") << u"labelBox1"_s << true << u"Gobo wheel"_s << u"Gobo w"_s
                                    << Text::labelCut(1, 6, u"heel"_s) << u"6/6"_s;
    // Two Chinese characters take 4 of the label's 6 bytes, so they fit and add no notice.
    QTest::newRow("Chinese counts twice")
        << u"labelBox1"_s << false << u"红绿"_s << u"红绿"_s << QString() << u"4/6"_s;
}

void TestChannelPage::textThatDoesNotFit()
{
    QFETCH(QString, box);
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(QString, notice);
    QFETCH(QString, room);

    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(1);
    auto *edit = editor.find<QLineEdit>(box);
    if (pasted) {
        // Selecting all first makes the paste replace the box's text rather than insert into it.
        edit->setFocus();
        edit->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        Editor::typeInto(edit, text);
    }
    QCOMPARE(edit->text(), kept);
    const Fixture &fixture = editor.window.fixture();
    QCOMPARE(box == u"nameBox"_s ? fixture.name : fixture.rows[0].label, kept);
    const QString status = editor.find<QLabel>(u"fileStatus"_s)->text();
    // The status line always says the file is not saved yet (modified), and Text::statusParts
    // joins the cut notice after that when there is one.
    QCOMPARE(status,
        Text::statusParts(notice.isEmpty()
                ? QStringList { u"not saved yet (modified)"_s }
                : QStringList { u"not saved yet (modified)"_s, notice }));
    QVERIFY2(edit->toolTip().startsWith(room), qPrintable(edit->toolTip()));
    if (box == u"nameBox"_s)
        QCOMPARE(editor.find<QLabel>(u"nameRoom"_s)->text(), room);
    // Cut text is never an error: no case may raise a dialog message.
    QVERIFY(editor.dialogs.errors.isEmpty());
}

// Arrowing through a closed list only shows the entries: passing the CMY entries beside a red
// channel neither refuses nor changes anything; Enter takes the entry shown.
void TestChannelPage::browsingAppliesOnlyWhenTaken()
{
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.chooseChannels({ Attr::Red, Attr::Pan }));
    auto *box = editor.row<QComboBox>("attributeBox", 2);
    box->setFocus();
    // A copy of the whole fixture is kept so each browsing step can be compared with it through
    // operator==.
    const Fixture before = editor.window.fixture();

    // Down on the closed, focused box moves the shown entry one step at a time from Pan until it
    // reaches Focus; no step may raise a message.
    while (box->currentIndex() < Attr::Focus) {
        QTest::keyClick(box, Qt::Key_Down);
        QVERIFY(editor.dialogs.errors.isEmpty());
    }
    QVERIFY(editor.window.fixture() == before);
    QTest::keyClick(box, Qt::Key_Escape);
    // Escape puts back the entry the row holds, Pan, and the fixture is still unchanged.
    QCOMPARE(box->currentIndex(), int(Attr::Pan));
    QVERIFY(editor.window.fixture() == before);

    // Taken with Enter, a refused entry is refused as a click on it is, and the box shows the
    // row as the refusal leaves it.
    QTest::keyClicks(box, u"Cy"_s);
    QCOMPARE(box->currentIndex(), int(Attr::Cyan));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(editor.dialogs.errors, QStringList { Msg::rgbWithCmy() });
    // The box must show whatever attribute the refusal left in row 2, and row 1's Red must be
    // untouched.
    QCOMPARE(box->currentIndex(), editor.window.fixture().rows[1].attribute);
    QCOMPARE(editor.window.fixture().rows[0], before.rows[0]);

    // Typed letters find an entry ("Ti" is Tilt, not Tilt Fine); Tab takes it and moves on.
    editor.dialogs.errors.clear();
    box->setFocus();
    QTest::keyClicks(box, u"Ti"_s);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(editor.window.fixture().rows[1].attribute, int(Attr::Tilt));
    // Tab both takes Tilt and moves focus to the same row's label box, the next stop in the tab
    // order.
    QCOMPARE(QApplication::focusWidget(), editor.row<QWidget>("labelBox", 2));
    QVERIFY(editor.dialogs.errors.isEmpty());
}

void TestChannelPage::tabFollowsChannels()
{
    Editor editor;
    QVERIFY(editor.ok);
    // Thirteen rows carry the order past the first group of twelve that rowsKeepTheirPlace lines
    // up, so the walk must continue from channel 12 to channel 13.
    editor.setCount(13);
    editor.choose(2, Attr::ShutterStrobe); // its "Default" button stands for the value box
    editor.choose(3, Attr::Red); // a fixed value is not typed, so not reached

    QStringList expected = { QStringLiteral("nameBox"), QStringLiteral("countBox") };
    // Each row adds its attribute and label boxes and then its value box, except that row 2 offers
    // its Default button instead and row 3 offers neither.
    for (int channel = 1; channel <= 13; ++channel) {
        const QString n = QString::number(channel);
        expected << QStringLiteral("attributeBox") + n << QStringLiteral("labelBox") + n;
        if (channel == 2)
            expected << QStringLiteral("defaultButton2");
        else if (channel != 3)
            expected << QStringLiteral("valueBox") + n;
    }
    // Then the page bar, without the disabled button of this page, and round again.
    expected << QStringLiteral("colourMixButton") << QStringLiteral("cmyWheelButton")
             << QStringLiteral("goboShowButton") << QStringLiteral("openButton")
             << QStringLiteral("recentButton") << QStringLiteral("libraryButton")
             << QStringLiteral("saveButton") << QStringLiteral("saveAsButton")
             << QStringLiteral("printButton") << QStringLiteral("liveButton")
             << QStringLiteral("checkToggle") << QStringLiteral("nameBox");

    editor.find<QLineEdit>(QStringLiteral("nameBox"))->setFocus();
    // The walk starts on nameBox and presses Tab once for each remaining expected name, recording
    // where focus lands; the final nameBox checks that the order wraps round.
    QStringList visited = { QApplication::focusWidget()->objectName() };
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void TestChannelPage::rowsKeepTheirPlace()
{
    // A new fixture shows no rows; showing them must not move or resize anything.
    Editor editor;
    QVERIFY(editor.ok);
    // The window size and the name box position are taken while the count is still 0.
    const QSize window = editor.window.size();
    const QPoint headings = editor.find<QLineEdit>(QStringLiteral("nameBox"))->pos();
    editor.setCount(MaxChannels);
    // Events are processed so that any layout change the new rows cause has happened before sizes
    // are read.
    QCoreApplication::processEvents();
    QCOMPARE(editor.window.size(), window);
    QCOMPARE(editor.find<QLineEdit>(QStringLiteral("nameBox"))->pos(), headings);
    // Each column of the table lines up with the one the first row set.
    for (const char *kind : { "attributeBox", "labelBox", "valueBox" }) {
        // The rows fall into groups of twelve starting at 1, 13 and 25; within each group,
        // channels top+1 to top+11 must share the top row's x and size.
        for (int top : { 1, 13, 25 }) {
            const QWidget *first = editor.row<QWidget>(kind, top);
            for (int channel = top + 1; channel < top + 12; ++channel) {
                const QWidget *box = editor.row<QWidget>(kind, channel);
                QCOMPARE(box->x(), first->x());
                QCOMPARE(box->size(), first->size());
            }
        }
        // Between groups only the size is compared: row 13's box must be as large as row 1's.
        QCOMPARE(editor.row<QWidget>(kind, 13)->size(), editor.row<QWidget>(kind, 1)->size());
    }
}

void TestChannelPage::movedChannelIsSaved()
{
    // The test profile is copied into a temporary directory so the save overwrites only the copy;
    // owner read and write permissions let the editor write it whatever permissions the copy kept.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("typical.LDF"));
    QVERIFY(QFile::copy(QStringLiteral(QX7_TEST_DATA "/typical.LDF"), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // The file is parsed before editing, to build the expected channel list from it.
    const Result<Profile> before = ProfileReader::parse(test::readFile(path));
    QVERIFY(before.value);

    Editor editor;
    QVERIFY(editor.ok);
    editor.dialogs.openNames << path;
    editor.click("openButton");
    QVERIFY(editor.regainKeyboard());
    // Pan and Tilt both have 128: Pan's value is made its own first.
    Editor::typeInto(editor.row<QLineEdit>("valueBox", 1), QStringLiteral("77"));
    auto *first = editor.row<QComboBox>("attributeBox", 1);
    first->setFocus();
    // On this loaded profile, Alt+Down on the first attribute box moves the channel rather than
    // opening the list as it does in Editor::choose, and focus follows the channel to row 2.
    QTest::keyClick(first, Qt::Key_Down, Qt::AltModifier);
    // The list stays closed: the keys move the channel, and the keyboard goes with it.
    QVERIFY(!first->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), editor.row<QComboBox>("attributeBox", 2));
    // Ctrl+S on the window saves to the opened file; no error may be recorded.
    QTest::keyClick(&editor.window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.errors, QStringList());

    const Result<Profile> after = ProfileReader::parse(test::readFile(path));
    QVERIFY(after.value);
    // Expected result: the original channels with channel 1's default changed to 77, then the
    // first two swapped; the count, attribute, label and default value of each must match what is
    // read back.
    QList<ProfileChannel> swapped = before.value->channels;
    swapped[0].defaultValue = 77;
    swapped.swapItemsAt(0, 1);
    QCOMPARE(after.value->channels.size(), swapped.size());
    for (int i = 0; i < swapped.size(); ++i) {
        QCOMPARE(after.value->channels[i].attribute, swapped[i].attribute);
        QCOMPARE(after.value->channels[i].label, swapped[i].label);
        QCOMPARE(after.value->channels[i].defaultValue, swapped[i].defaultValue);
    }
}

void TestChannelPage::channelKeysInEveryBox()
{
    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(2);
    editor.choose(1, Attr::Pan);
    QVERIFY(editor.regainKeyboard());
    editor.choose(2, Attr::Dimmer);
    QVERIFY(editor.regainKeyboard());
    // f refers to the window's live fixture and so follows every later change, while pan and
    // dimmer are copies taken now.
    const Fixture &f = editor.window.fixture();
    const ChannelRow pan = f.rows[0];
    const ChannelRow dimmer = f.rows[1];

    // Copy from the label box, paste below the value box of the dimmer: Pan, Dimmer, Pan.
    auto *label = editor.row<QLineEdit>("labelBox", 1);
    label->setFocus();
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl+Shift+C copies the whole row, not the box's text: the attribute name, the label padded
    // with blanks to six characters, and the value, separated by tabs and ended by a line end.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Pan\tPan   \t128\n"));
    auto *value = editor.row<QLineEdit>("valueBox", 2);
    value->setFocus();
    // Ctrl+Shift+V in row 2 inserts the copied channel after it as row 3, and types nothing into
    // the box it was pressed in, which keeps the dimmer's 255.
    QTest::keyClick(value, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.channelCount, 3);
    QCOMPARE(f.rows[2], pan);
    QCOMPARE(value->text(), QStringLiteral("255")); // the box's own text is untouched

    // Duplicate in a label box, then move the copy up past the dimmer.
    auto *thirdLabel = editor.row<QLineEdit>("labelBox", 3);
    thirdLabel->setFocus();
    // Ctrl+D copies row 3, giving Pan, Dimmer, Pan, Pan with a count of 4; Alt+Up then moves row 3
    // above the dimmer, giving Pan, Pan, Dimmer, Pan, and the keyboard follows it to row 2.
    QTest::keyClick(thirdLabel, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(f.channelCount, 4);
    QCOMPARE(thirdLabel->text(), QStringLiteral("Pan   "));
    QTest::keyClick(thirdLabel, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), editor.row<QLineEdit>("labelBox", 2));
    const QList<ChannelRow> rows(f.rows.begin(), f.rows.begin() + f.channelCount);
    QCOMPARE(rows, (QList<ChannelRow> { pan, pan, dimmer, pan }));

    // A fifth Pan is refused with the attribute check's message, and nothing changes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.errors, QStringList { Msg::propertyExceeded() });
    QCOMPARE(f.channelCount, 5);
    QCOMPARE(editor.row<QComboBox>("attributeBox", 5)->currentIndex(), Attr::Pan);

    // Alt+Insert puts an empty channel above, Alt+Delete takes it away again.
    editor.dialogs.errors.clear();
    auto *secondValue = editor.row<QLineEdit>("valueBox", 2);
    secondValue->setFocus();
    // Alt+Insert in row 2 pushes that row's Pan down to row 3 and leaves an empty row 2; the
    // Alt+Delete sent to the focused widget then removes the empty row, and Pan is back at row 2.
    QTest::keyClick(secondValue, Qt::Key_Insert, Qt::AltModifier);
    QCOMPARE(f.channelCount, 6);
    QCOMPARE(f.rows[1].attribute, int(Attr::None));
    QCOMPARE(f.rows[2], pan);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::AltModifier);
    QCOMPARE(f.channelCount, 5);
    QCOMPARE(f.rows[1], pan);

    // Text that holds no channels says why, and changes nothing.
    QGuiApplication::clipboard()->setText(u"Pan\tPan\t128\nhaze machine\n"_s);
    QTest::keyClick(
        QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor.dialogs.errors, QStringList { Msg::pastedNoAttribute(2, u"haze machine"_s) });
    QCOMPARE(f.channelCount, 5);
}

QTEST_MAIN(TestChannelPage)
#include "test_channelpage.moc"
