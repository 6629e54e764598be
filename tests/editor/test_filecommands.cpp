#include "editorharness.h"
#include "files.h"

#include "model/catalogue.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// The profile of the typical use, made by hand from the 9-channel example of the format (its
// template lines kept, its rows and tables edited), not by the writer under test: SPOT with Pan,
// Tilt, Red, Green, Blue and Gobo; the three-colour steps in group 1; gobo levels 8, 128 and
// 255 in rows 1 to 3; no show table.
QByteArray typicalProfile()
{
    return readFile(QStringLiteral(QX7_TEST_DATA "/typical.LDF"));
}

QStringList column(const LevelTableView *grid, int column, int rows)
{
    QStringList levels;
    for (int row = 0; row < rows; ++row)
        levels << grid->model()->index(row, column).data().toString();
    return levels;
}

QStringList levels(std::initializer_list<int> numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts;
}

// The three-colour steps of group 1.
const QStringList RedSteps = levels({ 255, 255, 255, 255, 255, 255, 200, 150, 100, 50, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 100, 150, 200, 255, 255 });
const QStringList BlueSteps = levels({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 150, 200, 255, 255,
    255, 255, 255, 255, 255, 255, 255, 255 });

// Gobo levels 8, 128 and 300, the last above 255 and, unless `enterLast`, still being typed.
[[nodiscard]] bool typeGoboLevels(Editor &editor, bool enterLast = true)
{
    return editor.typeGoboLevels(
        { QStringLiteral("8"), QStringLiteral("128"), QStringLiteral("300") }, enterLast);
}

} // namespace

