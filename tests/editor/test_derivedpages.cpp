#include "editorharness.h"

#include "leveltablemodel.h"
#include "model/catalogue.h"
#include "model/messages.h"

#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTestEventList>

using namespace qx7;
using namespace Qt::StringLiterals;

namespace {

// Channels chosen on the main page as a user does, then the page entered by its button.
// Returns whether the window has the keyboard again once the attribute lists have closed.
[[nodiscard]] bool enter(Editor &editor, std::initializer_list<int> attributes, const char *button)
{
    if (!editor.chooseChannels(attributes))
        return false;
    editor.click(button);
    return true;
}

QString currentCell(const LevelTableView *grid)
{
    const QModelIndex current = grid->currentIndex();
    return QStringLiteral("%1:%2").arg(current.column() + 1).arg(current.row() + 1);
}

bool isIdle(const LevelTableView *grid, int column)
{
    const QModelIndex cell = grid->model()->index(0, column);
    return !(cell.flags() & Qt::ItemIsEnabled)
        && grid->model()->headerData(column, Qt::Horizontal).toString().startsWith(u"CHX\n");
}

// Whether `painted` is nearer to `shown` than to `other`.
bool nearer(const QColor &painted, const QColor &shown, const QColor &other)
{
    const auto distance = [&painted](const QColor &colour) {
        const int r = painted.red() - colour.red();
        const int g = painted.green() - colour.green();
        const int b = painted.blue() - colour.blue();
        return r * r + g * g + b * b;
    };
    return distance(shown) < distance(other);
}

} // namespace

class TestDerivedPages : public QObject
{
    Q_OBJECT

private slots:
    void pagesShowTheirGrids_data();
    void pagesShowTheirGrids();
    void keyboardEditing_data();
    void keyboardEditing();
    void pasteAndCopy();
    void pastedTexts_data();
    void pastedTexts();
    void enteringAndLeavingKeepsTypedCells();
    void refusedEntryKeepsThePage();
};

void TestDerivedPages::pagesShowTheirGrids_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("grids");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("title");

    QTest::newRow("RGBWAU") << Attr::Red << QStringLiteral("colourMixButton")
                            << QStringList { QStringLiteral("colourMixGrid") }
                            << QStringLiteral("CH1\nR---1") << QString();
    QTest::newRow("Gobo--Show") << Attr::Show << QStringLiteral("goboShowButton")
                                << QStringList { QStringLiteral("goboGrid"),
                                       QStringLiteral("showGrid") }
                                << QStringLiteral("CH1\nShow1") << QStringLiteral("Show");
    QTest::newRow("CMY-Color_W") << Attr::Color << QStringLiteral("cmyWheelButton")
                                 << QStringList { QStringLiteral("cmyGrid"),
                                        QStringLiteral("wheelGrid") }
                                 << QStringLiteral("CH1\nC_W1") << QStringLiteral("C_W");
}

void TestDerivedPages::pagesShowTheirGrids()
{
    QFETCH(int, attribute);
    QFETCH(QString, button);
    QFETCH(QStringList, grids);
    QFETCH(QString, header);
    QFETCH(QString, title);

    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(enter(editor, { attribute }, qPrintable(button)));
    QVERIFY(editor.dialogs.errors.isEmpty());

    // The channel's column is the first of the page's last grid, ready for typing.
    auto *grid = editor.find<LevelTableView>(grids.last());
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), header);
    // The page's grids know what their columns hold.
    QVERIFY(grid->model()
                ->headerData(0, Qt::Horizontal, Qt::ToolTipRole)
                .toString()
                .startsWith(QStringLiteral("CH1 · ")));
    QVERIFY(!isIdle(grid, 0));
    QVERIFY(isIdle(grid, 1));
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(currentCell(grid), QStringLiteral("1:1"));
    if (!title.isEmpty())
        QCOMPARE(grid->findChild<QLabel *>(QStringLiteral("gridTitle"))->text(), title);
    // Header and cells show which column is in use by their colours, as painted. A style may
    // shade them (a gradient, a bevel), so a colour counts as shown when it is the nearer one.
    QHeaderView *columns = grid->horizontalHeader();
    const QImage paintedHeader = columns->grab().toImage();
    const auto sectionColour = [&](int column) {
        return paintedHeader.pixelColor(columns->sectionViewportPosition(column) + 4, 4);
    };
    QVERIFY(nearer(sectionColour(0), GridLook::inUseHeader(), GridLook::caption()));
    QVERIFY(nearer(sectionColour(1), GridLook::caption(), GridLook::inUseHeader()));
    const QImage paintedCells = grid->viewport()->grab().toImage();
    const auto cellColour = [&](int column) {
        const QRect cell = grid->visualRect(grid->model()->index(1, column));
        return paintedCells.pixelColor(cell.topLeft() + QPoint(3, 3));
    };
    QVERIFY(nearer(cellColour(0), GridLook::inUseCell(), GridLook::idleCell()));
    QVERIFY(nearer(cellColour(1), GridLook::idleCell(), GridLook::inUseCell()));

    // With room for them: side by side, top aligned, never clipping three digits, whole.
    editor.window.resize(editor.window.sizeHint());
    QTRY_COMPARE(editor.window.size(), editor.window.sizeHint());
    for (int i = 0; i < grids.size(); ++i) {
        auto *shown = editor.find<LevelTableView>(grids[i]);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->y(), grid->y());
        if (i > 0)
            QVERIFY(shown->x() > editor.find<LevelTableView>(grids[i - 1])->geometry().right());
        QVERIFY(shown->columnWidth(0) > shown->fontMetrics().horizontalAdvance(u"888"_qs));
        QCOMPARE(shown->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(shown->verticalScrollBar()->maximum(), 0);
    }
}

