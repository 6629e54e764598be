/*
 * Tests the main window's bar, page switching, translation coverage and fixed size, each slot
 * building its own window and reading back what the user would see. The harness's window and its
 * scripted dialogs are used throughout: errors collects every error message shown, asked every
 * question, and openNames scripts the open dialog's answer. The anonymous-namespace helpers find
 * bar buttons by object name in the order of BarButtons. forceRows and MarkingTranslator set up
 * cases the user interface itself cannot reach: more channels of one kind than allowed, and a
 * language that marks every translated text.
 */
#include "chartwindow.h"
#include "editorharness.h"
#include "files.h"
#include "leveltablemodel.h"
#include "leveltableview.h"
#include "librarywindow.h"
#include "pagefixture.h"

#include "model/catalogue.h"
#include "model/messages.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>

using namespace qx7;
using namespace Qt::StringLiterals;

namespace {

// The order is the bar's order: captionsAreExact compares captions in it, and disabledButtons
// reports names in it.
const char *const BarButtons[] = { "fixturePropertiesButton", "colourMixButton", "cmyWheelButton",
    "goboShowButton", "openButton", "saveButton", "saveAsButton" };

QPushButton *barButton(const Editor &editor, const char *name)
{
    return editor.find<QPushButton>(QLatin1StringView(name));
}

// Returns the object name of the page the stack shows, the names the tests compare against, such
// as "channelPage".
QString visiblePage(const Editor &editor)
{
    return editor.find<QStackedWidget>({})->currentWidget()->objectName();
}

// The bar's disabled buttons: the page's own, and no other.
QStringList disabledButtons(const Editor &editor)
{
    QStringList disabled;
    // On the channel page only "fixturePropertiesButton" is expected here; on a derived page only
    // that page's own button.
    for (const char *name : BarButtons) {
        if (!barButton(editor, name)->isEnabled())
            disabled << QLatin1StringView(name);
    }
    return disabled;
}

// More channels of one kind than the attribute check lets a user choose: only a profile from a
// file can bring them, so they are set in the fixture directly.
void forceRows(Fixture &fixture, int attribute, int count)
{
    // applyCount comes first so that rows holds `count` entries before they are indexed; five rows
    // of Attr::Red, for instance, is what the colour mix button then refuses.
    fixture.applyCount(count);
    for (int row = 0; row < count; ++row)
        fixture.rows[row].attribute = attribute;
}

// A language in which every text reads "⟦text⟧": a text shown without the brackets did not go
// through the translation.
class MarkingTranslator : public QTranslator
{
public:
    // The translator loads no file, so it reports itself as not empty, which makes it one with
    // content.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // Context, disambiguation and count are ignored, so "Save" becomes "⟦Save⟧" whatever its
        // context or plural form; a null source gives an empty string.
        return source ? u"⟦"_s + QString::fromUtf8(source) + u"⟧"_s : QString();
    }
};

// What `root` and the widgets within it show as text: window titles, captions, placeholders
// and tooltips, each named by its widget.
QStringList untranslatedTexts(const QWidget *root)
{
    // `root` is checked as well as every widget below it, at any depth.
    QList<const QWidget *> widgets { root };
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets << child;
    QStringList found;
    for (const QWidget *widget : widgets) {
        // Every widget's tooltip is checked; a window title only counts for top-level windows.
        QStringList texts { widget->toolTip() };
        if (widget->isWindow())
            texts << widget->windowTitle();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        if (const auto *box = qobject_cast<const QLineEdit *>(widget))
            texts << box->placeholderText();
        for (const QString &text : std::as_const(texts)) {
            // Numbers ("07", "0/8") are no text.
            const bool words = std::ranges::any_of(text, [](QChar c) { return c.isLetter(); });
            // A marked text with a number filled in, such as "⟦Slot 3⟧", still contains the mark
            // and passes; a failure reads like "saveButton: Save".
            if (words && !text.contains(u"⟦"_s))
                found << widget->objectName() + u": "_s + text;
        }
    }
    return found;
}

} // namespace