class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void typicalUse();
    void typicalUseByKeyboard();
    void saveAsTellsWhereSaveWrites();
    void commandsKeepThePage_data();
    void commandsKeepThePage();
    void openShowsEveryPage();
    void failuresChangeNothing();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileCommands::typicalUse()
{
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.chooseTypicalChannels());

    // "RGBWAU" shows group 1 on channels 3, 4 and 5 with the three-colour steps.
    LevelTableView *colours = editor.grid("colourMixGrid");
    const QAbstractItemModel *mix = colours->model();
    QCOMPARE(mix->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CH3\nR---1"));
    QCOMPARE(mix->headerData(1, Qt::Horizontal).toString(), QStringLiteral("CH4\nG---1"));
    QCOMPARE(mix->headerData(2, Qt::Horizontal).toString(), QStringLiteral("CH5\nB---1"));
    QCOMPARE(column(colours, 0, 24), RedSteps);
    QCOMPARE(column(colours, 2, 24), BlueSteps);
    QVERIFY(typeGoboLevels(editor));
    LevelTableView *gobos = editor.grid("goboGrid");
    QCOMPARE(
        gobos->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CH6\nGobo1"));

    // "Save" with no file yet asks for a name; the page stays.
    const QString name = m_dir->filePath(QStringLiteral("spot"));
    editor.dialogs.saveNames << name;
    editor.click("saveButton");
    QCOMPARE(editor.dialogs.asked, QStringList { QStringLiteral("save dialog") });
    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(readFile(name + QStringLiteral(".LDF")), typicalProfile());
    QCOMPARE(editor.visiblePage(), QStringLiteral("goboShowPage"));

    // "Open . . ." in a fresh window brings everything back.
    Editor fresh;
    QVERIFY(fresh.ok);
    fresh.dialogs.openNames << name + QStringLiteral(".LDF");
    QTest::keyClick(&fresh.window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(fresh.dialogs.errors, QStringList());
    QCOMPARE(fresh.visiblePage(), QStringLiteral("channelPage"));
    QCOMPARE(fresh.find<QLineEdit>(QStringLiteral("nameBox"))->text(), QStringLiteral("SPOT"));
    QCOMPARE(fresh.countBox()->value(), 6);
    const QStringList attributes
        = { QStringLiteral("Pan"), QStringLiteral("Tilt"), QStringLiteral("Red"),
              QStringLiteral("Green"), QStringLiteral("Blue"), QStringLiteral("Gobo") };
    for (int channel = 1; channel <= 6; ++channel) {
        QCOMPARE(
            fresh.row<QComboBox>("attributeBox", channel)->currentText(), attributes[channel - 1]);
    }
    QCOMPARE(fresh.row<QLineEdit>("valueBox", 1)->text(), QStringLiteral("128"));

    fresh.click("colourMixButton");
    QVERIFY(fresh.dialogs.errors.isEmpty());
    LevelTableView *opened = fresh.grid("colourMixGrid");
    QCOMPARE(
        opened->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CH3\nR---1"));
    QCOMPARE(column(opened, 0, 24), RedSteps);
    QCOMPARE(column(opened, 2, 24), BlueSteps);
    fresh.click("goboShowButton");
    QCOMPARE(Editor::filledCells(fresh.grid("goboGrid")),
        (QStringList {
            QStringLiteral("1:1=8"), QStringLiteral("1:2=128"), QStringLiteral("1:3=255") }));
}

// The typical use again with the keyboard alone: every key goes to whatever has the keyboard.
void TestFileCommands::typicalUseByKeyboard()
{
    Editor editor;
    QVERIFY(editor.ok);
    const auto type = [](const QString &text) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    };
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    QCOMPARE(QApplication::focusWidget(), editor.find<QWidget>(u"nameBox"_s));
    type(u"SPOT"_s);
    press(Qt::Key_Tab);
    type(u"6"_s);
    // The typed count applies on Tab, which goes on to the first row it made.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editor.row<QWidget>("attributeBox", 1));

    // Attributes by their first letters; Tab takes each. Pan and Tilt get their label and value
    // typed; a colour or gobo channel's value comes from its page, so Tab passes it by.
    const struct
    {
        const char *letters;
        QString label;
        QString value;
    } typed[] = { { "Pan", u"Head"_s, u"100"_s }, { "Ti", u"Tilt"_s, u"128"_s } };
    for (const auto &row : typed) {
        type(QLatin1StringView(row.letters));
        press(Qt::Key_Tab);
        type(row.label);
        press(Qt::Key_Tab);
        type(row.value);
        press(Qt::Key_Tab);
    }
    for (const char *letters : { "Red", "Gr", "Bl", "Gob" }) {
        type(QLatin1StringView(letters));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
    }
    const QStringList attributes { u"Pan"_s, u"Tilt"_s, u"Red"_s, u"Green"_s, u"Blue"_s,
        u"Gobo"_s };
    for (int channel = 1; channel <= 6; ++channel)
        QCOMPARE(
            editor.row<QComboBox>("attributeBox", channel)->currentText(), attributes[channel - 1]);

    // The derived pages by their keys; the gobo levels typed, each with Enter.
    press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(editor.visiblePage(), u"colourMixPage"_s);
    QCOMPARE(column(editor.grid("colourMixGrid"), 0, 24), RedSteps);
    press(Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(editor.visiblePage(), u"goboShowPage"_s);
    for (const char *level : { "8", "128", "255" }) {
        // A digit opens the cell's editor, which takes the keys that follow.
        QTest::keyClicks(static_cast<QWidget *>(nullptr), QLatin1StringView(level));
        press(Qt::Key_Return);
    }

    const QString name = m_dir->filePath(u"spot"_s);
    editor.dialogs.saveNames << name;
    press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.errors, QStringList());
    // The typical profile but for Pan's typed label and value.
    QByteArray expected = typicalProfile();
    expected.replace("1    K    128  1    Pan            1", "1    K    100  1    Head         1");
    expected.replace("2    L    128  1    Tilt           3", "2    L    128  1    Tilt         3");
    QCOMPARE(readFile(name + u".LDF"_s), expected);
    QCOMPARE(editor.find<QLabel>(u"fileStatus"_s)->text(), u"spot.LDF"_s);
}

void TestFileCommands::saveAsTellsWhereSaveWrites()
{
    Editor editor;
    QVERIFY(editor.ok);
    const QString original = m_dir->filePath(u"a.LDF"_s);
    QVERIFY(writeFile(original, typicalProfile()));
    editor.dialogs.openNames << original;
    editor.click("openButton");
    auto *status = editor.find<QLabel>(u"fileStatus"_s);
    QCOMPARE(status->text(), u"a.LDF"_s);

    // The copy is written; "Save" still writes the file opened, and the line says both.
    editor.dialogs.saveNames << m_dir->filePath(u"b"_s);
    editor.click("saveAsButton");
    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(readFile(m_dir->filePath(u"b.LDF"_s)), typicalProfile());
    QCOMPARE(status->text(), u"Save writes a.LDF · copy saved as b.LDF"_s);
    Editor::typeInto(editor.find<QLineEdit>(u"nameBox"_s), u"WASH"_s);
    QCOMPARE(status->text(), u"Save writes a.LDF (modified) · copy saved as b.LDF"_s);
    editor.click("saveButton");
    QVERIFY(readFile(original) != typicalProfile());
    QCOMPARE(readFile(m_dir->filePath(u"b.LDF"_s)), typicalProfile());
    // Another file opened: the copy is no longer news.
    editor.dialogs.openNames << m_dir->filePath(u"b.LDF"_s);
    editor.click("openButton");
    QCOMPARE(status->text(), u"b.LDF"_s);
}

void TestFileCommands::commandsKeepThePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("enterLast");

    // The page button pressed after typing the gobo levels (none: the gobo page stays), and the
    // command's button, or its keys when there is none.
    QTest::newRow("Save on the gobo page")
        << QString() << QStringLiteral("goboGrid") << QStringLiteral("saveButton") << QKeySequence()
        << true;
    QTest::newRow("Ctrl+S on the gobo page, a level still typed")
        << QString() << QStringLiteral("goboGrid") << QString()
        << QKeySequence(Qt::CTRL | Qt::Key_S) << false;
    QTest::newRow("Save Fixture As on the colour-mix page")
        << QStringLiteral("colourMixButton") << QStringLiteral("colourMixGrid")
        << QStringLiteral("saveAsButton") << QKeySequence() << true;
    QTest::newRow("Ctrl+Shift+S on the CMY page")
        << QStringLiteral("cmyWheelButton") << QString() << QString()
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << true;
    QTest::newRow("Save on the main page")
        << QStringLiteral("fixturePropertiesButton") << QString() << QStringLiteral("saveButton")
        << QKeySequence() << true;
}

void TestFileCommands::commandsKeepThePage()
{
    QFETCH(QString, page);
    QFETCH(QString, grid);
    QFETCH(QString, save);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, enterLast);

    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.chooseTypicalChannels());
    QVERIFY(typeGoboLevels(editor, enterLast));
    if (!page.isEmpty())
        editor.click(qPrintable(page));
    const QString shown = editor.visiblePage();

    const QString name = m_dir->filePath(QStringLiteral("SPOT.LDF"));
    editor.dialogs.saveNames << name;
    if (save.isEmpty())
        QTest::keySequence(&editor.window, keys);
    else
        editor.click(qPrintable(save));

    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(editor.dialogs.asked, QStringList { QStringLiteral("save dialog") });
    QCOMPARE(readFile(name), typicalProfile());
    // The same page, not left: its grid is still in use.
    QCOMPARE(editor.visiblePage(), shown);
    if (!grid.isEmpty()) {
        const QModelIndex first = editor.find<LevelTableView>(grid)->model()->index(0, 0);
        QVERIFY(first.flags() & Qt::ItemIsEditable);
    }
}