void TestDerivedPages::keyboardEditing_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QString>("current");

    QTestEventList keys;
    keys.addKeyClicks(QStringLiteral("300"));
    keys.addKeyClick(Qt::Key_Return);
    QTest::newRow("above 255, Enter moves down")
        << keys << QStringList { QStringLiteral("1:1=255") } << QStringLiteral("1:2");

    keys.clear();
    keys.addKeyClicks(QStringLiteral("1a2-34"));
    keys.addKeyClick(Qt::Key_Enter);
    QTest::newRow("no letters, no fourth digit")
        << keys << QStringList { QStringLiteral("1:1=123") } << QStringLiteral("1:2");

    keys.clear();
    keys.addKeyClicks(QStringLiteral("x "));
    QTest::newRow("a letter starts no editing") << keys << QStringList() << QStringLiteral("1:1");

    keys.clear();
    for (const char *level : { "10", "20", "30" }) {
        keys.addKeyClicks(QLatin1StringView(level));
        keys.addKeyClick(Qt::Key_Return);
    }
    keys.addKeyClick(Qt::Key_Right);
    keys.addKeyClicks(QStringLiteral("7"));
    keys.addKeyClick(Qt::Key_Down);
    QTest::newRow("a column, then the next")
        << keys
        << QStringList { QStringLiteral("1:1=10"), QStringLiteral("1:2=20"),
               QStringLiteral("1:3=30"), QStringLiteral("2:4=7") }
        << QStringLiteral("2:5");

    keys.clear();
    for (const char *level : { "10", "20" }) {
        keys.addKeyClicks(QLatin1StringView(level));
        keys.addKeyClick(Qt::Key_Return);
    }
    keys.addKeyClick(Qt::Key_Up);
    keys.addKeyClick(Qt::Key_Up);
    keys.addKeyClick(Qt::Key_Delete);
    QTest::newRow("Delete above a level leaves 0")
        << keys << QStringList { QStringLiteral("1:1=0"), QStringLiteral("1:2=20") }
        << QStringLiteral("1:1");

    keys.clear();
    for (const char *level : { "10", "20", "30" }) {
        keys.addKeyClicks(QLatin1StringView(level));
        keys.addKeyClick(Qt::Key_Return);
    }
    keys.addKeyClick(Qt::Key_Up);
    keys.addKeyClick(Qt::Key_Up);
    keys.addKeyClick(Qt::Key_Down, Qt::ShiftModifier);
    keys.addKeyClick(Qt::Key_Delete);
    QTest::newRow("Delete on a block empties it from the bottom up")
        << keys << QStringList { QStringLiteral("1:1=10") } << QStringLiteral("1:3");

    keys.clear();
    for (const char *level : { "10", "20" }) {
        keys.addKeyClicks(QLatin1StringView(level));
        keys.addKeyClick(Qt::Key_Return);
    }
    keys.addKeyClick(Qt::Key_Up);
    keys.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("Backspace on the lowest level empties it")
        << keys << QStringList { QStringLiteral("1:1=10") } << QStringLiteral("1:2");

    keys.clear();
    keys.addKeyClicks(QStringLiteral("10"));
    keys.addKeyClick(Qt::Key_Return);
    keys.addKeyClick(Qt::Key_Up);
    keys.addKeyClicks(QStringLiteral("99"));
    keys.addKeyClick(Qt::Key_Escape);
    QTest::newRow("Escape keeps the level")
        << keys << QStringList { QStringLiteral("1:1=10") } << QStringLiteral("1:1");

    keys.clear();
    keys.addKeyClick(Qt::Key_Right);
    keys.addKeyClick(Qt::Key_Right);
    keys.addKeyClicks(QStringLiteral("5"));
    keys.addKeyClick(Qt::Key_Return);
    QTest::newRow("idle columns cannot be reached")
        << keys << QStringList { QStringLiteral("2:1=5") } << QStringLiteral("2:2");
}