// QtTest runs the private slots in the order declared; none relies on another's window.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void captionsAreExact();
    void everyTextGoesThroughTranslation();
    void pageButtons_data();
    void pageButtons();
    void leavingIdlesTheDerivedPage();
    void refusedEntryShowsNoColumnInUse_data();
    void refusedEntryShowsNoColumnInUse();
    void windowKeepsItsSize();
};

void TestMainWindow::captionsAreExact()
{
    Editor editor;
    QVERIFY(editor.ok);
    // Both the widget's title and that of its native window are compared.
    QCOMPARE(editor.window.windowTitle(), QStringLiteral("Orvia QX7 Profile Creator"));
    QCOMPARE(editor.window.windowHandle()->title(), QStringLiteral("Orvia QX7 Profile Creator"));

    // Trailing spaces and punctuation are part of the expected captions, and QCOMPARE on the lists
    // checks their order too.
    const QStringList captions = { QStringLiteral("Fixture Properties "), QStringLiteral("RGBWAU"),
        QStringLiteral("CMY-Color_W"), QStringLiteral("Gobo--Show"), QStringLiteral("Open . . ."),
        QStringLiteral("Save"), QStringLiteral("Save Fixture As ") };
    QStringList shown;
    for (const char *name : BarButtons)
        shown << barButton(editor, name)->text();
    QCOMPARE(shown, captions);
    QCOMPARE(visiblePage(editor), QStringLiteral("channelPage"));
    QCOMPARE(disabledButtons(editor), QStringList { QStringLiteral("fixturePropertiesButton") });
}

// Under a translation every caption, tooltip and title of the window and its library window is
// the translated one, also where a number or a key fills a placeholder.
void TestMainWindow::everyTextGoesThroughTranslation()
{
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // The guard removes the translator on every way out, early QVERIFY failures included, so the
    // tests after this one see untranslated text.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
    // The window is built after the install so that texts set while it is being constructed are
    // translated too.
    Editor editor;
    QVERIFY(editor.ok);
    QVERIFY(editor.chooseChannels({ Attr::ShutterStrobe, Attr::Red }));
    QCOMPARE(editor.window.windowHandle()->title(), u"⟦Orvia QX7 Profile Creator⟧"_s);
    const QStringList inWindow = untranslatedTexts(&editor.window);
    QVERIFY2(inWindow.isEmpty(), qPrintable(inWindow.join(u'\n')));

    const auto *colours = editor.grid("colourMixGrid")->model();
    QVERIFY(colours->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().contains(u"⟦"_s));
    QTemporaryDir cache;
    // No sources and an empty temporary cache leave the library empty, which is what produces the
    // message compared below.
    editor.window.setLibrarySources({}, cache.path());
    editor.window.showLibrary();
    LibraryWindow *library = editor.window.libraryWindow();
    QVERIFY(library && library->isVisible());
    // Indexing has to end before the texts are read, or the count label could still show an
    // interim text.
    QTRY_VERIFY(!library->isIndexing());
    const QStringList inLibrary = untranslatedTexts(library);
    QVERIFY2(inLibrary.isEmpty(), qPrintable(inLibrary.join(u'\n')));
    QCOMPARE(library->findChild<QLabel *>(u"libraryCount"_s)->text(),
        u"⟦The library is empty: no QLC+ fixture library, no Open Fixture Library or GDTF copy "
        u"and no folder of your own was found. Add a folder.⟧"_s);

    // The chart window, with a chart whose line nothing matches and whose report has a line.
    QGuiApplication::clipboard()->setText(u"Spot\nCH1 Zzyzx\n"_s);
    editor.window.showChartWindow();
    ChartWindow *chart = editor.window.chartWindow();
    // The clipboard chart has a single channel line, which gives one preview row.
    QVERIFY(chart && chart->preview()->rowCount() == 1);
    const QStringList inChart = untranslatedTexts(chart);
    QVERIFY2(inChart.isEmpty(), qPrintable(inChart.join(u'\n')));
    // Header items are not widgets, so untranslatedTexts cannot see them; they are checked here
    // one by one.
    for (int column = 0; column < chart->preview()->columnCount(); ++column) {
        const QString header = chart->preview()->horizontalHeaderItem(column)->text();
        QVERIFY2(header.contains(u"⟦"_s), qPrintable(header));
    }
    QVERIFY(chart->preview()->item(0, 2)->text().contains(u"⟦"_s));
}

