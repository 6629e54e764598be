#include "editorharness.h"
#include "files.h"

#include "model/catalogue.h"
#include "model/messages.h"
#include "profile/profilereader.h"

#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>

using namespace qx7;
using namespace Qt::StringLiterals;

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
    void tabFollowsChannels();
    void rowsKeepTheirPlace();
    void movedChannelIsSaved();
    void channelKeysInEveryBox();
};

void TestChannelPage::arrowsShowAndHideRows()
{
    Editor editor;
    QVERIFY(editor.ok);
    for (int i = 0; i < 3; ++i)
        editor.clickArrow(QStyle::SC_SpinBoxUp);

    QCOMPARE(editor.window.fixture().channelCount, 3);
    QCOMPARE(editor.countBox()->text(), QStringLiteral("3"));
    for (int channel = 1; channel <= 3; ++channel) {
        auto *attribute = editor.row<QComboBox>("attributeBox", channel);
        auto *value = editor.row<QLineEdit>("valueBox", channel);
        QVERIFY(attribute->isVisible());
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
    if (typed.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), typed); // shown as typed, nothing cut away
    QCOMPARE(editor.window.fixture().channelCount, 3); // not applied while typing

    QTest::keyClick(box, static_cast<Qt::Key>(key));
    QCOMPARE(editor.window.fixture().channelCount, count);
    QCOMPARE(box->text(), QString::number(count));
    QVERIFY(editor.row<QComboBox>("attributeBox", count)->isVisible());
    if (count < MaxChannels)
        QVERIFY(!editor.row<QComboBox>("attributeBox", count + 1)->isVisible());
}

void TestChannelPage::refusedChoiceResetsRow()
{
    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(5);
    for (int channel = 1; channel <= 4; ++channel)
        editor.choose(channel, Attr::Pan);
    QCOMPARE(editor.row<QComboBox>("attributeBox", 4)->currentText(), QStringLiteral("Pan"));
    QCOMPARE(editor.row<QLineEdit>("valueBox", 4)->text(), QStringLiteral("128"));
    QVERIFY(editor.dialogs.errors.isEmpty());

    editor.choose(5, Attr::Pan);
    QCOMPARE(editor.dialogs.errors, QStringList{Msg::propertyExceeded()});
    auto *attribute = editor.row<QComboBox>("attributeBox", 5);
    QCOMPARE(attribute->currentIndex(), int(Attr::None));
    QCOMPARE(attribute->currentText(), QStringLiteral("----------"));
    QCOMPARE(editor.row<QLineEdit>("valueBox", 5)->text(), QString());
    QVERIFY(editor.row<QLineEdit>("valueBox", 5)->isEnabled());
    QCOMPARE(editor.window.fixture().rows[4].attribute, int(Attr::None));
}

void TestChannelPage::genericChannelShowsItsLabel()
{
    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(1);
    auto *attribute = editor.row<QComboBox>("attributeBox", 1);
    editor.choose(1, Attr::Generic);
    QCOMPARE(attribute->currentIndex(), -1);
    QCOMPARE(attribute->placeholderText(), QStringLiteral("Genric"));

    Editor::typeInto(editor.row<QLineEdit>("labelBox", 1), QStringLiteral("Haze"));
    QCOMPARE(attribute->currentIndex(), -1);
    QCOMPARE(attribute->placeholderText(), QStringLiteral("Haze"));
    QCOMPARE(editor.window.fixture().rows[0].label, QStringLiteral("Haze"));

    // Typed characters never pick an entry.
    attribute->setFocus();
    QTest::keyClicks(attribute, QStringLiteral("Pan"));
    QCOMPARE(attribute->currentIndex(), -1);
    QCOMPARE(editor.window.fixture().rows[0].attribute, int(Attr::GenericShowingLabel));
}

void TestChannelPage::attributeTips_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("tip");

    const QString none;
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
    for (const int channel : {1, 36}) {
        auto *box = editor.row<QComboBox>("attributeBox", channel);
        QCOMPARE(box->itemText(attribute), QString(attributeText(attribute)));
        QCOMPARE(box->itemData(attribute, Qt::ToolTipRole).toString(), tip);
    }
    editor.choose(2, Attr::Dimmer);
    editor.choose(2, attribute);
    QCOMPARE(editor.row<QComboBox>("attributeBox", 2)->toolTip(), tip);
}

void TestChannelPage::valueBoxKeepsDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("shown");

    QTest::newRow("pasted 12a") << QStringLiteral("12a") << true << QStringLiteral("12");
    QTest::newRow("pasted 300") << QStringLiteral("300") << true << QStringLiteral("255");
    QTest::newRow("typed 1x2") << QStringLiteral("1x2") << false << QStringLiteral("12");
    QTest::newRow("typed 999") << QStringLiteral("999") << false << QStringLiteral("255");
}

