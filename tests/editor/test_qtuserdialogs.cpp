#include "qtuserdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace qx7;

namespace {

// Answers the next modal dialog as soon as it is up, after letting `look` inspect it, so the
// dialog under test never waits for a person.
class Answerer : public QObject
{
public:
    explicit Answerer(std::function<void(QWidget *)> look)
        : m_look(std::move(look))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                m_timer.stop();
                m_look(dialog);
            }
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget *)> m_look;
    QTimer m_timer;
};

} // namespace

class TestQtUserDialogs : public QObject
{
    Q_OBJECT

private slots:
    void errorBox_data();
    void errorBox();
    void fileDialogs_data();
    void fileDialogs();
};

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

    Answerer first(look);
    QCOMPARE(dialogs.askOkCancel(question), replace);
    QCOMPARE(text, question);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);

    Answerer second(look);
    dialogs.showError(QStringLiteral("Please enter the fixtyre name "));
    QCOMPARE(text, QStringLiteral("Please enter the fixtyre name "));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
}

void TestQtUserDialogs::fileDialogs_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("save") << true;
    QTest::newRow("open") << false;
}

void TestQtUserDialogs::fileDialogs()
{
    QFETCH(bool, save);

    QtUserDialogs dialogs;
    QStringList filters;
    bool confirmsOverwrite = true;
    Answerer answerer([&](QWidget *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            filters = files->nameFilters();
            confirmsOverwrite = !files->testOption(QFileDialog::DontConfirmOverwrite);
        }
        dialog->close();
    });
    const std::optional<QString> chosen =
        save ? dialogs.askSaveFileName() : dialogs.askOpenFileName();
    QVERIFY(!chosen);
    QCOMPARE(filters, QStringList{QStringLiteral("*.LDF")});
    // Replacing a file is the writer's own question; the dialog must not ask it first.
    if (save)
        QVERIFY(!confirmsOverwrite);
}

QTEST_MAIN(TestQtUserDialogs)
#include "test_qtuserdialogs.moc"