void TestFileCommands::openShowsEveryPage()
{
    Editor editor;
    QVERIFY(editor.ok);
    editor.setCount(1);
    editor.choose(1, Attr::Gobo);
    QVERIFY(editor.regainKeyboard());
    editor.click("goboShowButton");
    QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("77"));

    // Opened with a level still being typed on the gobo page: the page stays and shows the
    // opened profile, and so does every other page.
    const QString path = m_dir->filePath(QStringLiteral("typical.ldf"));
    QVERIFY(QFile::copy(QStringLiteral(QX7_TEST_DATA "/typical.LDF"), path));
    editor.dialogs.openNames << path;
    editor.dialogs.saveAnswers << SaveAnswer::Discard; // the gobo channel and its level
    LevelTableView *gobos = editor.grid("goboGrid");
    QSignalSpy headersShown(gobos->model(), &QAbstractItemModel::headerDataChanged);
    editor.click("openButton");
    QCOMPARE(editor.dialogs.errors, QStringList());
    QCOMPARE(editor.visiblePage(), QStringLiteral("goboShowPage"));
    QVERIFY(!headersShown.isEmpty());
    // The typed level went in before the profile replaced it; no editor is left to bring it
    // back.
    QVERIFY(!gobos->indexWidget(gobos->currentIndex()));
    QCOMPARE(
        gobos->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CH6\nGobo1"));
    QCOMPARE(Editor::filledCells(gobos),
        (QStringList {
            QStringLiteral("1:1=8"), QStringLiteral("1:2=128"), QStringLiteral("1:3=255") }));
    QCOMPARE(column(editor.grid("colourMixGrid"), 0, 24), RedSteps);
    QCOMPARE(editor.find<QLineEdit>(QStringLiteral("nameBox"))->text(), QStringLiteral("SPOT"));
    QCOMPARE(editor.countBox()->value(), 6);
    QVERIFY(!editor.row<QComboBox>("attributeBox", 6)->isHidden());

    // "Save" now writes back to the opened file, without asking.
    editor.dialogs.asked.clear();
    QTest::keyClick(&editor.window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.asked, QStringList());
    QCOMPARE(editor.dialogs.errors, QStringList());
    QVERIFY(readFile(path).startsWith("DMX CONTROLLER PROFILE"));
    QVERIFY(readFile(path).contains("DEVICE  SPOT\r\n"));
}

void TestFileCommands::failuresChangeNothing()
{
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.chooseTypicalChannels());
    QVERIFY(typeGoboLevels(editor));
    const Fixture before = editor.window.fixture();

    // Not a profile, whatever its name says.
    const QString broken = m_dir->filePath(QStringLiteral("broken.LDF"));
    QVERIFY(writeFile(broken, "DMX CONTROLLER PROFILE\r\nDEVICE  X\r\n"));
    editor.dialogs.openNames << broken;
    editor.dialogs.saveAnswers << SaveAnswer::Discard;
    editor.click("openButton");
    QCOMPARE(editor.dialogs.errors.size(), 1);
    QVERIFY(editor.window.fixture() == before);
    QCOMPARE(editor.visiblePage(), QStringLiteral("goboShowPage"));

    // A folder that does not exist: the user is told, nothing is remembered.
    editor.dialogs.errors.clear();
    editor.dialogs.saveNames << m_dir->filePath(QStringLiteral("missing/SPOT"));
    editor.click("saveButton");
    QCOMPARE(editor.dialogs.errors.size(), 1);
    QVERIFY(editor.dialogs.errors.front().contains(QStringLiteral("SPOT.LDF")));
    QVERIFY(editor.window.fixture() == before);
}

QTEST_MAIN(TestFileCommands)
#include "test_filecommands.moc"
