#pragma once

#include "model/fixture.h"
#include "session/profilecommands.h"

#include <QObject>

#include <functional>
#include <optional>

class QUndoStack;

namespace qx7 {

// The editor's undo and redo, and whether the fixture holds unsaved work. The fixture is a
// value, so each step keeps the fixture before and after it; undo and redo put one of them back
// whole, marks and bindings included, so that whatever is saved afterwards is what the same
// edits without the undone ones would give.
class FixtureHistory : public QObject
{
    Q_OBJECT

public:
    // `restored` runs once undo or redo has put a fixture back: the window fits it to the page
    // shown and shows it. `file` is where "Save" writes: an open, an import or New changes it,
    // and undoing one of them puts it back.
    FixtureHistory(Fixture &fixture, ProfileFileState &file, std::function<void()> restored,
        QObject *parent = nullptr);
    ~FixtureHistory() override;

    // After a user action: one step when the work changed since the last one. Consecutive
    // typing into one box (the name, a label, a value) merges into one step.
    void record();
    // What a replacement left on disk: the fixture a file holds (opened) or a fresh start (New)
    // hold no unsaved work; an import exists nowhere on disk and holds unsaved work until saved.
    enum class Replacement { Saved, Unsaved };
    // After the fixture was replaced as a whole (opened, imported, New): one step of its own.
    // Undo brings back the fixture before and what counted as saved for it.
    void recordReplacement(Replacement kind = Replacement::Saved);
    // After the work came back from a recovery copy: undo starts from it, with nothing before
    // it, and it is unsaved work until saved, whatever its file holds.
    void startFromRecoveredWork();
    // After a save to the file "Save" writes to: the fixture as it is now is what that file
    // holds.
    void markSaved();

    bool isModified() const { return !m_baseline || m_fixture != *m_baseline; }

    // Both first take in what the user did since the last step.
    void undo();
    void redo();

signals:
    // The fixture, its file or its modified state may have changed.
    void changed();

private:
    friend class FixtureStep;
    // What counts as saved: nothing (an import not saved yet) or a fixture.
    using Baseline = std::optional<Fixture>;
    void restore(const Fixture &target, const std::optional<Baseline> &baseline = {},
        const std::optional<ProfileFileState> &file = {});

    Fixture &m_fixture;
    ProfileFileState &m_file;
    Fixture m_committed; // the fixture as of the last step
    ProfileFileState m_committedFile; // and where "Save" wrote then
    Baseline m_baseline; // the fixture as last opened, saved or started; none after an import
    std::function<void()> m_restored;
    QUndoStack *m_stack;
};

} // namespace qx7