void TestChannelPage::valueBoxKeepsDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);

    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(1);
    auto *value = editor.row<QLineEdit>("valueBox", 1);
    if (pasted) {
        QApplication::clipboard()->setText(text);
        value->setFocus();
        QTest::keyClick(value, Qt::Key_V, Qt::ControlModifier);
    } else {
        Editor::typeInto(value, text);
    }
    QCOMPARE(value->text(), shown);
    QCOMPARE(editor.window.fixture().rows[0].defaultValue, shown);
}

void TestChannelPage::refusedTextIsUndone_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");

    // A Chinese character takes two bytes of the profile's field.
    QTest::newRow("fifth character of a name")
        << QStringLiteral("nameBox") << QStringLiteral("灯具灯具灯")
        << QStringLiteral("灯具灯具") << Msg::nameTooLong();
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
    Editor::typeInto(edit, typed);
    QCOMPARE(edit->text(), kept);
    QCOMPARE(editor.dialogs.errors, QStringList{message});
    const Fixture &fixture = editor.window.fixture();
    QCOMPARE(box == QStringLiteral("nameBox") ? fixture.name : fixture.rows[0].label, kept);
}

void TestChannelPage::tabFollowsChannels()
{
    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(13);
    editor.choose(2, Attr::ShutterStrobe); // its "Default" button stands for the value box
    editor.choose(3, Attr::Red);           // a fixed value is not typed, so not reached

    QStringList expected = {QStringLiteral("nameBox"), QStringLiteral("countBox")};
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
             << QStringLiteral("libraryButton") << QStringLiteral("saveButton") << QStringLiteral("saveAsButton")
             << QStringLiteral("nameBox");

    editor.find<QLineEdit>(QStringLiteral("nameBox"))->setFocus();
    QStringList visited = {QApplication::focusWidget()->objectName()};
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
    const QSize window = editor.window.size();
    const QPoint headings = editor.find<QLineEdit>(QStringLiteral("nameBox"))->pos();
    editor.setCount(MaxChannels);
    QCoreApplication::processEvents();
    QCOMPARE(editor.window.size(), window);
    QCOMPARE(editor.find<QLineEdit>(QStringLiteral("nameBox"))->pos(), headings);
    // Each column of the table lines up with the one the first row set.
    for (const char *kind : {"attributeBox", "labelBox", "valueBox"}) {
        for (int top : {1, 13, 25}) {
            const QWidget *first = editor.row<QWidget>(kind, top);
            for (int channel = top + 1; channel < top + 12; ++channel) {
                const QWidget *box = editor.row<QWidget>(kind, channel);
                QCOMPARE(box->x(), first->x());
                QCOMPARE(box->size(), first->size());
            }
        }
        QCOMPARE(editor.row<QWidget>(kind, 13)->size(), editor.row<QWidget>(kind, 1)->size());
    }
}

void TestChannelPage::movedChannelIsSaved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("typical.LDF"));
    QVERIFY(QFile::copy(QStringLiteral(QX7_TEST_DATA "/typical.LDF"), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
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
    QTest::keyClick(first, Qt::Key_Down, Qt::AltModifier);
    // The list stays closed: the keys move the channel, and the keyboard goes with it.
    QVERIFY(!first->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), editor.row<QComboBox>("attributeBox", 2));
    QTest::keyClick(&editor.window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.errors, QStringList());

    const Result<Profile> after = ProfileReader::parse(test::readFile(path));
    QVERIFY(after.value);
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
    const Fixture &f = editor.window.fixture();
    const ChannelRow pan = f.rows[0];
    const ChannelRow dimmer = f.rows[1];

    // Copy from the label box, paste below the value box of the dimmer: Pan, Dimmer, Pan.
    auto *label = editor.row<QLineEdit>("labelBox", 1);
    label->setFocus();
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Pan\tPan   \t128\n"));
    auto *value = editor.row<QLineEdit>("valueBox", 2);
    value->setFocus();
    QTest::keyClick(value, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.channelCount, 3);
    QCOMPARE(f.rows[2], pan);
    QCOMPARE(value->text(), QStringLiteral("255")); // the box's own text is untouched

    // Duplicate in a label box, then move the copy up past the dimmer.
    auto *thirdLabel = editor.row<QLineEdit>("labelBox", 3);
    thirdLabel->setFocus();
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
}

QTEST_MAIN(TestChannelPage)
#include "test_channelpage.moc"
