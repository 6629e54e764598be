/*
 * Drives each of the application's Qt dialogs through QtUserDialogs, using an Answerer from the
 * test helpers whose callback receives the modal dialog, reads what it shows and answers it by
 * clicking, pressing keys or closing it. Each test then compares what the QtUserDialogs call
 * returned with what the callback saw: message texts, icons and standard buttons, file filters and
 * start folders, the choice list, the import report and the save-changes answer. Most callbacks
 * close any dialog of another kind than the one awaited, so the call under test still returns.
 */
#include "modalanswerer.h"
#include "qtuserdialogs.h"
#include "session/recentfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace qx7;
using test::Answerer;

class TestQtUserDialogs : public QObject
{
    Q_OBJECT

private slots:
    void errorBox_data();
    void errorBox();
    void fileDialogs_data();
    void fileDialogs();
    void fileDialogsStartInTheLastFolder();
    void choiceDialog_data();
    void choiceDialog();
    void choiceDialogShowsNamesPlainly();
    void informationBox();
    void reportBox();
    void saveChangesQuestion_data();
    void saveChangesQuestion();
};

// Each row names the standard button to click and whether askOkCancel then reports true.
void TestQtUserDialogs::errorBox_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replace");

    QTest::newRow("OK") << int(QMessageBox::Ok) << true;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
}

void TestQtUserDialogs::errorBox()
{
    QFETCH(int, answer);
    QFETCH(bool, replace);

    QWidget parent;
    QtUserDialogs dialogs(&parent);
    const QString question = QStringLiteral("x.LDF already exists. Do you want to replace it?");
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Records what the box shows and clicks the row's button; anything that is not a QMessageBox
    // is closed, so the call returns with no answer.
    auto look = [&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            dialog->close();
            return;
        }
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(static_cast<QMessageBox::StandardButton>(answer))->click();
    };

    // askOkCancel returns true only for OK: the OK row expects true and the Cancel row false.
    Answerer first(look);
    QCOMPARE(dialogs.askOkCancel(question), replace);
    QCOMPARE(text, question);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);

    // showError must use the same critical box with OK and Cancel; its return is not read, only
    // what the box showed.
    Answerer second(look);
    dialogs.showError(QStringLiteral("Please enter the fixtyre name "));
    QCOMPARE(text, QStringLiteral("Please enter the fixtyre name "));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
}

// Saving offers only the native *.LDF filter; opening also lists every import format, in this
// order.
void TestQtUserDialogs::fileDialogs_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("expectedFilters");
    QTest::newRow("save") << true << QStringList { QStringLiteral("*.LDF") };
    QTest::newRow("open, or import")
        << false
        << QStringList { QStringLiteral("*.LDF"),
               QStringLiteral("QLC+ fixture definitions (*.qxf)"),
               QStringLiteral("Open Fixture Library fixtures (*.json)"),
               QStringLiteral("GDTF fixtures (*.gdtf)"),
               QStringLiteral("DMX charts as text (*.txt *.csv *.tsv)"),
               QStringLiteral("DMX charts in PDF manuals (*.pdf)") };
}

void TestQtUserDialogs::fileDialogs()
{
    QFETCH(bool, save);
    QFETCH(QStringList, expectedFilters);

    QtUserDialogs dialogs;
    QStringList filters;
    bool confirmsOverwrite = true;
    // Reads the filters and the overwrite option, then closes without choosing, so the ask call
    // returns an empty optional.
    Answerer answerer([&](QWidget *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            filters = files->nameFilters();
            confirmsOverwrite = !files->testOption(QFileDialog::DontConfirmOverwrite);
        }
        dialog->close();
    });
    const std::optional<QString> chosen
        = save ? dialogs.askSaveFileName() : dialogs.askOpenFileName();
    QVERIFY(!chosen);
    QCOMPARE(filters, expectedFilters);
    // Replacing a file is the writer's own question; the dialog must not ask it first.
    if (save)
        QVERIFY(!confirmsOverwrite);
}

