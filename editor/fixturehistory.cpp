#include "fixturehistory.h"

#include <QUndoStack>

#include <utility>

namespace qx7 {

namespace {

constexpr int HistoryDepth = 200;

// The work of a fixture, without what sameWork() leaves out.
Fixture workOf(Fixture fixture)
{
    fixture.file = {};
    for (Grid grid : AllGrids)
        fixture.grid(grid).idleAll();
    return fixture;
}

// Merge ids of the boxes whose typing merges into one step.
enum TypingBox { NameBox = 1, LabelBoxes = 100, ValueBoxes = 200 };

// The box a step was typed into, when it changed nothing but that box; -1 for any other step.
int typedBox(const Fixture &before, const Fixture &after)
{
    const Fixture a = workOf(before);
    Fixture b = workOf(after);
    if (a.name != b.name) {
        b.name = a.name;
        return a == b ? NameBox : -1;
    }
    for (int row = 0; row < MaxChannels; ++row) {
        if (a.rows[row] == b.rows[row])
            continue;
        Fixture labelOnly = b;
        labelOnly.rows[row].label = a.rows[row].label;
        if (labelOnly == a)
            return LabelBoxes + row;
        b.rows[row].defaultValue = a.rows[row].defaultValue;
        return b == a ? ValueBoxes + row : -1;
    }
    return -1;
}

} // namespace

bool sameWork(const Fixture &a, const Fixture &b)
{
    return workOf(a) == workOf(b);
}

// One step: the fixture before and after it. A replacement also carries what counted as saved
// on either side of it.
class FixtureStep : public QUndoCommand
{
public:
    using Baseline = FixtureHistory::Baseline;
    FixtureStep(FixtureHistory &history, Fixture before, Fixture after, int id,
        std::optional<Baseline> baselineBefore = {}, std::optional<Baseline> baselineAfter = {})
        : m_history(history)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_id(id)
        , m_baselineBefore(std::move(baselineBefore))
        , m_baselineAfter(std::move(baselineAfter))
    { }

    int id() const override { return m_id; }

    bool mergeWith(const QUndoCommand *other) override
    {
        m_after = static_cast<const FixtureStep *>(other)->m_after;
        // Typed and taken back: no step at all.
        setObsolete(sameWork(m_before, m_after));
        return true;
    }

    void undo() override
    {
        m_history.restore(m_before, m_baselineBefore, m_before.file != m_after.file);
    }

    void redo() override
    {
        // Pushed after the fact: the fixture already is as the step leaves it.
        if (std::exchange(m_pushing, false))
            return;
        m_history.restore(m_after, m_baselineAfter, m_before.file != m_after.file);
    }

private:
    FixtureHistory &m_history;
    Fixture m_before;
    Fixture m_after;
    int m_id;
    std::optional<Baseline> m_baselineBefore;
    std::optional<Baseline> m_baselineAfter;
    bool m_pushing = true;
};

FixtureHistory::FixtureHistory(Fixture &fixture, std::function<void()> restored, QObject *parent)
    : QObject(parent)
    , m_fixture(fixture)
    , m_committed(fixture)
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
    if (!sameWork(m_committed, m_fixture)) {
        Fixture before = std::exchange(m_committed, m_fixture);
        const int box = typedBox(before, m_fixture);
        m_stack->push(new FixtureStep(*this, std::move(before), m_fixture, box));
    } else {
        // Nothing to undo, but the file and the dialog's bookkeeping move on.
        m_committed = m_fixture;
    }
    emit changed();
}

void FixtureHistory::recordReplacement(Replacement kind)
{
    Fixture before = std::exchange(m_committed, m_fixture);
    const Baseline baseline = kind == Replacement::Saved ? Baseline(m_fixture) : std::nullopt;
    Baseline baselineBefore = std::exchange(m_baseline, baseline);
    m_stack->push(new FixtureStep(
        *this, std::move(before), m_fixture, -1, std::move(baselineBefore), baseline));
    emit changed();
}

void FixtureHistory::markSaved()
{
    m_committed = m_fixture;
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

void FixtureHistory::restore(
    const Fixture &target, const std::optional<Baseline> &baseline, bool withFile)
{
    // A save since the step still holds: "Save" keeps writing where it writes now, unless the
    // step itself opened or imported another file.
    const ProfileFileState file = m_fixture.file;
    m_fixture = target;
    if (!withFile)
        m_fixture.file = file;
    if (baseline)
        m_baseline = *baseline;
    m_restored();
    m_committed = m_fixture;
    emit changed();
}

} // namespace qx7
