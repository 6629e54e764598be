#include "commands.h"

#include "console.h"

#include "checks/warnings.h"
#include "model/fixture.h"
#include "profile/profilecheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qx7::cli {

namespace {

// What one file gave: the messages that keep it from being OK, then its warnings.
struct FileCheck
{
    QJsonArray problems;
    QStringList problemLines;
    QList<CheckWarning> warnings;
};

QJsonObject whereOf(const CheckProblem &p, const QString &rule)
{
    QJsonObject item { { QStringLiteral("rule"), rule }, { QStringLiteral("text"), p.text } };
    if (p.channel > 0)
        item.insert(QStringLiteral("channel"), p.channel);
    if (p.grid && p.row >= 0)
        item.insert(QStringLiteral("step"), p.row + 1);
    return item;
}

// Loads the file as "Open . . ." does into a fresh fixture, then lists every problem that keeps
// "Save" from writing it and every warning.
FileCheck checkFile(const QString &file)
{
    FileCheck result;
    Fixture fixture;
    const Outcome opened = openInput(fixture, file);
    // What opening said: the refusal of a file that does not open, or its notes.
    const QString openRule
        = opened.refused() ? QStringLiteral("not-opened") : QStringLiteral("opened-with-note");
    for (const QString &message : opened.messages()) {
        result.problemLines << message;
        result.problems.append(QJsonObject {
            { QStringLiteral("rule"), openRule }, { QStringLiteral("text"), message } });
    }
    if (opened.refused())
        return result;
    const QList<CheckProblem> problems = checkFixture(fixture);
    const QList<Reason> reasons = checkReasons(fixture);
    for (qsizetype i = 0; i < problems.size(); ++i) {
        result.problemLines << problems[i].text;
        result.problems.append(whereOf(problems[i], problemRuleName(reasons.value(i))));
    }
    result.warnings = checkWarnings(fixture);
    return result;
}

int check(const QStringList &files, bool quiet, bool strict, bool json)
{
    bool allGood = true;
    QJsonArray documents;
    for (const QString &file : files) {
        const FileCheck checked = checkFile(file);
        const bool warned = !quiet && !checked.warnings.isEmpty();
        if (json) {
            QJsonArray warnings;
            for (const CheckWarning &w : checked.warnings) {
                QJsonObject item = whereOf(w.where, warningRuleName(w.rule));
                if (w.fix)
                    item.insert(QStringLiteral("fix"), fixText(*w.fix));
                warnings.append(item);
            }
            QJsonObject document { { QStringLiteral("file"), file },
                { QStringLiteral("problems"), checked.problems } };
            if (!quiet)
                document.insert(QStringLiteral("warnings"), warnings);
            documents.append(document);
        } else {
            // Scripts read these lines: "FILE: OK", "FILE: message" and "FILE: warning: message"
            // stay as they are, only the messages are translated.
            if (checked.problemLines.isEmpty() && !warned && !quiet)
                out() << printable(file) << ": OK" << Qt::endl;
            for (const QString &message : checked.problemLines)
                out() << printable(file) << ": " << printable(message) << Qt::endl;
            if (!quiet) {
                for (const CheckWarning &w : checked.warnings)
                    out() << printable(file) << ": warning: " << printable(w.where.text)
                          << Qt::endl;
            }
        }
        allGood
            = allGood && checked.problemLines.isEmpty() && !(strict && !checked.warnings.isEmpty());
    }
    if (json)
        out() << QString::fromUtf8(QJsonDocument(documents).toJson(QJsonDocument::Indented));
    return allGood ? Success : Failure;
}

} // namespace

int runCheck(const Invocation &call)
{
    return check(
        call.files, call.has(Option::Quiet), call.has(Option::Strict), call.has(Option::Json));
}

} // namespace qx7::cli