void TestMainWindow::pageButtons_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    // The error messages expected from the click, empty where the page is accepted.
    QTest::addColumn<QStringList>("messages");

    const QString main = QStringLiteral("channelPage");
    QTest::newRow("RGBWAU") << int(Attr::Red) << 2 << QStringLiteral("colourMixButton")
                            << QStringLiteral("colourMixPage") << QStringList();
    QTest::newRow("CMY-Color_W") << int(Attr::Cyan) << 2 << QStringLiteral("cmyWheelButton")
                                 << QStringLiteral("cmyWheelPage") << QStringList();
    QTest::newRow("Gobo--Show") << int(Attr::Gobo) << 2 << QStringLiteral("goboShowButton")
                                << QStringLiteral("goboShowPage") << QStringList();
    // Five red channels exceed the colour mix limit: the message is shown and the channel page
    // stays.
    QTest::newRow("five reds refused") << int(Attr::Red) << 5 << QStringLiteral("colourMixButton")
                                       << main << QStringList { Msg::colourLimit(0) };
    QTest::newRow("six gobos refused") << int(Attr::Gobo) << 6 << QStringLiteral("goboShowButton")
                                       << main << QStringList { Msg::goboLimit() };
    // The CMY page opens all the same; the message tells why its grid stays idle.
    QTest::newRow("five cyans told, page opens")
        << int(Attr::Cyan) << 5 << QStringLiteral("cmyWheelButton")
        << QStringLiteral("cmyWheelPage") << QStringList { Msg::cmyWheelLimit(0) };
}

void TestMainWindow::pageButtons()
{
    QFETCH(int, attribute);
    QFETCH(int, channels);
    QFETCH(QString, button);
    QFETCH(QString, page);
    QFETCH(QStringList, messages);

    Editor editor;
    QVERIFY(editor.ok);
    // The rows are set directly, bypassing the attribute check, so the counts that are refused can
    // occur.
    forceRows(editor.window.fixture(), attribute, channels);

    QTest::mouseClick(editor.find<QPushButton>(button), Qt::LeftButton);
    QCOMPARE(editor.dialogs.errors, messages);
    QCOMPARE(visiblePage(editor), page);
    const bool switched = page != QStringLiteral("channelPage");
    // After a switch the new page's button is the only one disabled; after a refusal it is still
    // the fixture properties button.
    QCOMPARE(disabledButtons(editor),
        QStringList { switched ? button : QStringLiteral("fixturePropertiesButton") });

    QTest::mouseClick(barButton(editor, "fixturePropertiesButton"), Qt::LeftButton);
    QCOMPARE(visiblePage(editor), QStringLiteral("channelPage"));
    QCOMPARE(disabledButtons(editor), QStringList { QStringLiteral("fixturePropertiesButton") });
    // Going back to the channel page adds no error and asks no question.
    QCOMPARE(editor.dialogs.errors, messages);
    QVERIFY(editor.dialogs.asked.isEmpty());
}

void TestMainWindow::leavingIdlesTheDerivedPage()
{
    Editor editor;
    QVERIFY(editor.ok);
    // Channel 1 is red and channel 2 a gobo, so each derived page binds its first column to a
    // different channel: 1 and 2.
    editor.setCount(2);
    editor.choose(1, Attr::Red);
    editor.choose(2, Attr::Gobo);
    const Fixture &fixture = editor.window.fixture();
    const LevelTableModel *colourMix = editor.grid("colourMixGrid")->levelModel();
    const LevelTableModel *gobo = editor.grid("goboGrid")->levelModel();

    QTest::mouseClick(barButton(editor, "colourMixButton"), Qt::LeftButton);
    QCOMPARE(visiblePage(editor), QStringLiteral("colourMixPage"));
    QCOMPARE(colourMix->columnChannel(0), 1);
    // Entering the page fills the first cell; its value is kept to show that idling leaves the
    // levels alone.
    QVERIFY(!fixture.colourMix.cell(0, 0).isEmpty());

    // From one derived page to the next: the colour mix idles first, its levels stay.
    const QString level = fixture.colourMix.cell(0, 0);
    QTest::mouseClick(barButton(editor, "goboShowButton"), Qt::LeftButton);
    QCOMPARE(visiblePage(editor), QStringLiteral("goboShowPage"));
    QVERIFY(!colourMix->columnInUse(0));
    QCOMPARE(fixture.colourMix.cell(0, 0), level);
    QCOMPARE(gobo->columnChannel(0), 2);

    QTest::mouseClick(barButton(editor, "fixturePropertiesButton"), Qt::LeftButton);
    QCOMPARE(visiblePage(editor), QStringLiteral("channelPage"));
    // Leaving for the channel page idles the gobo grid in the same way as the colour mix above.
    QVERIFY(!gobo->columnInUse(0));
    QVERIFY(editor.dialogs.errors.isEmpty());
}

