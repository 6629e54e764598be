#include "fixturehistory.h"

#include <QUndoStack>

#include <utility>

namespace qx7 {

namespace {

constexpr int HistoryDepth = 200;

// Merge ids of the boxes whose typing merges into one step.
enum TypingBox { NameBox = 1, LabelBoxes = 100, ValueBoxes = 200 };

// The box a step was typed into, when it changed nothing but that box; -1 for any other step.
int typedBox(const Fixture &before, Fixture after)
{
    if (before.name != after.name) {
        after.name = before.name;
        return before == after ? NameBox : -1;
    }
    for (int row = 0; row < MaxChannels; ++row) {
        if (before.rows[row] == after.rows[row])
            continue;
        Fixture labelOnly = after;
        labelOnly.rows[row].label = before.rows[row].label;
        if (labelOnly == before)
            return LabelBoxes + row;
        after.rows[row].defaultValue = before.rows[row].defaultValue;
        return after == before ? ValueBoxes + row : -1;
    }
    return -1;
}

} // namespace

// One step: the fixture before and after it. A replacement also carries what counted as saved
// on either side of it, and the files "Save" wrote to when they differ.
class FixtureStep : public QUndoCommand
{
public:
    using Baseline = FixtureHistory::Baseline;
    struct Replaced
    {
        Baseline baselineBefore;
        Baseline baselineAfter;
        std::optional<ProfileFileState> fileBefore;
        std::optional<ProfileFileState> fileAfter;
    };
    FixtureStep(FixtureHistory &history, Fixture before, Fixture after, int id,
        std::optional<Replaced> replaced = {})
        : m_history(history)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_id(id)
        , m_replaced(std::move(replaced))
    { }

    int id() const override { return m_id; }

    bool mergeWith(const QUndoCommand *other) override
    {
        m_after = static_cast<const FixtureStep *>(other)->m_after;
        // Typed and taken back: no step at all.
        setObsolete(m_before == m_after);
        return true;
    }

    void undo() override
    {
        if (m_replaced)
            m_history.restore(m_before, m_replaced->baselineBefore, m_replaced->fileBefore);
        else
            m_history.restore(m_before);
    }

    void redo() override
    {
        // Pushed after the fact: the fixture already is as the step leaves it.
        if (std::exchange(m_pushing, false))
            return;
        if (m_replaced)
            m_history.restore(m_after, m_replaced->baselineAfter, m_replaced->fileAfter);
        else
            m_history.restore(m_after);
    }

private:
    FixtureHistory &m_history;
    Fixture m_before;
    Fixture m_after;
    int m_id;
    std::optional<Replaced> m_replaced;
    bool m_pushing = true;
};

FixtureHistory::FixtureHistory(
    Fixture &fixture, ProfileFileState &file, std::function<void()> restored, QObject *parent)
    : QObject(parent)
    , m_fixture(fixture)
    , m_file(file)
    , m_committed(fixture)
    , m_committedFile(file)
    , m_baseline(fixture)
    , m_restored(std::move(restored))
    , m_stack(new QUndoStack(this))
{
    m_stack->setUndoLimit(HistoryDepth);
}

FixtureHistory::~FixtureHistory()
{
    // The steps refer to this history: they go first.
    delete m_stack;
}

void FixtureHistory::record()
{
    if (m_committed != m_fixture) {
        Fixture before = std::exchange(m_committed, m_fixture);
        const int box = typedBox(before, m_fixture);
        m_stack->push(new FixtureStep(*this, std::move(before), m_fixture, box));
    }
    m_committedFile = m_file;
    emit changed();
}

void FixtureHistory::recordReplacement(Replacement kind)
{
    Fixture before = std::exchange(m_committed, m_fixture);
    const Baseline baseline = kind == Replacement::Saved ? Baseline(m_fixture) : std::nullopt;
    // Undo and redo put back where "Save" wrote only when the replacement changed it: a save
    // since then still holds otherwise.
    const ProfileFileState fileBefore = std::exchange(m_committedFile, m_file);
    const bool fileChanged = fileBefore != m_file;
    FixtureStep::Replaced replaced { .baselineBefore = std::exchange(m_baseline, baseline),
        .baselineAfter = baseline,
        .fileBefore = fileChanged ? std::optional(fileBefore) : std::nullopt,
        .fileAfter = fileChanged ? std::optional(m_file) : std::nullopt };
    m_stack->push(new FixtureStep(*this, std::move(before), m_fixture, -1, std::move(replaced)));
    emit changed();
}

void FixtureHistory::startFromRecoveredWork()
{
    m_stack->clear();
    m_committed = m_fixture;
    m_committedFile = m_file;
    m_baseline.reset();
    emit changed();
}

void FixtureHistory::markSaved()
{
    m_committed = m_fixture;
    m_committedFile = m_file;
    m_baseline = m_fixture;
    // The stack never merges a step into the one at its clean index: typing after a save is a
    // step of its own, not part of the typing before it.
    m_stack->setClean();
    emit changed();
}

void FixtureHistory::undo()
{
    record();
    m_stack->undo();
}

void FixtureHistory::redo()
{
    record();
    m_stack->redo();
}

void FixtureHistory::restore(const Fixture &target, const std::optional<Baseline> &baseline,
    const std::optional<ProfileFileState> &file)
{
    m_fixture = target;
    if (file)
        m_file = *file;
    if (baseline)
        m_baseline = *baseline;
    m_restored();
    m_committed = m_fixture;
    m_committedFile = m_file;
    emit changed();
}

} // namespace qx7
