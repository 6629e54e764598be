#include "attributebox.h"
#include "chartwindow.h"
#include "editorharness.h"
#include "editortexts.h"
#include "fixturehistory.h"
#include "formats/importmessages.h"
#include "librarywindow.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace qx7;
using namespace Qt::StringLiterals;

namespace {

const QString Chart = u"Budget spot\nCH1 X-axis\nCH2 Y-axis\nCH3 Zzyzx\n"_s;

QString cell(const ChartWindow *window, int row, int column)
{
    const QTableWidgetItem *item = window->preview()->item(row, column);
    return item ? item->text() : QString();
}

ChartWindow *openChartWindow(Editor &editor)
{
    if (!editor.regainKeyboard())
        return nullptr;
    QTest::keyClick(&editor.window, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ChartWindow *chart = editor.window.chartWindow();
    if (!chart || !chart->isVisible())
        return nullptr;
    // The main window's own activation may still be on its way: keys go to the active window.
    chart->activateWindow();
    return QTest::qWaitFor([chart] { return QApplication::activeWindow() == chart; }) ? chart
                                                                                      : nullptr;
}

} // namespace

class TestChartWindow : public QObject
{
    Q_OBJECT

private slots:
    void previewFollowsTheText();
    void importAsksAboutUnsavedWork();
    void clipboardOnlyWhenItIsAChart();
    void libraryWindowOpensIt();
};

void TestChartWindow::previewFollowsTheText()
{
    Editor editor;
    QVERIFY(editor.ok);
    QGuiApplication::clipboard()->setText(Chart);
    ChartWindow *chart = openChartWindow(editor);
    QVERIFY(chart);
    QCOMPARE(chart->textBox()->toPlainText(), Chart);
    QCOMPARE(chart->preview()->rowCount(), 3);
    QCOMPARE(cell(chart, 0, 0), u"CH1 X-axis"_s);
    QCOMPARE(chart->fixture().attributeOf(0), Attr::Pan);
    QCOMPARE(cell(chart, 0, 2), Text::chartSure());
    // The line nothing matched is marked for review.
    QCOMPARE(cell(chart, 2, 2), Text::chartNoMatch());
    QVERIFY(
        chart->preview()->item(2, 0)->background() != chart->preview()->item(0, 0)->background());

    // A choice in the table replaces the guess, with the attribute's label and default.
    const QString noCounterpart = Msg::importNoCounterpart(3, u"Zzyzx"_s);
    QVERIFY(chart->report().contains(noCounterpart));
    auto *box = chart->findChild<AttributeBox *>(u"chartAttribute3"_s);
    QVERIFY(box);
    emit box->chosen(Attr::Dimmer);
    QCOMPARE(chart->fixture().attributeOf(2), Attr::Dimmer);
    QVERIFY(!chart->report().contains(noCounterpart));
    QCOMPARE(cell(chart, 2, 2), Text::chartChosen());
    QCOMPARE(cell(chart, 2, 3), chart->fixture().rows[2].label);
    QCOMPARE(
        cell(chart, 2, 4), QString(QLatin1StringView(attributeInfo(Attr::Dimmer).defaultValue)));

    // Typing goes on: the preview follows, and the choice stays with its line.
    chart->textBox()->moveCursor(QTextCursor::End);
    QTest::keyClicks(chart->textBox(), u"CH4 Strobe"_s);
    QTRY_COMPARE(chart->preview()->rowCount(), 4);
    QCOMPARE(chart->fixture().attributeOf(3), Attr::ShutterStrobe);
    QCOMPARE(chart->fixture().attributeOf(2), Attr::Dimmer);

    // A second dimmer beyond the fixture's limits is refused, and said so.
    for (int row : { 0, 1, 3 })
        chart->chooseAttribute(row, Attr::Dimmer);
    chart->chooseAttribute(3, Attr::Dimmer);
    QCOMPARE(chart->fixture().attributeOf(1), Attr::Dimmer);
    QVERIFY(!chart->findChild<QLabel *>(u"chartStatus"_s)->text().isEmpty());
}

void TestChartWindow::importAsksAboutUnsavedWork()
{
    Editor editor;
    QVERIFY(editor.ok);
    QGuiApplication::clipboard()->setText(Chart);
    ChartWindow *chart = openChartWindow(editor);
    QVERIFY(chart);
    chart->chooseAttribute(2, Attr::Dimmer);
    // Nothing to lose yet: no question.
    QTest::keyClick(chart->textBox(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.saveQuestions, QStringList());
    QVERIFY(!chart->isVisible());
    QCOMPARE(editor.window.fixture().channelCount, 3);
    QCOMPARE(editor.window.fixture().attributeOf(0), Attr::Pan);
    QCOMPARE(editor.window.fixture().attributeOf(2), Attr::Dimmer);
    // An import is unsaved work, and its report was shown: the line before the chart.
    QVERIFY(editor.window.isModified());
    QVERIFY2(editor.dialogs.information.join(u'\n').contains(u"Budget spot"_s),
        qPrintable(editor.dialogs.information.join(u'\n')));

    // Another chart over it asks first; Cancel keeps the work and the window with its text.
    chart = openChartWindow(editor);
    QVERIFY(chart);
    // Its text box's undo is its own, not the window's.
    QTest::keyClicks(chart->textBox(), u"1 Red"_s);
    QTest::keyClick(chart->textBox(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.window.fixture().channelCount, 3);
    QVERIFY(!chart->textBox()->toPlainText().contains(u"1 Red"_s));
    chart->textBox()->setPlainText(u"1 Red\n2 Green\n"_s);
    editor.dialogs.saveAnswers = { SaveAnswer::Cancel };
    QTest::keyClick(chart->textBox(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(editor.dialogs.saveQuestions.size(), 1);
    QVERIFY(chart->isVisible());
    QCOMPARE(editor.window.fixture().channelCount, 3);
    editor.dialogs.saveAnswers = { SaveAnswer::Discard };
    QTest::keyClick(chart->textBox(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(editor.window.fixture().channelCount, 2);
    QCOMPARE(editor.window.fixture().attributeOf(1), Attr::Green);
    // Undo takes the import back as one step.
    editor.window.history()->undo();
    QCOMPARE(editor.window.fixture().channelCount, 3);
}

void TestChartWindow::clipboardOnlyWhenItIsAChart()
{
    Editor editor;
    QVERIFY(editor.ok);
    QGuiApplication::clipboard()->setText(u"A shopping list: bread, milk."_s);
    ChartWindow *chart = openChartWindow(editor);
    QVERIFY(chart);
    QCOMPARE(chart->textBox()->toPlainText(), QString());
    QCOMPARE(chart->preview()->rowCount(), 0);
    QVERIFY(!chart->findChild<QPushButton *>(u"chartImport"_s)->isEnabled());
}

void TestChartWindow::libraryWindowOpensIt()
{
    Editor editor;
    QVERIFY(editor.ok);
    QTemporaryDir cache;
    editor.window.setLibrarySources({}, cache.path());
    editor.window.showLibrary();
    LibraryWindow *library = editor.window.libraryWindow();
    QVERIFY(library);
    auto *button = library->findChild<QPushButton *>(u"libraryChart"_s);
    QVERIFY(button);
    QCOMPARE(button->text(), Text::chartButton());
    button->click();
    QVERIFY(!library->isVisible());
    QVERIFY(editor.window.chartWindow() && editor.window.chartWindow()->isVisible());
}

QTEST_MAIN(TestChartWindow)
#include "test_chartwindow.moc"
