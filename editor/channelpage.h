#pragma once

#include "model/fixture.h"
#include "profile/profilecheck.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class QAbstractItemModel;
class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qx7 {

class AttributeBox;
class CountBox;
class FieldBox;
class LevelPasteGuard;
class RangeDialog;
class UserDialogs;

// The main page: the fixture's name, its channel count and the 36 channel rows in three
// columns of 12. The widgets show the fixture and hand every edit to it; a message the
// fixture returns goes to the user, and the rows it changed are shown again.
class ChannelPage : public QWidget
{
    Q_OBJECT

public:
    ChannelPage(Fixture &fixture, UserDialogs &dialogs, QWidget *parent = nullptr);

    // Shows the whole fixture again, after it was replaced from outside the page.
    void refresh();
    // Name, count, then every row's attribute, label, value and "Default" in channel order: the
    // rows made so far. Rows made later join the chain after them.
    QList<QWidget *> tabChain() const;

    RangeDialog *rangeDialog() const { return m_rangeDialog; }

    // An attribute browsed to with the keyboard is chosen before a command looks at the fixture.
    void commitEdits();

    // Puts the keyboard on the name box, its cursor at the end.
    void focusName();
    // Puts the keyboard on the box a problem of the check list names.
    void focusProblem(const CheckProblem &problem);

    // Whole-channel operations, on the row of a context menu or the row that has the keyboard.
    enum class ChannelAction { InsertAbove, Delete, MoveUp, MoveDown, Duplicate, Copy, Paste };
    QAction *channelAction(ChannelAction which) const;

    // Live output: each shown row's level control shows its level, channel 1 first; empty
    // levels hide the controls (live is off).
    void showLiveLevels(const QByteArray &levels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The user changed the fixture through the page.
    void edited();
    // Something the user should know that needs no answer (typed text that was cut).
    void notice(const QString &text);
    // A row's live level control was moved (keys or mouse).
    void liveLevelChosen(int row, int level);

private:
    struct RowWidgets
    {
        QLabel *numberLabel = nullptr;
        AttributeBox *attributeBox = nullptr;
        FieldBox *labelBox = nullptr;
        QLineEdit *valueBox = nullptr;
        LevelPasteGuard *valueGuard = nullptr; // every paste into the value box
        QPushButton *defaultButton = nullptr;
        QSpinBox *levelBox = nullptr; // made when live output first turns on
    };

    QWidget *buildHeader();
    QWidget *buildTable();
    void buildNumber(int row);
    void buildEntries(int row);
    void reserveEntries();
    void buildAllEntries();
    static QList<QWidget *> rowChain(const RowWidgets &widgets);

    // Runs an operation on the fixture, then shows the rows it changed.
    void change(const std::function<void()> &operation);
    // An edit of one row, which returns its refusal or nothing: the row is shown again in any
    // case, and a refusal goes to the user.
    void editRow(int row, const std::function<Outcome()> &edit);
    void showRow(int row);
    void showCount();

    void countApplied(int count);
    void nameEdited(const QString &text);
    void attributeChosen(int row, int index);
    void labelEdited(int row, const QString &text);
    void valueEdited(int row, const QString &text);
    void defaultClicked(int row);
    void rangeAccepted();

    void buildLevelBoxes();
    void buildChannelActions();
    void watchRow(int row);
    int rowOf(const QObject *widget) const;
    void showRowMenu(int row, QWidget *widget, const QPoint &position);
    void runChannelAction(ChannelAction which, int row);

    Fixture &m_fixture;
    UserDialogs &m_dialogs;
    FieldBox *m_nameBox = nullptr;
    CountBox *m_countBox = nullptr;
    std::array<RowWidgets, MaxChannels> m_rows;
    QAbstractItemModel *m_attributeEntries = nullptr; // shared by the 36 attribute boxes
    QWidget *m_tableBox = nullptr;
    QGridLayout *m_tableLayout = nullptr;
    RangeDialog *m_rangeDialog = nullptr;
    int m_rangeRow = -1; // the row whose "Default" button opened the range dialog
    std::array<QAction *, 7> m_channelActions {};
    int m_menuRow = -1; // the row whose context menu is open
    QList<QLabel *> m_levelHeadings; // the live column's headings, once made
};

} // namespace qx7
