// How well the chart reader guesses: every mode of 1 to 36 channels of every fixture definition
// under each folder given is stripped to what a manual's chart shows, each channel's position
// and name, read back through the chart reader, and both imported. Prints, per folder, how many
// channels get the same attribute both ways, and the most frequent disagreements over all.
//
//   qx7-chart-survey [--top N] [--each] [--shape plain|numbered|tabs|csv] FOLDER...
#include "formats/chart/chartreader.h"
#include "formats/formats.h"
#include "formats/mapping.h"

#include "model/catalogue.h"
#include "model/fixture.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDirIterator>
#include <QHash>
#include <QTextStream>

#include <algorithm>

using namespace qx7;
using namespace qx7::Import;

namespace {

// Counts for one folder, shown in one summary line.
struct Tally
{
    // channels and agree add up every compared row of every mode in a library, so they are 64-bit.
    qint64 channels = 0;
    qint64 agree = 0;
    // modes counts only modes that reached the comparison; files counts only definitions that
    // read.
    int modes = 0;
    int files = 0;
};

// One stdout stream shared by every report line; it is flushed once before main returns.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A chart line of one channel, in one of the shapes manuals print.
QString chartLine(const QString &shape, int number, const QString &name)
{
    // Any shape other than numbered, tabs or csv gets the plain form; for example, shape "tabs", 3
    // and "Dimmer" give "3\tDimmer\t0-255\n".
    if (shape == QLatin1StringView("numbered"))
        return QStringLiteral("%1. %2\n").arg(number).arg(name);
    if (shape == QLatin1StringView("tabs"))
        return QStringLiteral("%1\t%2\t0-255\n").arg(number).arg(name);
    // Double quotes in the name become single quotes, so the quoted CSV field stays whole.
    if (shape == QLatin1StringView("csv"))
        return QStringLiteral("%1,\"%2\",0-255\n")
            .arg(number)
            .arg(QString(name).replace(u'"', u'\''));
    return QStringLiteral("CH%1 %2\n").arg(number).arg(name);
}

// One attribute per row, in row order, so the structured and chart imports compare row by row.
QList<int> attributesOf(const Fixture &fixture)
{
    QList<int> attributes;
    for (int row = 0; row < fixture.channelCount; ++row)
        attributes << fixture.attributeOf(row);
    return attributes;
}

// The chart format is known by its read function; a null format is not a chart.
bool isChart(const Format *format)
{
    return format && format->read == &readChartText;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({ QStringLiteral("top"), QStringLiteral("Disagreements shown."),
        QStringLiteral("N"), QStringLiteral("20") });
    parser.addOption({ QStringLiteral("shape"), QStringLiteral("How the chart lines look."),
        QStringLiteral("SHAPE"), QStringLiteral("plain") });
    parser.addOption(
        { QStringLiteral("each"), QStringLiteral("Disagreements of each folder too.") });
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("Fixture libraries."));
    parser.process(app);
    const QStringList folders = parser.positionalArguments();
    // With no folder given, the tool prints its usage and exits with 2.
    if (folders.isEmpty()) {
        QTextStream(stderr) << "usage: qx7-chart-survey [--top N] [--shape SHAPE] FOLDER..."
                            << Qt::endl;
        return 2;
    }
    const QString shape = parser.value(QStringLiteral("shape"));
    // Disagreement counts over all folders; perFolder gets one hash per folder, in the same order
    // as folders, for --each.
    QHash<QString, int> disagreements;
    QList<std::pair<QString, Tally>> tallies;
    QList<QHash<QString, int>> perFolder;
    for (const QString &folder : folders) {
        Tally tally;
        QHash<QString, int> here;
        QStringList files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // Only files whose suffix names an import format other than the chart reader itself
            // are surveyed.
            if (const Format *format = formatForSuffix(file); format && !isChart(format))
                files << file;
        }
        // Sorting makes the order of files, and with it the report, independent of the file
        // system.
        files.sort();
        for (const QString &file : std::as_const(files)) {
            const Result<Definition> read = readDefinition(file, Recognise::ContentOnly);
            // A definition that does not read is skipped and left out of tally.files.
            if (!read.value)
                continue;
            ++tally.files;
            const Definition &definition = *read.value;
            for (int m = 0; m < definition.modes.size(); ++m) {
                const Mode &mode = definition.modes[m];
                // Modes that are empty or longer than MaxChannels are skipped and not counted.
                if (mode.channels.isEmpty() || mode.channels.size() > MaxChannels)
                    continue;
                // The structured import is the reference; if it fails, the mode is dropped before
                // tally.modes counts it.
                const Result<Fixture> structured = importMode(definition, m);
                if (!structured.value)
                    continue;
                QString chart;
                QStringList names;
                for (int slot = 0; slot < mode.channels.size(); ++slot) {
                    const ModeSlot &s = mode.channels[slot];
                    // A negative s.channel means the slot has no described channel, so the slot's
                    // reference text is its name.
                    const QString name
                        = s.channel >= 0 ? definition.channels[s.channel].name : s.reference;
                    // simplified() folds whitespace and line breaks, so each channel stays on one
                    // chart line.
                    names << name.simplified();
                    chart += chartLine(shape, slot + 1, names.last());
                }
                // If the chart does not read, or its mode 0 does not import, chartAttributes stays
                // empty and every row counts as not read.
                const Result<Definition> guessed = readChartText(chart.toUtf8(), file);
                QList<int> chartAttributes;
                if (guessed.value) {
                    if (const Result<Fixture> fixture = importMode(*guessed.value, 0);
                        fixture.value)
                        chartAttributes = attributesOf(*fixture.value);
                }
                const QList<int> expected = attributesOf(*structured.value);
                ++tally.modes;
                for (int row = 0; row < expected.size(); ++row) {
                    ++tally.channels;
                    // -2 marks a row the chart did not give: with 12 structured rows and 10 chart
                    // rows, rows 10 and 11 are "(not read)". Extra chart rows are never looked at.
                    const int got = row < chartAttributes.size() ? chartAttributes[row] : -2;
                    if (got == expected[row]) {
                        ++tally.agree;
                        continue;
                    }
                    const QString gotText
                        = got == -2 ? QStringLiteral("(not read)") : QString(attributeText(got));
                    // The key is the lower-cased channel name, a tab, then the structured and
                    // chart attributes, so the same miss on differently cased names counts
                    // together.
                    const QString key
                        = QStringLiteral("%1\t%2 -> %3")
                              .arg(names[row].toLower(), attributeText(expected[row]), gotText);
                    ++disagreements[key];
                    ++here[key];
                }
            }
        }
        tallies.append({ folder, tally });
        perFolder << here;
    }
    for (const auto &[folder, tally] : std::as_const(tallies)) {
        // With no channels the share is 0 rather than a division by zero; 450 of 500 prints 90.0%.
        const double share
            = tally.channels ? 100.0 * double(tally.agree) / double(tally.channels) : 0.0;
        out() << folder << ": " << tally.agree << " of " << tally.channels << " channels agree ("
              << QString::number(share, 'f', 1) << "%), " << tally.modes << " modes of "
              << tally.files << " files\n";
    }
    // A --top value that is not a number gives 0, and no disagreement lines are printed.
    const int top = parser.value(QStringLiteral("top")).toInt();
    const auto print = [&](const QString &title, const QHash<QString, int> &counts) {
        QList<std::pair<QString, int>> ordered;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            ordered.append({ it.key(), it.value() });
        // Highest count first, and equal counts by key, so two runs print alike.
        std::sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        out() << '\n' << title << " (count, channel name, structured -> chart):\n";
        for (int i = 0; i < top && i < ordered.size(); ++i)
            out() << "  " << ordered[i].second << '\t' << ordered[i].first << '\n';
    };
    print(QStringLiteral("most frequent disagreements"), disagreements);
    // perFolder[f] belongs to folders[f], since each pass of the folder loop appended exactly one
    // hash.
    if (parser.isSet(QStringLiteral("each"))) {
        for (qsizetype f = 0; f < folders.size(); ++f)
            print(folders[f], perFolder[f]);
    }
    out().flush();
    return 0;
}
