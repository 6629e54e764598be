#pragma once

#include "model/fixture.h"

#include <QObject>

#include <functional>
#include <optional>

class QUndoStack;

namespace qx7 {

// Whether two fixtures hold the same work: everything a profile stores and everything the page
// entries go by (marks, bindings). Where "Save" writes and which grid columns are shown in use
// (a page's look while it is visible) do not count: neither is work a user could lose.
bool sameWork(const Fixture &a, const Fixture &b);

// The editor's undo and redo, and whether the fixture holds unsaved work. The fixture is a
// value, so each step keeps the fixture before and after it; undo and redo put one of them back
// whole, marks and bindings included, so that whatever is saved afterwards is what the same
// edits without the undone ones would give.
class FixtureHistory : public QObject
{
    Q_OBJECT

public:
    // `restored` runs once undo or redo has put a fixture back: the window fits it to the page
    // shown and shows it.
    FixtureHistory(Fixture &fixture, std::function<void()> restored, QObject *parent = nullptr);
    ~FixtureHistory() override;

    // After a user action: one step when the work changed since the last one. Consecutive
    // typing into one box (the name, a label, a value) merges into one step.
    void record();
    // After the fixture was replaced as a whole (opened, imported, New): one step of its own,
    // and the fixture as it is now holds no unsaved work. Undo brings back the fixture before
    // and what counted as saved for it.
    void recordReplacement();
    // After a save to the file "Save" writes to: the fixture as it is now is what that file
    // holds.
    void markSaved();

    bool isModified() const { return !sameWork(m_fixture, m_baseline); }

    // Both first take in what the user did since the last step.
    void undo();
    void redo();

signals:
    // The fixture, its file or its modified state may have changed.
    void changed();

private:
    friend class FixtureStep;
    void restore(const Fixture &target, const std::optional<Fixture> &baseline, bool withFile);

    Fixture &m_fixture;
    Fixture m_committed; // the fixture as of the last step
    Fixture m_baseline; // the fixture as last opened, saved, imported or started
    std::function<void()> m_restored;
    QUndoStack *m_stack;
};

} // namespace qx7
