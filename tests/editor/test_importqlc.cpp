#include "editorharness.h"
#include "files.h"

#include "formats/formats.h"
#include "formats/importmessages.h"
#include "formats/mapping.h"
#include "formats/qlc/qlcreader.h"
#include "model/catalogue.h"
#include "model/messages.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

// "Open . . ." on a QLC+ fixture definition, in the window.
class TestImportQlc : public QObject
{
    Q_OBJECT

private slots:
    void importFillsTheChannelTable();
    void cancelledChoiceKeepsTheFixture();
};

void TestImportQlc::importFillsTheChannelTable()
{
    QTemporaryDir dir;
    const QString typical = dir.filePath(u"typical.LDF"_s);
    QVERIFY(QFile::copy(QStringLiteral(QX7_TEST_DATA "/typical.LDF"), typical));
    Editor editor;
    QVERIFY(editor.ok);
    // A profile opened and its gobo page shown: the import replaces all of it, the page stays.
    editor.dialogs.openNames << typical << MiniSpot;
    editor.dialogs.choices << 0;
    editor.click("openButton");
    editor.click("goboShowButton");
    QCOMPARE(Editor::filledCells(editor.grid("goboGrid")).size(), 3);
    editor.click("openButton");

    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(editor.dialogs.asked,
        (QStringList {
            u"open dialog"_s, u"open dialog"_s, Msg::chooseMode(u"Test Mini Spot 7"_s) }));
    const QStringList modes { u"Extended (9 channels)"_s, u"Basic (4 channels)"_s };
    QCOMPARE(editor.dialogs.choiceItems, QList<QStringList> { modes });
    QCOMPARE(editor.dialogs.information, QStringList { Msg::importNoCounterpart(9, u"Zoom"_s) });
    QCOMPARE(editor.visiblePage(), u"goboShowPage"_s);
    // The gobo wheel's slots (open 0-127, dots 128-255) are its steps, as if typed.
    QCOMPARE(
        Editor::filledCells(editor.grid("goboGrid")), (QStringList { u"1:1=63"_s, u"1:2=191"_s }));

    editor.click("fixturePropertiesButton");
    QCOMPARE(editor.find<QLineEdit>(u"nameBox"_s)->text(), u"MiniSpo7"_s);
    QCOMPARE(editor.countBox()->value(), 9);
    QCOMPARE(editor.row<QComboBox>("attributeBox", 4)->currentText(), u"Shutter/Strobe"_s);
    // A Generic Channel's box shows its label.
    QCOMPARE(editor.row<QComboBox>("attributeBox", 9)->placeholderText(), u"Zoom"_s);
    QCOMPARE(editor.row<QLineEdit>("valueBox", 1)->text(), u"100"_s);
    QVERIFY(!editor.row<QLineEdit>("valueBox", 5)->isEnabled());

    // The import entered its pages as opening a profile does: "Save" asks for a name at once
    // and leaves the profile opened before as it was.
    editor.dialogs.asked.clear();
    const QString saved = dir.filePath(u"mini.LDF"_s);
    editor.dialogs.saveNames << saved;
    editor.click("saveButton");
    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(editor.dialogs.asked, QStringList { u"save dialog"_s });
    QCOMPARE(readFile(typical), readFile(QStringLiteral(QX7_TEST_DATA "/typical.LDF")));

    const Result<Import::Definition> read = Import::readDefinition(MiniSpot);
    QVERIFY(read.value.has_value());
    Fixture expected = *Import::importMode(*read.value, 0).value;
    QCOMPARE(readFile(saved), ProfileWriter::buildProfile(expected));
}

void TestImportQlc::cancelledChoiceKeepsTheFixture()
{
    Editor editor;
    QVERIFY(editor.ok);
    editor.dialogs.openNames << QStringLiteral(QX7_TEST_DATA "/typical.LDF") << MiniSpot;
    editor.click("openButton");
    const Fixture opened = editor.window.fixture();
    editor.click("openButton");
    QCOMPARE(editor.dialogs.choiceItems.size(), 1);
    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(editor.dialogs.information, QStringList());
    QVERIFY(editor.window.fixture() == opened);
    QCOMPARE(editor.find<QLineEdit>(u"nameBox"_s)->text(), u"SPOT"_s);
}

QTEST_MAIN(TestImportQlc)
#include "test_importqlc.moc"
