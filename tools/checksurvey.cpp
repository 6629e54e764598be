// Imports every mode of up to 36 channels of every fixture definition under the folders given
// and runs the warnings over each profile the import makes: how many warnings each rule gives,
// in how many profiles, and an even sample of each rule's warnings with what the definition
// says of the channel, for reading by hand (docs/checks.md keeps the last figures).
//
//   qx7-check-survey [--sample N] FOLDER...
#include "checks/warnings.h"
#include "definitionfiles.h"
#include "formats/formats.h"
#include "formats/mapping.h"

#include "model/fixture.h"

#include <QCoreApplication>
#include <QTextStream>

#include <map>

using namespace qx7;
using namespace qx7::Import;

namespace {

struct Found
{
    QString line; // file, mode, warning and what the definition says of its channel
};

struct RuleFigures
{
    int warnings = 0;
    int profiles = 0;
    QList<Found> found;
};

QString capabilities(const Channel &channel)
{
    QStringList ranges;
    for (const Capability &c : channel.capabilities)
        ranges << QStringLiteral("%1-%2 %3").arg(c.min).arg(c.max).arg(c.text.left(30));
    return ranges.join(QStringLiteral(" | "));
}

// What the definition says of the channel a warning names (its row or its grid column).
QString sourceOf(
    const Definition &definition, const Mode &mode, const Fixture &fixture, const CheckWarning &w)
{
    int channel = w.where.channel;
    if (w.where.grid && w.where.column >= 0)
        channel = fixture.boundChannel(*w.where.grid, w.where.column);
    if (channel < 1 || channel > mode.channels.size())
        return {};
    const int index = mode.channels[channel - 1].channel;
    if (index < 0)
        return QStringLiteral("[CH%1: not described]").arg(channel);
    const Channel &c = definition.channels[index];
    return QStringLiteral("[CH%1 \"%2\" (%3): %4]")
        .arg(channel)
        .arg(c.name, c.sourceKind, capabilities(c).left(400));
}

void survey(const QString &path, std::map<WarningRule, RuleFigures> &rules, int &profiles)
{
    const Result<Definition> read = readDefinition(path);
    if (!read.value)
        return;
    const Definition &definition = *read.value;
    for (int m = 0; m < definition.modes.size(); ++m) {
        const Mode &mode = definition.modes[m];
        if (mode.channels.isEmpty() || mode.channels.size() > MaxChannels)
            continue;
        const Result<Fixture> imported = importMode(definition, m);
        if (!imported.value)
            continue;
        ++profiles;
        const QList<CheckWarning> warnings = checkWarnings(*imported.value);
        QList<WarningRule> seen;
        for (const CheckWarning &w : warnings) {
            RuleFigures &figures = rules[w.rule];
            ++figures.warnings;
            if (!seen.contains(w.rule)) {
                seen << w.rule;
                ++figures.profiles;
            }
            figures.found << Found { QStringLiteral("%1: mode \"%2\": %3 %4")
                                         .arg(path, mode.name, w.where.text,
                                             sourceOf(definition, mode, *imported.value, w)) };
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList folders = app.arguments().mid(1);
    int sample = 20;
    if (folders.size() >= 2 && folders.first() == QStringLiteral("--sample")) {
        sample = folders[1].toInt();
        folders = folders.mid(2);
    }
    QTextStream out(stdout);
    if (folders.isEmpty()) {
        out << "usage: qx7-check-survey [--sample N] FOLDER...\n";
        return 2;
    }
    std::map<WarningRule, RuleFigures> rules;
    int profiles = 0;
    for (const QString &folder : std::as_const(folders)) {
        for (const QString &file : definitionFiles(folder))
            survey(file, rules, profiles);
    }
    out << "profiles imported: " << profiles << '\n';
    for (const WarningRuleInfo &info : warningRules()) {
        const RuleFigures &figures = rules[info.rule];
        out << info.name << ": " << figures.warnings << " warnings in " << figures.profiles
            << " profiles\n";
    }
    // An even spread over each rule's warnings, the first one included.
    for (const WarningRuleInfo &info : warningRules()) {
        const RuleFigures &figures = rules[info.rule];
        if (figures.found.isEmpty() || sample <= 0)
            continue;
        out << "\n== " << info.name << '\n';
        const qsizetype shown = std::min<qsizetype>(sample, figures.found.size());
        for (qsizetype i = 0; i < shown; ++i)
            out << figures.found[i * figures.found.size() / shown].line << '\n';
    }
    return 0;
}