// The open and save dialogs start in the folder last used, and the folder of the file chosen
// in them is the next one's.
void TestQtUserDialogs::fileDialogsStartInTheLastFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(u"a"_qs) && QDir(dir.path()).mkpath(u"b"_qs));
    QSettings settings(dir.filePath(u"settings.ini"_qs), QSettings::IniFormat);
    RecentFiles recent(settings);
    // Only the folders a and b are made, and spot.LDF never exists; recording it is enough for its
    // folder, a, to be where the next dialog starts.
    recent.add(dir.filePath(u"a/spot.LDF"_qs));
    QtUserDialogs dialogs;
    dialogs.setRecentFiles(&recent);

    QString started;
    const QString chosenFile = dir.filePath(u"b/wash.LDF"_qs);
    // Notes the folder the save dialog opened in, selects b/wash.LDF and accepts through the
    // dialog's accept slot, invoked by name, as pressing Save would.
    Answerer save([&](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        started = files->directory().absolutePath();
        files->selectFile(chosenFile);
        QMetaObject::invokeMethod(files, "accept");
    });
    // Accepting returns the chosen path, and the recent files now start in b, the folder of
    // wash.LDF, not a.
    QCOMPARE(dialogs.askSaveFileName(), std::optional(chosenFile));
    QCOMPARE(started, dir.filePath(u"a"_qs));
    QCOMPARE(recent.startFolder(), dir.filePath(u"b"_qs));

    // Closed without a choice, the open dialog still shows where it started: b, carried over from
    // the save.
    Answerer open([&](QWidget *dialog) {
        started = qobject_cast<QFileDialog *>(dialog)->directory().absolutePath();
        dialog->close();
    });
    QVERIFY(!dialogs.askOpenFileName());
    QCOMPARE(started, dir.filePath(u"b"_qs));
}

void TestQtUserDialogs::choiceDialog_data()
{
    QTest::addColumn<int>("row"); // taken in the list; -1 none
    QTest::addColumn<QString>("how"); // "ok", "double click" or "cancel"
    QTest::addColumn<int>("answer"); // -1: cancelled

    // With no row taken, the dialog's first entry is current, so OK answers 0.
    QTest::newRow("first, as offered") << -1 << "ok" << 0;
    QTest::newRow("third, OK") << 2 << "ok" << 2;
    QTest::newRow("second, double click") << 1 << "double click" << 1;
    // Cancel outweighs a taken row and gives no answer, read here as -1.
    QTest::newRow("cancelled") << 2 << "cancel" << -1;
}

void TestQtUserDialogs::choiceDialog()
{
    QFETCH(int, row);
    QFETCH(QString, how);
    QFETCH(int, answer);

    QWidget parent;
    QtUserDialogs dialogs(&parent);
    const QString question = QStringLiteral("Which mode of Test Spot do you want to import?");
    // Two entries alike: the answer is a position, not a text.
    const QStringList modes { QStringLiteral("Basic (4 channels)"),
        QStringLiteral("Std (9 channels)"), QStringLiteral("Std (9 channels)") };
    QStringList shown;
    bool asked = false;
    // Checks that a label shows the question, collects the listed entries, then answers as the row
    // says.
    Answerer answerer([&](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("choiceList"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (!list || !buttons) {
            dialog->close();
            return;
        }
        // Any of the dialog's labels may carry the question, so each one is checked.
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            asked = asked || label->text() == question;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        // Row -1 leaves the current entry as the dialog set it.
        if (row >= 0)
            list->setCurrentRow(row);
        if (how == QLatin1StringView("double click")) {
            const QRect rect = list->visualItemRect(list->item(row));
            // As a person does it: the first click, then the second one within the interval.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            // A double click that does not answer must fail the test, not hang it.
            QTimer::singleShot(1000, dialog, &QWidget::close);
        } else {
            // OK takes the current entry; Cancel leaves askChoice without an answer.
            buttons
                ->button(how == QLatin1StringView("ok") ? QDialogButtonBox::Ok
                                                        : QDialogButtonBox::Cancel)
                ->click();
        }
    });
    // The third row, OK on row 2, must give 2, although row 1 shows the same text.
    const std::optional<int> chosen = dialogs.askChoice(question, modes);
    QVERIFY(asked);
    QCOMPARE(shown, modes);
    // An empty optional becomes -1, the data's value for a cancelled choice.
    QCOMPARE(chosen.value_or(-1), answer);
}

// A maker named with a newline and a right-to-left override, and a mode named like markup:
// shown escaped, as ldf prints them, in plain text.
void TestQtUserDialogs::choiceDialogShowsNamesPlainly()
{
    QWidget parent;
    QtUserDialogs dialogs(&parent);
    const QString question
        = QStringLiteral("Which mode of Acme\n\u202Etops do you want to import?");
    const QStringList modes { QStringLiteral("<b>Basic</b>\u2028 (4 channels)") };
    QString asked;
    Qt::TextFormat format = Qt::AutoText;
    QStringList shown;
    // Only a dialog with the list and a single label is read, and that label is the question.
    Answerer answerer([&](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("choiceList"));
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        if (list && labels.size() == 1) {
            asked = labels.first()->text();
            format = labels.first()->textFormat();
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
        }
        dialog->close();
    });
    dialogs.askChoice(question, modes);
    QCOMPARE(asked, QStringLiteral("Which mode of Acme\\x0a\\u202etops do you want to import?"));
    // Plain text, so nothing in a name is taken as markup either.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, QStringList { QStringLiteral("<b>Basic</b>\\u2028 (4 channels)") });
}