void TestDerivedPages::keyboardEditing()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QStringList, filled);
    QFETCH(QString, current);

    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(enter(editor, { Attr::Gobo, Attr::Gobo }, "goboShowButton"));
    LevelTableView *grid = editor.grid("goboGrid");
    QCOMPARE(QApplication::focusWidget(), grid);

    // To whichever widget has the keyboard: the grid, or the cell's editor while one is open.
    keys.simulate(nullptr);
    // No editor is left open: the grid itself has the keyboard.
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(Editor::filledCells(grid), filled);
    QCOMPARE(currentCell(grid), current);
    QVERIFY(editor.dialogs.errors.isEmpty());
}

void TestDerivedPages::pasteAndCopy()
{
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(enter(editor, { Attr::Gobo, Attr::Gobo }, "goboShowButton"));
    LevelTableView *grid = editor.grid("goboGrid");
    // Levels the block replaces, and one in an idle column that the block must not reach.
    LevelTable &gobos = editor.window.fixture().gobo;
    gobos.setCellRaw(0, 1, QStringLiteral("6"));
    gobos.setCellRaw(1, 2, QStringLiteral("8"));
    gobos.setCellRaw(2, 0, QStringLiteral("44"));
    grid->levelModel()->tableChanged();

    // Three columns of a spreadsheet onto two in use: each cell a level, every column
    // from the bottom up. So the 6 emptied above the pasted 1 becomes 0, and the 8 at the
    // bottom of the block is emptied.
    QGuiApplication::clipboard()->setText(QStringLiteral("5\t255\t7\r\n\t 9\r\n1\t\r\n"));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Editor::filledCells(grid),
        (QStringList { QStringLiteral("1:1=5"), QStringLiteral("1:2=0"), QStringLiteral("1:3=1"),
            QStringLiteral("2:1=255"), QStringLiteral("2:2=9"), QStringLiteral("3:1=44") }));

    // The pasted block is selected; Ctrl+C gives it back as the grid now holds it.
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5\t255\n0\t9\n1\t\n"));

    // Pasted below the last row, the rest of the block is dropped.
    grid->setCurrentIndex(grid->model()->index(23, 1));
    QGuiApplication::clipboard()->setText(QStringLiteral("8\n9\n"));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(grid->model()->index(23, 1).data().toString(), QStringLiteral("8"));
    QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("9"));
    QVERIFY(editor.dialogs.errors.isEmpty());
}

void TestDerivedPages::pastedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("filled"); // the grid afterwards; it holds 1:1=6 and 1:3=44
    QTest::addColumn<QString>("message"); // empty: taken

    const QStringList before { u"1:1=6"_s, u"1:3=44"_s };
    // A pasted cell is a whole number from 0 to 255 or empty; anything else refuses it all.
    const struct
    {
        const char *name;
        QString text;
        QString cell;
        int row;
        int column;
    } refused[] = {
        { "a decimal", u"1\n2\n3.7"_s, u"3.7"_s, 3, 1 },
        { "a decimal zero", u"50.0"_s, u"50.0"_s, 1, 1 },
        { "a decimal comma", u"1\t1,5"_s, u"1,5"_s, 1, 2 },
        { "negative", u"-1"_s, u"-1"_s, 1, 1 },
        { "an exponent", u"1e2"_s, u"1e2"_s, 1, 1 },
        { "digits and letters", u"12abc"_s, u"12abc"_s, 1, 1 },
        { "letters", u"7\nabc"_s, u"abc"_s, 2, 1 },
        { "above 255", u"256"_s, u"256"_s, 1, 1 },
        { "a bad cell where the grid ends", u"1\t2\t3\tx"_s, u"x"_s, 1, 4 },
    };
    for (const auto &row : refused) {
        QTest::newRow(row.name) << row.text << before
                                << Msg::notALevel(row.row, row.column, row.cell);
    }
    QTest::newRow("blanks round a level")
        << u" 12 \t 0"_s << QStringList { u"1:1=12"_s, u"1:3=44"_s, u"2:1=0"_s } << QString();
    QTest::newRow("leading zeros")
        << u"007"_s << QStringList { u"1:1=007"_s, u"1:3=44"_s } << QString();
    // An empty cell or line empties its cell, as Delete does: "0" only above a filled one.
    QTest::newRow("an empty line")
        << u"\n5"_s << QStringList { u"1:1=0"_s, u"1:2=5"_s, u"1:3=44"_s } << QString();
    QTest::newRow("empty lines down to the last level")
        << u"\n\n\n"_s << QStringList {} << QString();
}

