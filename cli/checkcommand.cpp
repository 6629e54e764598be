#include "commands.h"

#include "console.h"

#include "model/fixture.h"
#include "profile/profilecheck.h"

namespace qx7::cli {

namespace {

// Loads each file as "Open . . ." does into a fresh fixture, then lists every problem that keeps
// "Save" from writing it.
int check(const QStringList &files, bool quiet)
{
    bool allGood = true;
    for (const QString &file : files) {
        Fixture fixture;
        const Outcome opened = openInput(fixture, file);
        QStringList messages = opened.messages();
        if (!opened.refused())
            messages << problemTexts(checkFixture(fixture));
        // Scripts read these lines: "FILE: OK" and "FILE: message" stay as they are, only the
        // messages are translated.
        if (messages.isEmpty() && !quiet)
            out() << printable(file) << ": OK" << Qt::endl;
        for (const QString &message : messages)
            out() << printable(file) << ": " << printable(message) << Qt::endl;
        allGood = allGood && messages.isEmpty();
    }
    return allGood ? Success : Failure;
}

} // namespace

int runCheck(const Invocation &call)
{
    return check(call.files, call.has(Option::Quiet));
}

} // namespace qx7::cli