void TestQtUserDialogs::informationBox()
{
    QWidget parent;
    QtUserDialogs dialogs(&parent);
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Answerer answerer([&](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
        }
        dialog->close();
    });
    // Notes of several lines go into the box unchanged.
    const QString notes = QStringLiteral("Channel 9 \"Zoom\" ...\nChannel 10 \"Fan\" ...");
    dialogs.showInformation(notes);
    QCOMPARE(text, notes);
    // An information box with OK alone.
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::Ok);
}

// An import's report, however long, is one box: its lines scroll, and "Copy" puts them all on
// the clipboard.
void TestQtUserDialogs::reportBox()
{
    // Sixty numbered lines, each different, so a lost or reordered line shows in the comparison.
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("Channel %1 \"Gobo\": the profile has no place for \"Shake\".")
                     .arg(i);
    QtUserDialogs dialogs;
    QString shown;
    QString copied;
    Answerer answerer([&](QWidget *dialog) {
        if (auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("importReportText")))
            shown = text->toPlainText();
        if (auto *copy = dialog->findChild<QPushButton *>(QStringLiteral("copyReportButton"))) {
            // Cleared first, so the text read back can come only from the Copy button.
            QGuiApplication::clipboard()->clear();
            copy->click();
            copied = QGuiApplication::clipboard()->text();
        }
        dialog->close();
    });
    dialogs.showReport(lines);
    // The text box holds every line joined by newlines, and the clipboard holds the same text.
    QCOMPARE(shown, lines.join(u'\n'));
    QCOMPARE(copied, lines.join(u'\n'));
}

void TestQtUserDialogs::saveChangesQuestion_data()
{
    QTest::addColumn<int>("key"); // pressed on the box; 0: its button `button` is clicked
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");

    // Each of the three buttons maps to its own SaveAnswer.
    QTest::newRow("Save") << 0 << int(QMessageBox::Save) << int(SaveAnswer::Save);
    QTest::newRow("Discard") << 0 << int(QMessageBox::Discard) << int(SaveAnswer::Discard);
    QTest::newRow("Cancel") << 0 << int(QMessageBox::Cancel) << int(SaveAnswer::Cancel);
    // A stray key keeps the work and goes on with nothing.
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << int(SaveAnswer::Cancel);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << int(SaveAnswer::Cancel);
}

void TestQtUserDialogs::saveChangesQuestion()
{
    QFETCH(int, key);
    QFETCH(int, button);
    QFETCH(int, answer);

    QWidget parent;
    QtUserDialogs dialogs(&parent);
    const QString question = QStringLiteral("Save the changes to SPOT.LDF before closing?");
    QString text;
    QMessageBox::StandardButtons buttons;
    // Presses the row's key on the box when it is non-zero, otherwise clicks the row's button.
    Answerer answerer([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            dialog->close();
            return;
        }
        text = box->text();
        buttons = box->standardButtons();
        if (key)
            QTest::keyClick(box, Qt::Key(key));
        else
            box->button(QMessageBox::StandardButton(button))->click();
    });
    QCOMPARE(int(dialogs.askSaveChanges(question)), answer);
    QCOMPARE(text, question);
    // All three choices are offered on every row.
    QCOMPARE(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
}

QTEST_MAIN(TestQtUserDialogs)
#include "test_qtuserdialogs.moc"
