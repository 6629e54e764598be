#include "commands.h"

#include "console.h"
#include "ldftexts.h"

#include "model/fixture.h"
#include "model/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace qx7::cli {

namespace {

// Loads as "Open . . ." does and saves as "Save" does: back to each file (standard input back to
// standard output), to `output`, or into the folder `into` under its own name or, where that is
// taken, the next free one (and says so).
int resave(const QStringList &files, const QString &output, const QString &into)
{
    bool allSaved = true;
    QSet<QString> used;
    for (const QString &file : files) {
        // Asked to stop: the files not reached yet stay as they are.
        if (stopSignal() != 0)
            break;
        Fixture fixture;
        const Outcome opened = openInput(fixture, file);
        warn(opened.messages());
        if (opened.refused()) {
            allSaved = false;
            continue;
        }
        if (!into.isEmpty()) {
            const QFileInfo source(file);
            const QString base = source.fileName().chopped(source.suffix().size() + 1);
            const std::optional<QString> saved = saveUnderFreeName(fixture, QDir(into), base, used);
            const QString planned = QDir(into).filePath(freeNameCandidate(base, 1));
            if (saved && *saved != planned)
                warn({ Msg::savedUnderFreeName(planned, *saved) });
            allSaved = saved && allSaved;
            continue;
        }
        allSaved = saveTo(fixture, output.isEmpty() ? file : output) == Success && allSaved;
    }
    return allSaved ? Success : Failure;
}

} // namespace

int runResave(const Invocation &call)
{
    if (call.has(Option::Output) && (call.has(Option::Into) || call.files.size() != 1))
        return usageError(Text::resaveOutputAlone());
    if (call.has(Option::Into) && call.files.contains(Dash))
        return usageError(Text::resaveIntoNeedsNames());
    return resave(call.files, call.output, call.into);
}

} // namespace qx7::cli