void TestDerivedPages::pastedTexts()
{
    QFETCH(QString, text);
    QFETCH(QStringList, filled);
    QFETCH(QString, message);

    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(enter(editor, { Attr::Gobo, Attr::Gobo }, "goboShowButton"));
    LevelTableView *grid = editor.grid("goboGrid");
    LevelTable &gobos = editor.window.fixture().gobo;
    gobos.setCellRaw(0, 0, u"6"_s);
    gobos.setCellRaw(0, 2, u"44"_s);
    grid->levelModel()->tableChanged();

    // Pasted while the first cell is being edited too: the grid's rule applies.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_F2);
    QVERIFY(grid->findChild<QLineEdit *>(u"levelEditor"_s));
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(Editor::filledCells(grid), filled);
    QCOMPARE(editor.dialogs.errors, message.isEmpty() ? QStringList() : QStringList { message });
    QCOMPARE(QApplication::focusWidget(), grid);
}

void TestDerivedPages::enteringAndLeavingKeepsTypedCells()
{
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(enter(editor, { Attr::Red, Attr::Gobo }, "colourMixButton"));
    LevelTableView *colours = editor.grid("colourMixGrid");
    LevelTableView *gobos = editor.grid("goboGrid");

    // A level still being typed when a page button is pressed is kept.
    QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("77"));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("levelEditor"));
    editor.click("goboShowButton");
    QCOMPARE(editor.visiblePage(), QStringLiteral("goboShowPage"));
    QVERIFY(isIdle(colours, 0));
    QCOMPARE(colours->model()->index(0, 0).data().toString(), QStringLiteral("77"));

    QTest::keyClicks(static_cast<QWidget *>(nullptr), QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    editor.click("colourMixButton");
    QVERIFY(isIdle(gobos, 0));
    QVERIFY(!isIdle(colours, 0));
    QCOMPARE(colours->model()->index(0, 0).data().toString(), QStringLiteral("77"));

    editor.click("fixturePropertiesButton");
    editor.click("goboShowButton");
    QVERIFY(!isIdle(gobos, 0));
    QCOMPARE(Editor::filledCells(gobos), QStringList { QStringLiteral("1:1=12") });
    QVERIFY(editor.dialogs.errors.isEmpty());
}

void TestDerivedPages::refusedEntryKeepsThePage()
{
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(enter(editor, { Attr::Gobo }, "goboShowButton"));
    LevelTableView *gobos = editor.grid("goboGrid");
    QTest::keyClicks(gobos, QStringLiteral("9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Five red channels can only come from a profile; the colour mix refuses them.
    Fixture &fixture = editor.window.fixture();
    fixture.applyCount(6);
    for (int row = 1; row < 6; ++row)
        fixture.rows[row].attribute = Attr::Red;
    editor.click("colourMixButton");

    QCOMPARE(editor.dialogs.errors, QStringList { Msg::colourLimit(0) });
    QCOMPARE(editor.visiblePage(), QStringLiteral("goboShowPage"));
    QVERIFY(editor.find<QPushButton>(QStringLiteral("colourMixButton"))->isEnabled());
    QVERIFY(!editor.find<QPushButton>(QStringLiteral("goboShowButton"))->isEnabled());
    // The page was left before the colour mix refused: idle, with its levels.
    QVERIFY(isIdle(gobos, 0));
    QCOMPARE(Editor::filledCells(gobos), QStringList { QStringLiteral("1:1=9") });
}

QTEST_MAIN(TestDerivedPages)
#include "test_derivedpages.moc"