void TestMainWindow::refusedEntryShowsNoColumnInUse_data()
{
    QTest::addColumn<int>("cyans");
    QTest::newRow("four cyan channels: the page takes them") << 4;
    // One more than the page has groups for: only a file can hold them.
    QTest::newRow("five cyan channels: refused") << 5;
}

// The CMY page, entered as a file is opened on it and through its button: its columns are in
// use only when the entry was not refused, though the page opens either way.
void TestMainWindow::refusedEntryShowsNoColumnInUse()
{
    QFETCH(int, cyans);
    // Four cyan channels are taken and five are refused, matching the two data rows.
    const bool takes = cyans <= 4;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cyan.LDF"));
    Fixture cyan;
    test::forceAttributes(cyan, test::repeated(Attr::Cyan, cyans));
    // The page is entered on this fixture before it is built into a profile and written, so the
    // file carries that state.
    enterPage(cyan, Page::CmyWheel, Origin::Loader);
    QVERIFY(test::writeFile(path, ProfileWriter::buildProfile(cyan)));

    Editor editor;
    QVERIFY(editor.ok);
    const LevelTableModel *cmy = editor.grid("cmyGrid")->levelModel();
    QTest::mouseClick(barButton(editor, "cmyWheelButton"), Qt::LeftButton);
    // The scripted open dialog answers with the written file once openButton asks for one.
    editor.dialogs.openNames = { path };
    editor.click("openButton");
    QCOMPARE(visiblePage(editor), QStringLiteral("cmyWheelPage"));
    QCOMPARE(editor.dialogs.errors.isEmpty(), takes);
    // A refused entry leaves column 0 unbound (0), yet the fixture still binds channel 1 to the
    // CMY grid's first column.
    QCOMPARE(cmy->columnChannel(0), takes ? 1 : 0);
    QCOMPARE(editor.window.fixture().boundChannel(Grid::Cmy, 0), 1);

    // Cleared so that the second entry, through the button, is judged on its own messages.
    editor.dialogs.errors.clear();
    QTest::mouseClick(barButton(editor, "fixturePropertiesButton"), Qt::LeftButton);
    QTest::mouseClick(barButton(editor, "cmyWheelButton"), Qt::LeftButton);
    QCOMPARE(visiblePage(editor), QStringLiteral("cmyWheelPage"));
    QCOMPARE(editor.dialogs.errors.isEmpty(), takes);
    QCOMPARE(cmy->columnChannel(0), takes ? 1 : 0);
}

// The window has one size from its first frame on: a switch to any page leaves it as it is.
void TestMainWindow::windowKeepsItsSize()
{
    // The window is built and shown directly so that its size can be taken once it is exposed,
    // from its first frame.
    test::ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize first = window.size();

    const std::pair<const char *, Page> switches[]
        = { { "colourMixButton", Page::ColourMix }, { "goboShowButton", Page::GoboShow },
              { "cmyWheelButton", Page::CmyWheel }, { "fixturePropertiesButton", Page::Main } };
    for (const auto &[button, page] : switches) {
        QTest::mouseClick(
            window.findChild<QPushButton *>(QLatin1StringView(button)), Qt::LeftButton);
        // Pending events are processed so that any layout or resize caused by the switch has
        // happened before the size is compared.
        QCoreApplication::processEvents();
        QVERIFY(window.currentPage() == page);
        QCOMPARE(window.size(), first);
    }
    QVERIFY(dialogs.errors.isEmpty());
}

// The Q_OBJECT class lives in this .cpp file, so its moc output is included at the end.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
