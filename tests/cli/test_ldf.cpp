/*
 * Runs the ldf command-line tool as a child process and checks its exit codes, standard output,
 * error stream and the files it leaves against what the editor's own library calls say for the
 * same input. Small helpers build inputs: a six-strobe profile that opens with messages, a stored
 * zip for GDTF, and the JSON of spot.LDF with an edit applied. Most tests go through ldf(), whose
 * Run gives the exit code, output, error text and whether the tool crashed. Tests that need a real
 * pipe, a pseudo-terminal, a file-size limit or a signal start the tool themselves with QProcess
 * or fork and execv. Each test works in its own QTemporaryDir, so the files left behind can be
 * listed exactly.
 */
#include "checks/warnings.h"
#include "console.h"
#include "formats/formats.h"
#include "formats/importmessages.h"
#include "formats/mapping.h"
#include "formats/qlc/qlcexport.h"
#include "formats/qlc/qlcreader.h"
#include "ldfprocess.h"
#include "ldftool.h"
#include "model/fixture.h"
#include "model/grids.h"
#include "model/messages.h"
#include "profile/profilecheck.h"
#include "profile/profilefile.h"
#include "profile/profilewriter.h"
#include "profilefixtures.h"
#include "tables/pageentry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qx7;
using namespace qx7::test;
using namespace Qt::StringLiterals;

namespace {

// Six Shutter/Strobe channels: it opens with messages and cannot be saved.
QByteArray sixStrobes()
{
    // Written by ProfileWriter without a validate call; the tests expect reading it back to give
    // two strobe-range notes and a channel-room problem, and resave to refuse it with
    // tooManyChannels for Shutter/Strobe at 4.
    Fixture f;
    f.setName(u"STROBES"_s);
    f.applyCount(6);
    for (int i = 0; i < 6; ++i) {
        f.rows[i].attribute = Attr::ShutterStrobe;
        // All six rows share the label "S", which is what gives the five repeated-label warnings
        // counted in checkReportsWhatTheEditorShows.
        f.rows[i].label = u"S"_s;
        f.rows[i].defaultValue = u"0"_s;
    }
    return ProfileWriter::buildProfile(f);
}

// What the editor would have told about `path`: the messages of opening, then every problem
// of its check list.
QStringList editorMessages(const QString &path)
{
    // Mirrors what ldf check prints first: opening's messages, then the check list's problems.
    Fixture f;
    const Outcome opened = openProfileFile(f, path);
    QStringList messages = opened.messages();
    // A refused file has no fixture worth checking, so its only lines are the opening messages.
    if (!opened.refused())
        messages << problemTexts(checkFixture(f));
    return messages;
}

// The warnings the editor's check panel would list for `path`, as `ldf check` prints them.
QStringList editorWarnings(const QString &path)
{
    Fixture f;
    // A refused file gives no warnings at all; otherwise each warning contributes its where.text,
    // the text ldf check prints after "warning: ".
    if (openProfileFile(f, path).refused())
        return {};
    QStringList texts;
    for (const CheckWarning &w : checkWarnings(f))
        texts << w.where.text;
    return texts;
}

// A zip archive of stored entries, as a GDTF file may be.
QByteArray storedZip(const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    // Bitwise CRC-32 with the reflected polynomial zip uses: start from all ones, invert at the
    // end. The term 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
    // polynomial is XORed in only on a set bit.
    const auto crc32 = [](const QByteArray &data) {
        quint32 crc = 0xffffffffu;
        for (const char byte : data) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    // zip takes each entry's local header followed by its data; central collects one directory
    // record per entry, appended after all the data.
    QByteArray zip;
    QByteArray central;
    // Writes value little-endian in the given number of bytes: 0x0201 with bytes 2 gives 0x01 then
    // 0x02; higher bytes are dropped.
    const auto put = [](QByteArray &to, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            to += char((value >> (8 * i)) & 0xff);
    };
    for (const auto &[name, data] : entries) {
        // Where this entry's local header starts; its central record stores it so a reader can
        // find the entry.
        const quint32 offset = quint32(zip.size());
        const quint32 crc = crc32(data);
        const quint32 size = quint32(data.size());
        put(zip, 0x04034b50, 4);
        put(zip, 20, 2); // version needed
        put(zip, 0, 2); // flags
        put(zip, 0, 2); // stored
        put(zip, 0, 2); // time
        put(zip, 0x21, 2); // 1 January 1980
        // The same CRC and sizes go into the local header and the central record; compressed and
        // uncompressed sizes are equal because the data is stored as is.
        put(zip, crc, 4);
        put(zip, size, 4);
        put(zip, size, 4);
        put(zip, quint32(name.size()), 2);
        // No extra field, so the name is followed straight by the data.
        put(zip, 0, 2);
        zip += name + data;
        // The central record repeats the local header's fields, adds the version that made it, the
        // comment, disk and attribute fields, and ends with the local header's offset and the
        // name.
        put(central, 0x02014b50, 4);
        put(central, 20, 2);
        put(central, 20, 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0, 2);
        put(central, 0x21, 2);
        put(central, crc, 4);
        put(central, size, 4);
        put(central, size, 4);
        put(central, quint32(name.size()), 2);
        put(central, 0, 4); // extra and comment lengths
        put(central, 0, 4); // disk and internal attributes
        put(central, 0, 4); // external attributes
        put(central, offset, 4);
        central += name;
    }
    // The central directory begins right after the last entry's data; the end record written next
    // points back to it.
    const quint32 centralOffset = quint32(zip.size());
    zip += central;
    // End record: disk numbers zero, the entry count for this disk and in total, the directory's
    // size and offset, and an empty archive comment. Counts take two bytes and offsets four, so
    // only fewer than 65536 entries and under 4 GiB fit.
    put(zip, 0x06054b50, 4);
    put(zip, 0, 4);
    put(zip, quint32(entries.size()), 2);
    put(zip, quint32(entries.size()), 2);
    put(zip, quint32(central.size()), 4);
    put(zip, centralOffset, 4);
    put(zip, 0, 2);
    return zip;
}

// A one-channel GDTF description.
const QByteArray TinyGdtfDescription
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GDTF DataVersion=\"1.1\"><FixtureType "
      "Name=\"Tiny\" ShortName=\"Tiny\" Manufacturer=\"Test\"><DMXModes><DMXMode Name=\"1ch\" "
      "Geometry=\"Body\"><DMXChannels><DMXChannel Offset=\"1\" Default=\"0/1\" "
      "Geometry=\"Body\"><LogicalChannel Attribute=\"Dimmer\"><ChannelFunction "
      "Attribute=\"Dimmer\" DMXFrom=\"0/1\"/></LogicalChannel></DMXChannel></DMXChannels>"
      "</DMXMode></DMXModes></FixtureType></GDTF>\n";

// What an import of minispot.qxf without --mode says: the mode taken, and the note it gives.
QString zoomNote()
{
    // Two lines on the error stream, each prefixed "ldf: ": the mode taken with its channel count,
    // then the note that the Zoom channel, number 9, has no counterpart.
    return u"ldf: "_s + MiniSpot + u": mode \"Extended\" (9 channels)\n"_s + u"ldf: "_s
        + Msg::importNoCounterpart(9, u"Zoom"_s) + u'\n';
}

} // namespace

// Each slot ending in _data fills a table for the slot of the same name, which QTest runs once per
// row.
class TestLdf : public QObject
{
    Q_OBJECT

private slots:
    void versionAndHelp();
    void tableRulesAreChecked();
    void badUsage_data();
    void badUsage();
    void checkReportsWhatTheEditorShows();
    void checkWarnsAfterTheProblems();
    void checkSurvivesAnyBytes();
    void showText();
    void showJson();
    void showRefusedFile();
    void resaveReproducesTheExample();
    void resaveRefusalsWriteNothing();
    void importListsModes();
    void importPrintsTheChannelTable_data();
    void importPrintsTheChannelTable();
    void importSavesWhatTheEditorWould();
    void importRefusalsWriteNothing_data();
    void importRefusalsWriteNothing();
    void importIntoDirectory();
    void importReadsCharts();
    void importOflIntoDirectory();
    void importIntoStopsCleanly_data();
    void freeNamesFitTheFileSystem_data();
    void freeNamesFitTheFileSystem();
    void longModeNameIsImportedShortened();
    void largeGdtfFromStandardInput();
    void standardOutputByName_data();
    void standardOutputByName();
    void importIntoStopsCleanly();
    void resaveStopsCleanly_data();
    void resaveStopsCleanly();
    void dashIsStandardInputAndOutput_data();
    void dashIsStandardInputAndOutput();
    void failedWritesAreErrors_data();
    void failedWritesAreErrors();
    void closedPipeIsAnError();
    void progressOnlyOnATerminal_data();
    void progressOnlyOnATerminal();
    void severalFiles();
    void showJsonBuildsTheSameProfile_data();
    void showJsonBuildsTheSameProfile();
    void buildRefusesAsSaveDoes();
    void everyPathKeepsThePromise_data();
    void everyPathKeepsThePromise();
    void standardInputIsReadToTheEnd_data();
    void standardInputIsReadToTheEnd();
};

void TestLdf::versionAndHelp()
{
    const Run version = ldf({ u"--version"_s });
    QCOMPARE(version.exitCode, 0);
    // The expected text uses the QX7_VERSION value the build defines, so the tool and the test
    // must come from the same build.
    QCOMPARE(version.out.trimmed(), u"ldf " QX7_VERSION ""_s);

    // Every way to call every command, and every option with the commands that take it.
    const Run help = ldf({ u"--help"_s });
    QCOMPARE(help.exitCode, 0);
    // Every synopsis of every command must appear as its own line indented by two spaces, and the
    // first line of its text must appear as well.
    for (const cli::Command &command : cli::commands()) {
        for (const cli::CommandUsage &usage : command.usages) {
            QVERIFY2(
                help.out.contains(u"  "_s + usage.synopsis + u'\n'), qPrintable(usage.synopsis));
            QVERIFY2(help.out.contains(usage.text.split(u'\n').first()), qPrintable(usage.text));
        }
    }
    // For each option, the commands that take it are gathered in command order and must appear
    // joined by ", " right before the option's text.
    for (const cli::OptionInfo &option : cli::options()) {
        QStringList takers;
        for (const cli::Command &command : cli::commands()) {
            if (command.options.contains(option.id))
                takers << command.name;
        }
        QVERIFY2(help.out.contains(cli::optionName(option.id)), qPrintable(option.names.last()));
        // Qt wraps the option texts.
        QVERIFY2(help.out.simplified().contains(takers.join(u", "_s) + u": "_s + option.text),
            qPrintable(option.text));
    }
}

// Each command refuses, before it reads anything, every option it does not take and a missing
// option it needs; a file that exists shows that the refusal does not come from reading it.
void TestLdf::tableRulesAreChecked()
{
    // The profile exists and is valid, so a refusal here can only come from the option table.
    const QString spot = dataPath("spot.LDF");
    for (const cli::Command &command : cli::commands()) {
        for (const cli::OptionInfo &option : cli::options()) {
            if (command.options.contains(option.id))
                continue;
            // The option's long name is used; an option that takes a value gets "x" so a refusal
            // cannot come from a missing value.
            QStringList arguments { command.name, u"--"_s + option.names.last() };
            if (!option.valueName.isEmpty())
                arguments << u"x"_s;
            arguments << spot;
            const Run run = ldf(arguments);
            // Exit code 2 is the usage error, as badUsage checks for each rule.
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.err.startsWith(u"ldf: "_s + cli::optionNotTaken(option.id)),
                qPrintable(run.err));
        }
        // Each required option missing, with the others given.
        for (cli::Option required : command.required) {
            // Every other required option is given with the value "x", so only the one under test
            // is missing.
            QStringList arguments { command.name, spot };
            for (cli::Option other : command.required) {
                if (other != required)
                    arguments << cli::optionName(other) << u"x"_s;
            }
            const Run run = ldf(arguments);
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.err.startsWith(u"ldf: "_s + cli::optionRequired(command, required)),
                qPrintable(run.err));
        }
    }
}

void TestLdf::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("rule"); // the start of the message of the rule that fired

    // Finds a command by name in cli::commands(); a name that matches none yields a
    // default-constructed Command.
    const auto command = [](const char *name) {
        for (const cli::Command &c : cli::commands()) {
            if (c.name == QLatin1StringView(name))
                return c;
        }
        return cli::Command {};
    };
    // Each row's text is the start of the rule's message; badUsage adds the "ldf: " prefix and the
    // help hint around it.
    QTest::newRow("nothing") << QStringList {} << u"no command given."_s;
    QTest::newRow("unknown command")
        << QStringList { u"frob"_s, u"a.LDF"_s } << u"unknown command \"frob\"."_s;
    QTest::newRow("unknown option")
        << QStringList { u"check"_s, u"--frob"_s, u"a.LDF"_s } << u"Unknown option 'frob'."_s;
    QTest::newRow("too few files")
        << QStringList { u"check"_s } << cli::fileCountWrong(command("check"));
    QTest::newRow("too many files") << QStringList { u"build"_s, u"a.json"_s, u"b.json"_s, u"-o"_s,
        u"c.LDF"_s } << cli::fileCountWrong(command("build"));
    // Each operand has a sentence of its own.
    QTest::newRow("find without words")
        << QStringList { u"find"_s } << u"find needs at least one word."_s;
    QTest::newRow("option not taken") << QStringList { u"check"_s, u"--all"_s, u"a.LDF"_s }
                                      << cli::optionNotTaken(cli::Option::All);
    QTest::newRow("option needed") << QStringList { u"export"_s, u"a.LDF"_s }
                                   << cli::optionRequired(command("export"), cli::Option::Output);
    // An empty string after -o counts as no value, a rule separate from a missing value after
    // --mode.
    QTest::newRow("empty value") << QStringList { u"resave"_s, u"a.LDF"_s, u"-o"_s, QString() }
                                 << cli::optionNeedsValue(cli::Option::Output);
    QTest::newRow("value missing") << QStringList { u"import"_s, u"a.qxf"_s, u"--mode"_s }
                                   << u"Missing value after '--mode'."_s;
    QTest::newRow("resave two files to one") << QStringList { u"resave"_s, u"a.LDF"_s, u"b.LDF"_s,
        u"-o"_s, u"c.LDF"_s } << u"--output takes one file and no --into."_s;
    QTest::newRow("resave standard input into a folder") << QStringList { u"resave"_s, u"-"_s,
        u"--into"_s, u"d"_s } << u"--into needs named files, not \"-\"."_s;
    QTest::newRow("import -o with two files") << QStringList { u"import"_s, u"a.qxf"_s, u"b.qxf"_s,
        u"-o"_s, u"c.LDF"_s } << u"import -o writes one mode of one file; use --into."_s;
    QTest::newRow("import --mode with --all-modes")
        << QStringList { u"import"_s, u"a.qxf"_s, u"--mode"_s, u"Std"_s, u"--all-modes"_s }
        << u"import takes --mode or --all-modes, not both."_s;
    QTest::newRow("import -o with --into") << QStringList { u"import"_s, u"a.qxf"_s, u"-o"_s,
        u"b.LDF"_s, u"--into"_s, u"."_s } << u"import takes -o or --into, not both."_s;
    // A directory that does not exist is refused at the usage stage, with exit 2, before any file
    // is read.
    QTest::newRow("import --into a missing directory") << QStringList { u"import"_s, u"a.qxf"_s,
        u"--into"_s, u"/nonexistent/dir"_s } << u"--into: no directory \"/nonexistent/dir\"."_s;
    QTest::newRow("--list with another option") << QStringList { u"import"_s, u"--list"_s,
        u"--mode"_s, u"Basic"_s, u"a.qxf"_s } << u"import --list takes no other option."_s;
}

void TestLdf::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, rule);
    const Run run = ldf(arguments);
    // Even bad usage must end by exit, not by a crash or a signal.
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 2);
    // A usage error writes nothing to standard output; the whole error text is the rule's line
    // then the hint, exactly.
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, u"ldf: "_s + rule + u"\nTry 'ldf --help'.\n"_s);
}

void TestLdf::checkReportsWhatTheEditorShows()
{
    // Seven inputs: two good copies, one under a lowercase suffix; the six-strobe profile; a copy
    // with one field changed; the right bytes under a name that is not .LDF, which opening refuses
    // with notLdfFile; a directory named like a profile; and a path never written.
    QTemporaryDir dir;
    const QString spot = dir.filePath(u"spot.LDF"_s);
    const QString lower = dir.filePath(u"lower.ldf"_s);
    const QString strobes = dir.filePath(u"strobes.LDF"_s);
    const QString broken = dir.filePath(u"broken.LDF"_s);
    const QString text = dir.filePath(u"spot.txt"_s);
    const QString folder = dir.filePath(u"folder.LDF"_s);
    const QString missing = dir.filePath(u"missing.LDF"_s);
    QVERIFY(writeFile(spot, spotBytes()));
    QVERIFY(writeFile(lower, spotBytes()));
    QVERIFY(writeFile(strobes, sixStrobes()));
    QVERIFY(writeFile(broken, QByteArray(spotBytes()).replace("CHANNEL  9", "CHANNEL  40")));
    QVERIFY(writeFile(text, spotBytes()));
    QVERIFY(QDir().mkpath(folder));

    // Both good files say OK with exit 0; the lowercase .ldf suffix is accepted like the uppercase
    // one.
    const Run good = ldf({ u"check"_s, spot, lower });
    QCOMPARE(good.exitCode, 0);
    QCOMPARE(good.out, spot + u": OK\n"_s + lower + u": OK\n"_s);

    // The expected report is built from the library calls: OK only when a file has neither
    // messages nor warnings, otherwise its messages first, then its warnings after "warning: ".
    const QStringList files { spot, strobes, broken, text, folder, missing };
    QString expected;
    for (const QString &file : files) {
        const QStringList messages = editorMessages(file);
        const QStringList warnings = editorWarnings(file);
        if (messages.isEmpty() && warnings.isEmpty())
            expected += file + u": OK\n"_s;
        for (const QString &message : messages)
            expected += file + u": "_s + message + u'\n';
        for (const QString &warning : warnings)
            expected += file + u": warning: "_s + warning + u'\n';
    }
    // Pins the strobes file's three problems, so a change in what opening says shows up here and
    // not only as a mismatch in the whole report.
    QCOMPARE(editorMessages(strobes),
        (QStringList { Msg::strobeRangeNotKept(5, 0, 255), Msg::strobeRangeNotKept(6, 0, 255),
            Msg::checkChannelRoom(5, u"Shutter/Strobe"_s, 4) }));
    QCOMPARE(editorMessages(text), QStringList { Msg::notLdfFile(text) });
    const Run run = ldf(QStringList { u"check"_s } + files);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, expected);
    // The six strobe channels share one label: five warnings after the three problems.
    QCOMPARE(editorWarnings(strobes).size(), 5);
    // Thirteen lines: one OK for spot, three problems and five warnings for strobes, and one line
    // each for broken, text, folder and missing.
    QCOMPARE(run.out.count(u'\n'), 1 + 3 + 5 + 4);
}

void TestLdf::checkWarnsAfterTheProblems()
{
    QTemporaryDir dir;
    const QString warned = dir.filePath(u"warned.LDF"_s);
    const QString strobes = dir.filePath(u"strobes.LDF"_s);
    Fixture f;
    f.setName(u"WARNED"_s);
    // A fixture with exactly two warnings and no problems: the JSON part below names them
    // fine-without-coarse on channel 1 and label-names-other-attribute.
    QVERIFY(chooseAll(f, { Attr::PanFine, Attr::Dimmer }));
    f.writeLabel(1, u"Red"_s);
    QVERIFY(writeFile(warned, ProfileWriter::buildProfile(f)));
    QVERIFY(writeFile(strobes, sixStrobes()));
    const QStringList warnings = editorWarnings(warned);
    QCOMPARE(warnings.size(), 2);
    const QString lines = warned + u": warning: "_s + warnings[0] + u'\n' + warned
        + u": warning: "_s + warnings[1] + u'\n';

    // Warnings fail only with --strict; --quiet hides them, not the status they give.
    Run run = ldf({ u"check"_s, warned });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, lines);
    run = ldf({ u"check"_s, u"--strict"_s, warned });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, lines);
    run = ldf({ u"check"_s, u"--quiet"_s, warned });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString());
    run = ldf({ u"check"_s, u"--quiet"_s, u"--strict"_s, warned });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());

    // Problems first, then the warnings.
    run = ldf({ u"check"_s, strobes });
    const QStringList out = run.out.split(u'\n', Qt::SkipEmptyParts);
    // Position of the first warning line in the strobes report; it must equal the number of
    // problems, so every problem came before it.
    const qsizetype firstWarning = std::find_if(out.begin(), out.end(), [&](const QString &line) {
        return line.startsWith(strobes + u": warning: "_s);
    }) - out.begin();
    QCOMPARE(firstWarning, editorMessages(strobes).size());
    // From the first warning on, every line is a warning, so no problem follows a warning.
    QCOMPARE(out.mid(firstWarning).filter(u": warning: "_s).size(), out.size() - firstWarning);

    // --json: both lists, with the rules' names.
    run = ldf({ u"check"_s, u"--json"_s, warned, strobes });
    QCOMPARE(run.exitCode, 1);
    // Several files in --json give an array with one object per file, in the order given, each
    // with file, problems and warnings.
    const QJsonArray files = QJsonDocument::fromJson(run.out.toUtf8()).array();
    QCOMPARE(files.size(), 2);
    const QJsonObject first = files[0].toObject();
    QCOMPARE(first[u"file"_s].toString(), warned);
    QCOMPARE(first[u"problems"_s].toArray().size(), 0);
    const QJsonArray listed = first[u"warnings"_s].toArray();
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed[0].toObject()[u"rule"_s].toString(), u"fine-without-coarse"_s);
    QCOMPARE(listed[0].toObject()[u"channel"_s].toInt(), 1);
    QCOMPARE(listed[1].toObject()[u"rule"_s].toString(), u"label-names-other-attribute"_s);
    QCOMPARE(listed[1].toObject()[u"text"_s].toString(), warnings[1]);
    QStringList problemRules;
    for (const QJsonValue &problem : files[1].toObject()[u"problems"_s].toArray())
        problemRules << problem.toObject()[u"rule"_s].toString();
    // The strobes file's problems carry rule names: the two notes from opening and then the
    // channel-count problem, in the same order as the text report.
    QCOMPARE(problemRules,
        (QStringList { u"opened-with-note"_s, u"opened-with-note"_s, u"too-many-channels"_s }));
    QCOMPARE(files[1].toObject()[u"warnings"_s].toArray().first().toObject()[u"rule"_s].toString(),
        u"repeated-label"_s);
}

void TestLdf::checkSurvivesAnyBytes()
{
    QTemporaryDir dir;
    // A fixed seed makes every run try the same 60 files, so a failure can be repeated.
    QRandomGenerator random(99);
    QStringList files;
    const QByteArray spot = spotBytes();
    for (int i = 0; i < 60; ++i) {
        QByteArray bytes;
        // Every third file is up to 20000 random bytes; the others are spot.LDF with one to seven
        // edits.
        if (i % 3 == 0) {
            bytes.resize(random.bounded(0, 20000));
            for (char &c : bytes)
                c = char(random.bounded(256));
        } else {
            bytes = spot;
            for (int e = random.bounded(1, 8); e > 0; --e) {
                const qsizetype at = random.bounded(bytes.size());
                // An edit either overwrites one byte or cuts the tail; qMax keeps each cut to at
                // most 40 bytes, so a 5000-byte copy cut at 100 keeps 4960.
                if (random.bounded(2))
                    bytes[at] = char(random.bounded(256));
                else
                    bytes.truncate(qMax<qsizetype>(at, bytes.size() - 40));
            }
        }
        files << dir.filePath(QStringLiteral("f%1.LDF").arg(i));
        QVERIFY(writeFile(files.last(), bytes));
    }
    const Run run = ldf(QStringList { u"check"_s } + files);
    QVERIFY(!run.crashed);
    // Damaged input is a finding, exit 0 or 1, never a usage error or a crash.
    QVERIFY(run.exitCode == 0 || run.exitCode == 1);
    for (const QString &file : files)
        QVERIFY2(run.out.contains(file + u": "_s), qPrintable(file));
    // Every file gets its own line on standard output, and nothing goes to the error stream,
    // whatever the bytes.
    QCOMPARE(run.err, QString());
}

void TestLdf::showText()
{
    const Run run = ldf({ u"show"_s, QStringLiteral(QX7_TEST_DATA "/spot.LDF") });
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n');
    QCOMPARE(lines.value(0), u"Name: SPOT"_s);
    QCOMPARE(lines.value(1), u"Channels: 9"_s);
    // Only the Shutter/Strobe channel ends with its range; other rows end after the value.
    QCOMPARE(lines.value(5), u"   4  Shutter/Strobe    T  \"Shuttr\"    0  range 10 to 250"_s);
    QCOMPARE(lines.value(6), u"   5  Red               A  \"Red\"       0"_s);
    QVERIFY(run.out.contains(u"Colour table: channels 5 6 7, 3 rows\n   1:  255    0    0\n"_s));
    // The colour table header lists its channels and row count and is followed by its first row;
    // the show table lists one channel and two rows.
    QVERIFY(run.out.contains(u"Show table: channels 9, 2 rows\n"_s));
}

void TestLdf::showJson()
{
    const Run run = ldf({ u"show"_s, u"--json"_s, QStringLiteral(QX7_TEST_DATA "/spot.LDF") });
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject doc = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(doc[u"name"_s].toString(), u"SPOT"_s);
    const QJsonArray channels = doc[u"channels"_s].toArray();
    QCOMPARE(channels.size(), 9);
    // Channels are an array in channel order, so index 3 is channel number 4.
    const QJsonObject strobe = channels[3].toObject();
    QCOMPARE(strobe[u"number"_s].toInt(), 4);
    QCOMPARE(strobe[u"attribute"_s].toString(), u"Shutter/Strobe"_s);
    QCOMPARE(strobe[u"code"_s].toString(), u"T"_s);
    QCOMPARE(strobe[u"label"_s].toString(), u"Shuttr"_s);
    QCOMPARE(strobe[u"strobe"_s].toObject(),
        (QJsonObject { { u"minimum"_s, 10 }, { u"maximum"_s, 250 } }));
    QCOMPARE(channels[0].toObject()[u"value"_s].toInt(), 128);
    // A channel without a strobe range has no "strobe" key at all, not an empty object.
    QVERIFY(!channels[0].toObject().contains(u"strobe"_s));
    QCOMPARE(doc[u"colour"_s].toObject()[u"rows"_s].toArray(),
        (QJsonArray {
            QJsonArray { 255, 0, 0 }, QJsonArray { 0, 255, 0 }, QJsonArray { 0, 0, 255 } }));
    QCOMPARE(doc[u"gobo"_s].toObject()[u"channels"_s].toArray(), QJsonArray { 8 });
    QCOMPARE(doc[u"show"_s].toObject()[u"rows"_s].toArray(),
        (QJsonArray { QJsonArray { 1 }, QJsonArray { 2 } }));
    // A file that opens without messages gives an empty messages array, not a missing key.
    QCOMPARE(doc[u"messages"_s].toArray(), QJsonArray());
}

void TestLdf::showRefusedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cut.LDF"_s);
    // The first 3000 bytes of spot.LDF, which opening refuses.
    QVERIFY(writeFile(path, spotBytes().first(3000)));
    const Run run = ldf({ u"show"_s, path });
    // A refused file gives exit 1, nothing on standard output and "cannot be opened" with the
    // reason on the error stream.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY(run.err.startsWith(u"ldf: "_s + path + u" cannot be opened: "_s));
}

void TestLdf::resaveReproducesTheExample()
{
    QTemporaryDir dir;
    const QString in = dir.filePath(u"spot.LDF"_s);
    const QString out = dir.filePath(u"copy.LDF"_s);
    QVERIFY(writeFile(in, spotBytes()));

    Run run = ldf({ u"resave"_s, in, u"-o"_s, out });
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // The writer reproduces spot.LDF byte for byte, so resave of an unchanged profile is a copy.
    QCOMPARE(readFile(out), spotBytes());

    // A copy whose lines end in LF alone comes back with CR LF, byte for byte.
    const QString lf = dir.filePath(u"lf.LDF"_s);
    QVERIFY(writeFile(lf, QByteArray(spotBytes()).replace("\r\n", "\n")));
    // Without -o, resave writes back to the file it read.
    run = ldf({ u"resave"_s, lf });
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(lf), spotBytes());
    QVERIFY(QFile::remove(lf));

    // Back into the file it came from; the byte order of a hand-made file becomes the writer's.
    QVERIFY(
        writeFile(in, QByteArray(spotBytes()).replace("DEVICE  SPOT", "DEVICE  SPOT\r\n;note")));
    run = ldf({ u"resave"_s, in });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(in), spotBytes());
    // Only the two profiles remain: no temporary or backup file is left beside them.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files), (QStringList { u"copy.LDF"_s, u"spot.LDF"_s }));
}

void TestLdf::resaveRefusalsWriteNothing()
{
    QTemporaryDir dir;
    const QString strobes = dir.filePath(u"strobes.LDF"_s);
    const QString cut = dir.filePath(u"cut.LDF"_s);
    const QString spot = dir.filePath(u"spot.LDF"_s);
    const QString out = dir.filePath(u"out.LDF"_s);
    QVERIFY(writeFile(strobes, sixStrobes()));
    QVERIFY(writeFile(cut, spotBytes().first(3000)));
    QVERIFY(writeFile(spot, spotBytes()));

    // Opens with messages, then "Save" refuses.
    Run run = ldf({ u"resave"_s, strobes, u"-o"_s, out });
    QCOMPARE(run.exitCode, 1);
    // The opening messages come first on the error stream; the last line is Save's refusal.
    QVERIFY(run.err.endsWith(u"ldf: "_s + Msg::tooManyChannels(u"Shutter/Strobe"_s, 4) + u'\n'));
    // The source is left as it was, and no out.LDF is made, as the listing at the end confirms.
    QCOMPARE(readFile(strobes), sixStrobes());

    run = ldf({ u"resave"_s, cut });
    QCOMPARE(run.exitCode, 1);
    // Resave in place of a file that cannot be opened leaves it byte for byte.
    QCOMPARE(readFile(cut), spotBytes().first(3000));

    const QString nowhere = dir.filePath(u"missing/out.LDF"_s);
    // -o into a missing directory is a failed save, exit 1, and not a usage error.
    run = ldf({ u"resave"_s, spot, u"-o"_s, nowhere });
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.startsWith(u"ldf: "_s + nowhere + u" could not be saved: "_s));
    // Only the three sources remain: no output, no temporary file from any of the three refusals.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
        (QStringList { u"cut.LDF"_s, u"spot.LDF"_s, u"strobes.LDF"_s }));
}

void TestLdf::importListsModes()
{
    const Run run = ldf({ u"import"_s, u"--list"_s, MiniSpot });
    QCOMPARE(run.exitCode, 0);
    // One line per mode, in the definition's order: the mode's name, a tab, its channel count.
    QCOMPARE(run.out, u"Extended\t9\nBasic\t4\n"_s);
    QCOMPARE(run.err, QString());
}

void TestLdf::importPrintsTheChannelTable_data()
{
    QTest::addColumn<QStringList>("mode");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("notes");

    // Without --mode the first mode is taken, Extended here, and the note about Zoom goes to the
    // error stream.
    QTest::newRow("first mode") << QStringList {}
                                << u"Name: MiniSpo7\n"
                                   "Channels: 9\n"
                                   "   1  Pan               K  \"Pan\"     100\n"
                                   "   2  Tilt              L  \"Tilt\"    128\n"
                                   "   3  Dimmer            S  \"Dimmer\"  255\n"
                                   "   4  Shutter/Strobe    T  \"Shuttr\"  193  range 16 to 131\n"
                                   "   5  Red               A  \"Red\"       0\n"
                                   "   6  Green             B  \"Green\"     0\n"
                                   "   7  Blue              C  \"Blue\"      0\n"
                                   "   8  Gobo              O  \"Gobo\"      0\n"
                                   "   9  Generic Channel   0  \"Zoom\"     30\n"_s
                                << zoomNote();
    // The mode name matches in any letter case; Basic has no channel without a counterpart, so no
    // note is given.
    QTest::newRow("mode by name, in any letter case")
        << QStringList { u"--mode"_s, u"basic"_s }
        << u"Name: MiniSpo7\n"
           "Channels: 4\n"
           "   1  Dimmer            S  \"Dimmer\"  255\n"
           "   2  Red               A  \"Red\"       0\n"
           "   3  Green             B  \"Green\"     0\n"
           "   4  Blue              C  \"Blue\"      0\n"_s
        << QString();
}

void TestLdf::importPrintsTheChannelTable()
{
    QFETCH(QStringList, mode);
    QFETCH(QString, table);
    QFETCH(QString, notes);

    QTemporaryDir dir;
    // The folder is the working directory, so a profile written there by mistake would be seen.
    const Run run = ldf(QStringList { u"import"_s, MiniSpot } + mode, dir.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, table);
    QCOMPARE(run.err, notes);
    // Without -o, import only prints the table and writes no file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestLdf::importSavesWhatTheEditorWould()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(u"mini.LDF"_s);
    const Run run = ldf({ u"import"_s, MiniSpot, u"-o"_s, out });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, zoomNote());

    // What a user gets who imports in the editor, visits each derived page and saves.
    const Result<Import::Definition> read = Import::readDefinition(MiniSpot);
    QVERIFY(read.value.has_value());
    // Mode 0 is Extended, the mode the command line took without --mode.
    Fixture visited = *Import::importMode(*read.value, 0).value;
    // Visiting the derived pages fills their tables as the editor would before a Save.
    enterPage(visited, Page::ColourMix, Origin::PageButton);
    enterPage(visited, Page::CmyWheel, Origin::PageButton);
    enterPage(visited, Page::GoboShow, Origin::PageButton);
    // An empty message means Save accepts the visited fixture, so its bytes are the ones to
    // compare with.
    QCOMPARE(ProfileWriter::validate(visited).message(), QString());
    QCOMPARE(readFile(out), ProfileWriter::buildProfile(visited));

    // The levels are the colour-mix page's defaults for a red, green and blue group.
    const Result<Profile> saved = readProfileFile(out);
    QVERIFY2(saved.value, qPrintable(saved.message()));
    const Profile &p = *saved.value;
    QCOMPARE(p.name, u"MiniSpo7"_s);
    QCOMPARE(p.channels.size(), 9);
    QCOMPARE(p.channels[3].minimum, 16);
    QCOMPARE(p.channels[3].maximum, 131);
    QVERIFY(p.colour);
    QCOMPARE(p.colour->channels, (QList<int> { 5, 6, 7 }));
    // The colour page's defaults give 24 rows, the first being full red; there is a gobo table but
    // no show table.
    QCOMPARE(p.colour->rowCount, 24);
    QCOMPARE(p.colour->levels.first(3), (QList<int> { 255, 0, 0 }));
    QVERIFY(p.gobo);
    QCOMPARE(p.gobo->channels, QList<int> { 8 });
    QVERIFY(!p.show);
    QCOMPARE(ldf({ u"check"_s, out }).out, out + u": OK\n"_s);
}

void TestLdf::importRefusalsWriteNothing_data()
{
    QTest::addColumn<QByteArray>("qxf");
    QTest::addColumn<QStringList>("mode");
    // In lastError, "%1" stands for the path of in.qxf; an empty value only checks that the last
    // error line names that path.
    QTest::addColumn<QString>("lastError"); // %1: the .qxf; empty: names the .qxf

    // A null array means in.qxf is never written, so the file is missing.
    QTest::newRow("missing file") << QByteArray() << QStringList {} << QString();
    QTest::newRow("not XML") << QByteArray("Pan, Tilt") << QStringList {} << QString();
    QTest::newRow("no such mode") << dimmersQxf(3) << QStringList { u"--mode"_s, u"Full"_s }
                                  << Msg::modeMissing(u"%1"_s, u"Full"_s);
    QTest::newRow("37 channels") << dimmersQxf(37) << QStringList {}
                                 << Msg::modeTooLarge(u"%1"_s, u"Std"_s, 37);
    // Imported, but "Save" refuses it: the model's name has nothing the profile can store.
    QTest::newRow("no storable name")
        << dimmersQxf(2, u"\U0001F600"_s) << QStringList {} << Msg::nameEmpty();
}

void TestLdf::importRefusalsWriteNothing()
{
    QFETCH(QByteArray, qxf);
    QFETCH(QStringList, mode);
    QFETCH(QString, lastError);

    QTemporaryDir dir;
    const QString in = dir.filePath(u"in.qxf"_s);
    const QString out = dir.filePath(u"out.LDF"_s);
    if (!qxf.isNull())
        QVERIFY(writeFile(in, qxf));
    // out.LDF already holds spot.LDF, so the test can see that no refusal overwrites it.
    QVERIFY(writeFile(out, spotBytes()));

    const Run run = ldf(QStringList { u"import"_s, in, u"-o"_s, out } + mode);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    const QStringList errors = run.err.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!errors.isEmpty());
    // Only the last line is compared, so any notes given before the refusal do not matter.
    if (lastError.isEmpty())
        QVERIFY2(errors.last().contains(in), qPrintable(run.err));
    else
        QCOMPARE(errors.last(), u"ldf: "_s + QString(lastError).replace(u"%1"_s, in));
    QCOMPARE(readFile(out), spotBytes());
    QStringList files { u"out.LDF"_s };
    // in.qxf is listed only when it was written, and first so the list follows the folder's name
    // order.
    if (!qxf.isNull())
        files.prepend(u"in.qxf"_s);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
}

void TestLdf::dashIsStandardInputAndOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    const QString spot = dataPath("spot.LDF");
    // The JSON of spot.LDF, used as build's input; it must build back to spot.LDF.
    const QByteArray json = ldf({ u"show"_s, u"--json"_s, spot }).out.toUtf8();
    // The report of standard input names the file "-".
    QTest::newRow("check -") << QStringList { u"check"_s, u"-"_s } << spotBytes()
                             << QByteArray("-: OK\n");
    // resave - reads standard input and writes standard output, with no file in between.
    QTest::newRow("resave - to itself")
        << QStringList { u"resave"_s, u"-"_s } << spotBytes() << spotBytes();
    QTest::newRow("resave FILE -o -")
        << QStringList { u"resave"_s, spot, u"-o"_s, u"-"_s } << QByteArray() << spotBytes();
    // show - must print the same as show FILE for the same bytes.
    QTest::newRow("show - as show FILE") << QStringList { u"show"_s, u"-"_s } << spotBytes()
                                         << ldf({ u"show"_s, spot }).out.toUtf8();
    Fixture spotFixture;
    openProfileFile(spotFixture, spot);
    QTest::newRow("export - -o -") << QStringList { u"export"_s, u"-"_s, u"-o"_s, u"-"_s }
                                   << spotBytes() << exportQlcDefinition(spotFixture);
    QTest::newRow("build - -o -") << QStringList { u"build"_s, u"-"_s, u"-o"_s, u"-"_s } << json
                                  << spotBytes();
    QTemporaryDir dir;
    const QString imported = dir.filePath(u"basic.LDF"_s);
    // Writes the import to a file first, so the expected bytes of import -o - come from the same
    // tool.
    ldf({ u"import"_s, MiniSpot, u"--mode"_s, u"Basic"_s, u"-o"_s, imported });
    if (readFile(imported).isEmpty())
        QFAIL("the import wrote no profile to compare with");
    QTest::newRow("import -o -") << QStringList { u"import"_s, MiniSpot, u"--mode"_s, u"Basic"_s,
        u"-o"_s, u"-"_s } << QByteArray()
                                 << readFile(imported);
}

void TestLdf::dashIsStandardInputAndOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QTemporaryDir dir;
    const QString out = dir.filePath(u"stdout"_s);
    // The folder is the working directory and stdout a file in it, so a file named "-" made by
    // mistake would show in the listing.
    const Run run = ldf(arguments, dir.path(), input, out);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(out), output);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { u"stdout"_s }); // no file "-"
}

void TestLdf::failedWritesAreErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString spot = dataPath("spot.LDF");
    QTest::newRow("check") << QStringList { u"check"_s, spot };
    QTest::newRow("show") << QStringList { u"show"_s, spot };
    QTest::newRow("show --json") << QStringList { u"show"_s, u"--json"_s, spot };
    QTest::newRow("resave -o -") << QStringList { u"resave"_s, spot, u"-o"_s, u"-"_s };
}

// Standard output on a full disk: the command fails and says so.
void TestLdf::failedWritesAreErrors()
{
    QFETCH(QStringList, arguments);
    // /dev/full takes every write with an error that the disk is full; without it the test cannot
    // run.
    if (!QFileInfo(u"/dev/full"_s).exists())
        QSKIP("no /dev/full");
    // Standard output goes to /dev/full; nothing is read from standard input.
    const Run run = ldf(arguments, {}, {}, u"/dev/full"_s);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    // The message built with an empty reason, minus its last character, is the part before the
    // system's reason, so only that part is compared.
    QVERIFY2(run.err.startsWith(
                 u"ldf: "_s + Msg::writeFailed(u"standard output"_s, QString()).chopped(1)),
        qPrintable(run.err));
}

// Standard output a pipe whose reader is gone: a failure with a message, not a silent end.
void TestLdf::closedPipeIsAnError()
{
    const QByteArray program = QX7_LDF_PATH;
    const QByteArray file = dataPath("spot.LDF").toLocal8Bit();
    // execv needs a writable, null-terminated argument array, hence the casts of the fixed
    // strings.
    char *const argv[] = { const_cast<char *>(program.constData()), const_cast<char *>("show"),
        const_cast<char *>(file.constData()), nullptr };
    int out[2];
    int err[2];
    QCOMPARE(::pipe(out), 0);
    QCOMPARE(::pipe(err), 0);
    ::close(out[0]);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::close(err[0]);
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    QByteArray messages;
    char buffer[512];
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;)
        messages.append(buffer, n);
    ::close(err[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The tool must end by exit with status 1 and a message, not be killed by the broken pipe.
    QVERIFY2(WIFEXITED(status), "ended by a signal");
    QCOMPARE(WEXITSTATUS(status), 1);
    QVERIFY2(messages.startsWith("ldf: writing to standard output failed: "), messages);
}

void TestLdf::progressOnlyOnATerminal_data()
{
    QTest::addColumn<bool>("bulk");
    QTest::newRow("into a folder") << true;
    QTest::newRow("one mode") << false;
}

// A bulk import on a terminal keeps "[n/total] file" on its error stream and clears it before
// each message and at the end; any other import writes no control codes there at all.
void TestLdf::progressOnlyOnATerminal()
{
    QFETCH(bool, bulk);
    QTemporaryDir dir;
    const QByteArray program = QX7_LDF_PATH;
    const QByteArray into = dir.path().toLocal8Bit();
    const QByteArray file = MiniSpot.toLocal8Bit();
    QList<char *> argv { const_cast<char *>(program.constData()), const_cast<char *>("import") };
    if (bulk)
        argv << const_cast<char *>("--into") << const_cast<char *>(into.constData());
    argv << const_cast<char *>(file.constData()) << nullptr;

    // A pseudo-terminal pair: the tool gets the secondary side as its error stream and so sees a
    // terminal, while the test reads everything shown from the primary side.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0);
    QCOMPARE(::grantpt(terminal), 0);
    QCOMPARE(::unlockpt(terminal), 0);
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal.
    const int errorStream = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
    QVERIFY(errorStream >= 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Standard output goes nowhere; only the error stream is a terminal.
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(errorStream, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(errorStream);
    QByteArray shown;
    char buffer[512];
    // The read fails (EIO) once the tool has ended and the terminal has no writer left.
    for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, n);
    ::close(terminal);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "ended by a signal");
    QCOMPARE(WEXITSTATUS(status), 0);

    // Carriage return, then erase to the end of the line: the code the progress line is cleared
    // with.
    const QByteArray clear = "\r\x1b[K";
    QVERIFY2(shown.contains("mode \"Extended\" (9 channels)"), shown);
    if (!bulk) {
        // Without --into, the error stream holds the mode line but no escape code at all, even on
        // a terminal.
        QVERIFY2(!shown.contains('\x1b'), shown);
        return;
    }
    // A bulk import first shows "[1/1]" and the file, then clears it before the first message, and
    // clears once more at the very end.
    QVERIFY2(shown.startsWith(clear + "[1/1] " + file + clear + "ldf: "), shown);
    QVERIFY2(shown.endsWith(clear), shown);
}

void TestLdf::severalFiles()
{
    QTemporaryDir dir;
    const QString spot = dir.filePath(u"spot.LDF"_s);
    const QString lf = dir.filePath(u"lf.LDF"_s);
    const QString strobes = dir.filePath(u"strobes.LDF"_s);
    const QByteArray lfBytes = QByteArray(spotBytes()).replace("\r\n", "\n");
    QVERIFY(writeFile(spot, spotBytes()));
    QVERIFY(writeFile(lf, lfBytes));
    QVERIFY(writeFile(strobes, sixStrobes()));

    // --quiet: only the problems, still exit 1.
    Run run = ldf({ u"check"_s, u"--quiet"_s, spot, strobes, lf });
    QCOMPARE(run.exitCode, 1);
    // --quiet drops the OK lines, so only problem lines are left and the strobes file comes first.
    QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts).filter(u"OK"_s), QStringList());
    QVERIFY(run.out.startsWith(strobes + u": "_s));
    run = ldf({ u"check"_s, u"--quiet"_s, spot, lf });
    // With only good files, --quiet prints nothing and exits 0.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString());

    // Into a folder: each under its own name; the sources stay as they were.
    const QString into = dir.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(into));
    // --into writes each file under its own name into the folder; the LF copy comes out with CR
    // LF, while the source in place stays LF.
    run = ldf({ u"resave"_s, u"--into"_s, into, spot, lf });
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readFile(into + u"/spot.LDF"_s), spotBytes());
    QCOMPARE(readFile(into + u"/lf.LDF"_s), spotBytes());
    QCOMPARE(readFile(lf), lfBytes);

    // Back to themselves; one refusal does not stop the others, but fails the whole.
    run = ldf({ u"resave"_s, strobes, lf });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(readFile(lf), spotBytes());
    QCOMPARE(readFile(strobes), sixStrobes());

    // Several documents make an array, in order.
    run = ldf({ u"show"_s, u"--json"_s, spot, lf });
    const QJsonArray documents = QJsonDocument::fromJson(run.out.toUtf8()).array();
    QCOMPARE(documents.size(), 2);
    // Each object in the array carries its file, in the order the files were given.
    QCOMPARE(documents[1].toObject()[u"file"_s].toString(), lf);
}

void TestLdf::showJsonBuildsTheSameProfile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("spot") << dataPath("spot.LDF");
    QTest::newRow("typical") << dataPath("typical.LDF");
}

// `ldf show --json P | ldf build - -o Q` through a real pipe.
void TestLdf::showJsonBuildsTheSameProfile()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    const QString built = dir.filePath(u"built.LDF"_s);
    QProcess show;
    QProcess build;
    // show's output is connected to build's input, and build is started right after, so the data
    // passes through an operating-system pipe and not a file.
    show.setStandardOutputProcess(&build);
    show.start(QStringLiteral(QX7_LDF_PATH), { u"show"_s, u"--json"_s, path });
    build.start(QStringLiteral(QX7_LDF_PATH), { u"build"_s, u"-"_s, u"-o"_s, built });
    QVERIFY(show.waitForFinished(60000));
    QVERIFY(build.waitForFinished(60000));
    QCOMPARE(show.exitCode(), 0);
    QCOMPARE(build.readAllStandardError(), QByteArray());
    QCOMPARE(build.exitCode(), 0);
    // The built profile equals the source byte for byte, so show --json keeps everything a profile
    // holds.
    QCOMPARE(readFile(built), readFile(path));
}

// A document "Save" would refuse gives Save's message and writes nothing.
void TestLdf::buildRefusesAsSaveDoes()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(u"out.LDF"_s);
    QJsonObject doc = QJsonDocument::fromJson(
        ldf({ u"show"_s, u"--json"_s, dataPath("spot.LDF") }).out.toUtf8())
                          .object();
    // An empty name is what Save refuses with NameEmpty.
    doc[u"name"_s] = QString();
    const Run run = ldf({ u"build"_s, u"-"_s, u"-o"_s, out }, {}, QJsonDocument(doc).toJson());
    QCOMPARE(run.exitCode, 1);
    // The error text is exactly Save's message with the prefix, and the output file is never
    // created.
    QCOMPARE(run.err, u"ldf: "_s + Refusal { Reason::NameEmpty }.message() + u'\n');
    QVERIFY(!QFileInfo::exists(out));
}

namespace {

// The JSON document of spot.LDF with `edit` applied.
QByteArray spotJson(const std::function<void(QJsonObject &)> &edit = {})
{
    // Taken from the tool itself, so the edits apply to the JSON shape the current build prints.
    QJsonObject document = QJsonDocument::fromJson(
        ldf({ u"show"_s, u"--json"_s, dataPath("spot.LDF") }).out.toUtf8())
                               .object();
    if (edit)
        edit(document);
    return QJsonDocument(document).toJson();
}

void setChannelField(
    QJsonObject &document, int channel, const QString &key, const QJsonValue &value)
{
    // QJsonObject and QJsonArray are values, so each level changed is written back into the one
    // that holds it.
    QJsonArray channels = document[u"channels"_s].toArray();
    QJsonObject c = channels[channel].toObject();
    c[key] = value;
    channels[channel] = c;
    document[u"channels"_s] = channels;
}

// spot.LDF whose strobe range runs from 131 (slowest) down to 3 (fastest).
QByteArray fastToSlowBytes()
{
    Fixture f = spotFixture();
    f.openStrobeRange(3);
    // The export row checks that this range comes out as Min 3, Max 131 with the StrobeFastToSlow
    // preset.
    f.acceptStrobeRange(3, { u"131"_s, u"0"_s, u"3"_s });
    return ProfileWriter::buildProfile(f);
}

} // namespace

// Whatever the input, target or stream, nothing is lost or silently changed: each row is one
// rule, with the target's bytes before and after (a null array: no file). `files` are made in
// the folder first ("x/" a folder, "->x" a symbolic link to x); "%d" in an argument is the folder.
void TestLdf::everyPathKeepsThePromise_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArrayList>("contents");
    QTest::addColumn<int>("fileLimit"); // bytes; 0: none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // "old" is written at the target before a run; a row with old both before and after says the
    // failed command left it alone.
    const QByteArray old("old");
    // "%d" stands for the temporary folder and is replaced in arguments and messages at run time.
    const QString out = u"%d/out.LDF"_s;
    const QStringList buildArgs { u"build"_s, u"-"_s, u"-o"_s, out };
    const QByteArray spot = spotBytes();
    const QByteArray typical = readFile(dataPath("typical.LDF"));

    // A newline inside a label is refused, and the message shows it escaped as \x0a rather than
    // breaking the line.
    QTest::newRow("build: a label the editor would not take")
        << buildArgs
        << spotJson([](QJsonObject &d) { setChannelField(d, 0, u"label"_s, u"D\nX"_s); })
        << QStringList {} << QByteArrayList {} << 0 << 1 << u"channels[0].label: \"D\\x0aX\""_s
        << u"out.LDF"_s << old << old;
    const int colourRows = fileTableShape(FileTable::Colour).rows;
    QTest::newRow("build: more colour rows than a profile holds")
        << buildArgs << spotJson([colourRows](QJsonObject &d) {
               QJsonObject colour = d[u"colour"_s].toObject();
               QJsonArray rows;
               // r runs from 0 to colourRows inclusive, one row more than the table holds.
               for (int r = 0; r <= colourRows; ++r)
                   rows << QJsonArray { 1, 2, 3 };
               colour[u"rows"_s] = rows;
               d[u"colour"_s] = colour;
           })
        << QStringList {} << QByteArrayList {} << 0 << 1
        << Msg::profileTableTooManyRows("colour"_L1, colourRows) << u"out.LDF"_s << old << old;
    // 1e10 is beyond int; before and after are null: no file exists before the run and none is
    // made.
    QTest::newRow("build: a number beyond any int")
        << buildArgs << spotJson([](QJsonObject &d) { setChannelField(d, 0, u"value"_s, 1e10); })
        << QStringList {} << QByteArrayList {} << 0 << 1 << u"channel 1 value is not a whole"_s
        << u"out.LDF"_s << QByteArray() << QByteArray();
    // 16 MiB plus one space before the JSON: 16777217 bytes, one over the limit of 16777216.
    // Leading spaces keep the JSON valid, so only the size refuses it.
    QTest::newRow("build: a document larger than the limit")
        << buildArgs << QByteArray(16 * (1 << 20) + 1, ' ') + spotJson() << QStringList {}
        << QByteArrayList {} << 0 << 1 << u"it is larger than 16777216 bytes"_s << u"out.LDF"_s
        << old << old;
    // minispot__Basic.LDF in the folder is a link to ../victim.txt; import writes
    // minispot__Basic-2.LDF instead and victim.txt keeps its bytes.
    QTest::newRow("import --into: a link planted in the folder is taken, not followed")
        << QStringList { u"import"_s, u"--mode"_s, u"Basic"_s, u"--into"_s, u"%d/out"_s, MiniSpot }
        << QByteArray() << QStringList { u"out/"_s, u"out/minispot__Basic.LDF"_s }
        << QByteArrayList { {}, "->../victim.txt" } << 0 << 0
        << u"mode \"Basic\": %d/out/minispot__Basic-2.LDF\n"_s << u"victim.txt"_s
        << QByteArray("victim") << QByteArray("victim");
    // Both sources are named x.LDF: the first, spot, takes d/x.LDF and the second, typical, is
    // saved as d/x-2.LDF with a message saying so.
    QTest::newRow("resave --into: two sources of one name")
        << QStringList { u"resave"_s, u"%d/a/x.LDF"_s, u"%d/b/x.LDF"_s, u"--into"_s, u"%d/d"_s }
        << QByteArray() << QStringList { u"a/"_s, u"b/"_s, u"d/"_s, u"a/x.LDF"_s, u"b/x.LDF"_s }
        << QByteArrayList { {}, {}, {}, spot, typical } << 0 << 0
        << Msg::savedUnderFreeName(u"%d/d/x.LDF"_s, u"%d/d/x-2.LDF"_s) << u"d/x-2.LDF"_s
        << QByteArray() << typical;
    // alias.qxf is a link to spot.LDF, so -o names the input; export refuses and spot.LDF keeps
    // its bytes.
    QTest::newRow("export: the output is the input by another name")
        << QStringList { u"export"_s, u"%d/spot.LDF"_s, u"-o"_s, u"%d/alias.qxf"_s } << QByteArray()
        << QStringList { u"alias.qxf"_s } << QByteArrayList { "->spot.LDF" } << 0 << 1
        << Msg::outputIsInput(u"%d/alias.qxf"_s) << u"spot.LDF"_s << spot << spot;
    // A lone byte 0x81 ends the name field; check reports the name as cut and, writing nothing,
    // leaves the file as it was.
    QTest::newRow("check: half a character at a field's end")
        << QStringList { u"check"_s, u"%d/half.LDF"_s } << QByteArray() << QStringList {}
        << QByteArrayList {} << 0 << 1 << Msg::fieldsCut({ Msg::cutName() }) << u"half.LDF"_s
        << QByteArray(spot).replace("DEVICE  SPOT", "DEVICE  SP\x81")
        << QByteArray(spot).replace("DEVICE  SPOT", "DEVICE  SP\x81");
    // Everything before FEND: check reports that the profile ends early.
    QTest::newRow("check: a file cut after its tables")
        << QStringList { u"check"_s, u"%d/cut.LDF"_s } << QByteArray() << QStringList {}
        << QByteArrayList {} << 0 << 1 << Msg::profileEndsEarly() << u"cut.LDF"_s
        << spot.first(spot.indexOf("FEND")) << spot.first(spot.indexOf("FEND"));
    // An empty target means no file is compared after the run.
    QTest::newRow("import -: a definition from standard input")
        << QStringList { u"import"_s, u"--list"_s, u"-"_s } << readFile(MiniSpot) << QStringList {}
        << QByteArrayList {} << 0 << 0 << u"Extended\t9\nBasic\t4\n"_s << QString() << QByteArray()
        << QByteArray();
    // The limit of 1024 bytes, below the size of spot.LDF, makes the write fail with the system's
    // "File too large"; out.LDF keeps its old bytes.
    QTest::newRow("resave: a file-size limit is a failed save")
        << QStringList { u"resave"_s, u"%d/spot.LDF"_s, u"-o"_s, out } << QByteArray()
        << QStringList { u"spot.LDF"_s } << QByteArrayList { spot } << 1024 << 1
        << u"%d/out.LDF could not be saved: File too large"_s << u"out.LDF"_s << old << old;
    // 251 letters plus ".LDF" are 255 bytes, the longest name Linux file systems take.
    const QString longest = QString(251, u'x') + u".LDF"_s;
    QTest::newRow("resave: the longest name a file system takes")
        << QStringList { u"resave"_s, u"%d/spot.LDF"_s, u"-o"_s, u"%d/"_s + longest }
        << QByteArray() << QStringList { u"spot.LDF"_s } << QByteArrayList { spot } << 0 << 0
        << QString() << longest << QByteArray() << spot;
    // The mode name holds a newline and a right-to-left override as XML character references;
    // --list prints both escaped so neither can break or reorder the line.
    const QByteArray forging
        = QByteArray(dimmersQxf(2)).replace("Mode Name=\"Std\"", "Mode Name=\"A&#10;B&#x202E;C\"");
    QTest::newRow("import --list: a mode name cannot forge a line")
        << QStringList { u"import"_s, u"--list"_s, u"%d/m.qxf"_s } << QByteArray()
        << QStringList { u"m.qxf"_s } << QByteArrayList { forging } << 0 << 0
        << u"A\\x0aB\\u202eC\t2\n"_s << QString() << QByteArray() << QByteArray();
    // The accents are dropped from the output's name: été.qxf gives ete__Std.LDF.
    QTest::newRow("import --into: accents leave the output's name")
        << QStringList { u"import"_s, u"--into"_s, u"%d"_s, u"%d/été.qxf"_s } << QByteArray()
        << QStringList { u"été.qxf"_s } << QByteArrayList { dimmersQxf(2) } << 0 << 0
        << u"%d/ete__Std.LDF"_s << QString() << QByteArray() << QByteArray();
    QTest::newRow("import --into: no name a system keeps for a device")
        << QStringList { u"import"_s, u"--into"_s, u"%d"_s, u"%d/con.qxf"_s } << QByteArray()
        << QStringList { u"con.qxf"_s }
        << QByteArrayList { QByteArray(dimmersQxf(2))
                                .replace("Mode Name=\"Std\"", "Mode Name=\"\"") }
        << 0 << 0 << u"%d/con_.LDF"_s << QString() << QByteArray() << QByteArray();
    QTest::newRow("export: the strobe range keeps its direction")
        << QStringList { u"export"_s, u"%d/fast.LDF"_s, u"-o"_s, u"-"_s } << QByteArray()
        << QStringList { u"fast.LDF"_s } << QByteArrayList { fastToSlowBytes() } << 0 << 0
        << u"<Capability Min=\"3\" Max=\"131\" Preset=\"StrobeFastToSlow\">"_s << QString()
        << QByteArray() << QByteArray();
}

void TestLdf::everyPathKeepsThePromise()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, files);
    QFETCH(QByteArrayList, contents);
    QFETCH(int, fileLimit);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, target);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QDir folder(dir.path());
    // Entries are made in list order, so a folder must come before the files in it; a link's
    // target is taken relative to the link's own folder.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = folder.filePath(files[i]);
        if (files[i].endsWith(u'/'))
            QVERIFY(folder.mkpath(files[i]));
        else if (contents[i].startsWith("->"))
            QVERIFY(QFile::link(QString::fromUtf8(contents[i].mid(2)), path));
        else
            QVERIFY(writeFile(path, contents[i]));
    }
    // before is written only when the row names a target and before is not null.
    if (!target.isEmpty() && !before.isNull())
        QVERIFY(writeFile(folder.filePath(target), before));
    for (QString &argument : arguments)
        argument.replace(u"%d"_s, dir.path());

    QProcess process;
    if (fileLimit > 0) {
        // The modifier runs in the child after the fork and before exec, so only the tool gets the
        // file-size limit.
        process.setChildProcessModifier([fileLimit] {
            const rlimit limit { rlim_t(fileLimit), rlim_t(fileLimit) };
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process.start(QStringLiteral(QX7_LDF_PATH), arguments);
    // The input is written and the channel closed, so the tool sees the end of its standard input.
    process.write(input);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    // The expected message may be on either stream, so both are searched together.
    const QString said = QString::fromUtf8(process.readAllStandardOutput())
        + QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QVERIFY2(said.contains(QString(message).replace(u"%d"_s, dir.path())), qPrintable(said));
    if (!target.isEmpty()) {
        const QString path = folder.filePath(target);
        // The target must exist exactly when after is not null, and then hold after's bytes.
        QCOMPARE(QFileInfo::exists(path), !after.isNull());
        QCOMPARE(readFile(path), after);
    }
    // No temporary file is left, whatever failed.
    const QStringList hidden = folder.entryList(QDir::Files | QDir::Hidden);
    // Hidden files are listed too, so a temporary file left by any failed write is caught.
    QCOMPARE(hidden.filter(u".tmp"_s), QStringList());
}

void TestLdf::standardInputIsReadToTheEnd_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");

    const QByteArray spot = spotBytes();
    QTest::newRow("check") << QStringList { u"check"_s, u"-"_s } << spot;
    QTest::newRow("show") << QStringList { u"show"_s, u"-"_s } << spot;
    QTest::newRow("resave") << QStringList { u"resave"_s, u"-"_s } << spot;
    QTest::newRow("build") << QStringList { u"build"_s, u"-"_s, u"-o"_s, u"-"_s } << spotJson();
    QTest::newRow("export") << QStringList { u"export"_s, u"-"_s, u"-o"_s, u"-"_s } << spot;
    QTest::newRow("import") << QStringList { u"import"_s, u"-"_s, u"-o"_s, u"-"_s }
                            << readFile(MiniSpot);
}

// A producer that writes its bytes in small pieces, pausing between them, as a script does:
// each command waits for the end of its input and answers as for the whole input at once.
void TestLdf::standardInputIsReadToTheEnd()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    // The answer for the whole input at once is the reference for the piecewise run.
    const Run whole = ldf(arguments, {}, input);
    QCOMPARE(whole.exitCode, 0);

    QProcess process;
    process.start(QStringLiteral(QX7_LDF_PATH), arguments);
    QVERIFY(process.waitForStarted());
    // Pieces of 1000 bytes with 20 ms between them: a 2500-byte input goes as 1000, 1000 and 500.
    for (qsizetype at = 0; at < input.size(); at += 1000) {
        process.write(input.mid(at, 1000));
        // Each piece is handed to the pipe before the pause, so the tool really sees a gap in its
        // input.
        QVERIFY(process.waitForBytesWritten());
        QThread::msleep(20);
    }
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    // Output, error text and exit code must all match the whole-input run.
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), whole.err);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), whole.out);
}

// Open Fixture Library fixtures go through the same command: each fitting mode is saved, a
// fixture whose only mode is too large and a JSON profile given in place of a fixture are refused.
void TestLdf::importReadsCharts()
{
    const QString modes = QStringLiteral(QX7_TEST_DATA "/chart/modes.txt");
    const Run list = ldf({ u"import"_s, u"--list"_s, modes });
    QCOMPARE(list.exitCode, 0);
    // A text chart lists its modes like any other format: name, tab, channel count.
    QCOMPARE(list.out, u"3CH mode\t3\n7CH mode\t7\n"_s);

    // Text on standard input that no other format claims is a chart; the report goes to the
    // error stream.
    const Run piped = ldf({ u"import"_s, u"-"_s }, {}, "Moving head\n1 Pan\n2 Tilt\n3 Dimmer\n");
    QCOMPARE(piped.exitCode, 0);
    QVERIFY2(piped.out.contains(u"   1  Pan "_s) && piped.out.contains(u"   3  Dimmer "_s),
        qPrintable(piped.out));
    QVERIFY2(piped.err.contains(u"Line 1 is not part of the chart: Moving head"_s),
        qPrintable(piped.err));
    const Run prose = ldf({ u"import"_s, u"-"_s }, {}, "Nothing of a chart here.\n");
    // Text with no chart in it is refused with exit 1.
    QCOMPARE(prose.exitCode, 1);

    QTemporaryDir dir;
    const QString saved = dir.filePath(u"spot.LDF"_s);
    const QString plain = QStringLiteral(QX7_TEST_DATA "/chart/plain.txt");
    // A chart imported to a file makes a profile that check accepts.
    QCOMPARE(ldf({ u"import"_s, plain, u"-o"_s, saved }).exitCode, 0);
    QCOMPARE(ldf({ u"check"_s, saved }).exitCode, 0);

    const QString into = dir.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(into));
    const Run all = ldf({ u"import"_s, u"--all-modes"_s, u"--into"_s, into, modes });
    QCOMPARE(all.exitCode, 0);
    // Each mode is saved under the file's stem, two underscores and the mode's name with the space
    // as a hyphen.
    QCOMPARE(QDir(into).entryList(QDir::Files, QDir::Name),
        QStringList({ u"modes__3CH-mode.LDF"_s, u"modes__7CH-mode.LDF"_s }));
}

void TestLdf::importOflIntoDirectory()
{
    QTemporaryDir dir;
    const QString into = dir.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(into));
    const QString profileJson = dir.filePath(u"spot.json"_s);
    const Run shown = ldf({ u"show"_s, u"--json"_s, dataPath("spot.LDF") });
    // A profile's JSON given to import is not a fixture; it is refused with a pointer to ldf
    // build.
    QVERIFY(writeFile(profileJson, shown.out.toUtf8()));
    const QString par = dataPath("ofl/fixtures/rockville/rockpar50.json");
    const QString hazer = dataPath("ofl/fixtures/smoke-factory/tour-hazer-ii.json");
    const QString tube = dataPath("ofl/fixtures/eurolite/led-dmx-pixel-tube-16-rgb-ip20.json");
    const Run run
        = ldf({ u"import"_s, u"--all-modes"_s, u"--into"_s, into, par, hazer, tube, profileJson });
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    const QString line = u"%1: mode \"%2\": %3\n"_s;
    // Saved modes are listed in file order, both of the PAR's then the hazer's; the tube follows
    // and is refused.
    const QString saved = line.arg(par, u"6 Channel"_s, into + u"/rockpar50__6-Channel.LDF"_s)
        + line.arg(par, u"3 Channel"_s, into + u"/rockpar50__3-Channel.LDF"_s)
        + line.arg(hazer, u"2ch"_s, into + u"/tour-hazer-ii__2ch.LDF"_s);
    QVERIFY2(run.out.startsWith(saved + tube + u": refused"_s), qPrintable(run.out));
    QVERIFY2(
        run.err.contains(profileJson) && run.err.contains(u"ldf build"_s), qPrintable(run.err));
    const QStringList written = QDir(into).entryList(QDir::Files, QDir::Name);
    // Only the three saved modes are in the folder, and each passes check.
    QCOMPARE(written.size(), 3);
    for (const QString &file : written)
        QCOMPARE(ldf({ u"check"_s, QDir(into).filePath(file) }).exitCode, 0);
}

// SIGINT or SIGTERM during import --into: ldf ends by itself between two files, every profile
// it wrote has its line and every line its profile, and no temporary file stays. Waiting on an
// open standard input it stops at once; busy writing, the signal comes at any point of a write.
void TestLdf::importIntoStopsCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("waiting");
    QTest::newRow("SIGTERM, waiting for standard input") << SIGTERM << true;
    QTest::newRow("SIGINT, waiting for standard input") << SIGINT << true;
    QTest::newRow("SIGTERM, writing") << SIGTERM << false;
    QTest::newRow("SIGINT, writing") << SIGINT << false;
}

void TestLdf::importIntoStopsCleanly()
{
    QFETCH(int, signal);
    QFETCH(bool, waiting);
    QTemporaryDir dir;
    const QString into = dir.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(into));
    QStringList arguments { u"import"_s, u"--all-modes"_s, u"--into"_s, into };
    // 400 copies of two modes each make 800 profiles, long enough for the signal to land during a
    // write; waiting uses one copy, then "-" to block on standard input, which QProcess keeps
    // open.
    const int copies = waiting ? 1 : 400; // two modes each
    for (int i = 0; i < copies; ++i)
        arguments << MiniSpot;
    if (waiting)
        arguments << u"-"_s << MiniSpot;
    QProcess process;
    process.start(QStringLiteral(QX7_LDF_PATH), arguments); // standard input stays open
    QVERIFY(process.waitForStarted());
    const auto written = [&into] { return QDir(into).entryList({ u"*.LDF"_s }, QDir::Files); };
    // Waiting needs both modes of the first file written before "-" is reached; writing needs one
    // profile to show that work has begun.
    QTRY_VERIFY_WITH_TIMEOUT(written().size() >= (waiting ? 2 : 1), 30000);
    if (waiting)
        QTest::qWait(300); // into the read of standard input
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    if (!process.waitForFinished(30000)) {
        process.kill();
        QFAIL("ldf went on after the signal");
    }
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QStringList lines
        = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // When writing, the tool may finish all 800 profiles before the signal lands; that counts only
    // with exit 0 and every line present.
    const bool finished = !waiting && lines.size() == 2 * copies && process.exitCode() == 0;
    if (!finished) {
        // Stopped by the signal: exit 128 plus the signal number and a "stopped" message, as a
        // shell reports a signal's end.
        QCOMPARE(process.exitCode(), 128 + signal);
        QVERIFY2(err.contains(u"ldf: stopped ("_s), qPrintable(err));
    }
    QStringList listed;
    for (const QString &line : lines) {
        // Each line ends in '": ' followed by the path; the file name after it is collected for
        // comparison.
        const qsizetype at = line.lastIndexOf(u"\": "_s);
        QVERIFY2(line.startsWith(MiniSpot + u": mode \""_s) && at > 0, qPrintable(line));
        listed << QFileInfo(line.mid(at + 3)).fileName();
    }
    listed.sort();
    QVERIFY(waiting ? listed.size() == 2 : !listed.isEmpty());
    // Hidden entries are listed too: the folder must hold exactly the profiles that have lines,
    // with no temporary file and no profile left unlisted.
    QCOMPARE(
        QDir(into).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
        listed);
}

// The same for resave over many files in place: every file is whole, either as it was or
// saved anew, and no temporary file stays.
void TestLdf::resaveStopsCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestLdf::resaveStopsCleanly()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QByteArray profile = readFile(dataPath("spot.LDF"));
    QStringList arguments { u"resave"_s };
    for (int i = 0; i < 600; ++i) {
        // Zero-padded names, p000 to p599, so that name order is the order they are given.
        arguments << dir.filePath(u"p%1.LDF"_s.arg(i, 3, 10, QChar(u'0')));
        QVERIFY(writeFile(arguments.last(), profile));
    }
    // A file's inode number, or 0 when stat fails; a save that renames a new file over the old
    // gives a new inode.
    const auto inode = [](const QString &file) {
        struct stat info = {};
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const auto first = inode(arguments[1]);
    QProcess process;
    process.start(QStringLiteral(QX7_LDF_PATH), arguments);
    QVERIFY(process.waitForStarted());
    // A save renames a new file over the old one.
    QTRY_VERIFY_WITH_TIMEOUT(inode(arguments[1]) != first, 30000);
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    if (!process.waitForFinished(30000)) {
        process.kill();
        QFAIL("ldf went on after the signal");
    }
    // The signal must be caught and the tool end by exit, never be killed by it.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    if (process.exitCode() != 0) {
        QCOMPARE(process.exitCode(), 128 + signal);
        QVERIFY2(err.contains(u"ldf: stopped ("_s), qPrintable(err));
    }
    QStringList names = arguments.mid(1);
    for (QString &name : names)
        name = QFileInfo(name).fileName();
    // The folder must hold the 600 names and nothing else.
    QCOMPARE(filesIn(dir.path()), names);
    for (const QString &file : arguments.mid(1))
        QCOMPARE(readFile(file), profile);
}

void TestLdf::freeNamesFitTheFileSystem_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("name");
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("short") << u"spot"_s << 1 << u"spot.LDF"_s;
    // 301 letters are cut to 251 so that with ".LDF" the name is 255 bytes.
    QTest::newRow("ASCII") << QString(301, u'M') << 1 << QString(251, u'M') + u".LDF"_s;
    // The free-name number "-2" takes two more bytes, so only 249 letters stay.
    QTest::newRow("ASCII, free name")
        << QString(301, u'M') << 2 << QString(249, u'M') + u"-2.LDF"_s;
    // é takes two bytes in UTF-8: 125 of them are 250 bytes plus 4 for ".LDF", while 126 would
    // make 256.
    QTest::newRow("two-byte letters")
        << QString(200, u'\u00e9') << 1 << QString(125, u'\u00e9') + u".LDF"_s;
    // The emoji takes four bytes: 62 of them are 248 bytes plus 7 for "-10.LDF", 255 in all.
    QTest::newRow("four-byte characters")
        << emoji.repeated(100) << 10 << emoji.repeated(62) + u"-10.LDF"_s;
    // "a" and 62 emoji make 249 bytes plus ".LDF"; a 63rd emoji would need 257, and half of one is
    // never kept.
    QTest::newRow("never half a character")
        << u"a"_s + emoji.repeated(100) << 1 << u"a"_s + emoji.repeated(62) + u".LDF"_s;
}

// A generated name longer than a file system takes is cut between characters, and the free-name
// number and the suffix stay whole.
void TestLdf::freeNamesFitTheFileSystem()
{
    QFETCH(QString, base);
    QFETCH(int, n);
    QFETCH(QString, name);
    const QString candidate = cli::freeNameCandidate(base, n);
    QCOMPARE(candidate, name);
    // The result must also fit NAME_MAX when counted in UTF-8 bytes.
    QVERIFY(candidate.toUtf8().size() <= NAME_MAX);
}

// A 301-character mode name: import --into writes it under a shortened name, and the second
// import of it under the next free one.
void TestLdf::longModeNameIsImportedShortened()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"dimmers.qxf"_s);
    const QString mode = QString(301, u'M');
    // The mode of a two-dimmer definition is renamed to 301 letters M.
    QVERIFY(
        writeFile(file, dimmersQxf(2).replace("Name=\"Std\"", "Name=\"" + mode.toUtf8() + '"')));
    const QString into = dir.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(into));
    const Run run = ldf({ u"import"_s, u"--into"_s, into, file, file });
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 0);
    // "dimmers__" and the mode cut to 251 characters plus ".LDF"; the second import gets 249 plus
    // "-2.LDF", both 255 bytes.
    const QString first = (u"dimmers__"_s + mode).left(251) + u".LDF"_s;
    const QString second = (u"dimmers__"_s + mode).left(249) + u"-2.LDF"_s;
    const QString line = u"%1: mode \"%2\": %3\n"_s;
    QCOMPARE(run.out,
        line.arg(file, mode, QDir(into).filePath(first))
            + line.arg(file, mode, QDir(into).filePath(second)));
    // Sorted by name, the "-2" file comes first, because at the 250th character "-" sorts before
    // "M".
    QCOMPARE(QDir(into).entryList(QDir::Files, QDir::Name), (QStringList { second, first }));
}

// A 20 MB GDTF file (its 3D model is most of it) imports from standard input as from a file:
// both take what the format takes.
void TestLdf::largeGdtfFromStandardInput()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"large.gdtf"_s);
    // 20 MiB of seeded random data, filled four bytes at a time; as random bytes it cannot be
    // compressed.
    QByteArray model(20 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(model.data()), model.size() / 4);
    // The description and the large model are packed uncompressed into a GDTF zip.
    const QByteArray archive = storedZip(
        { { "description.xml", TinyGdtfDescription }, { "models/3ds/body.3ds", model } });
    QVERIFY(writeFile(file, archive));
    const Run fromFile = ldf({ u"import"_s, file });
    QCOMPARE(fromFile.exitCode, 0);
    const Run fromInput = ldf({ u"import"_s, u"-"_s }, {}, archive);
    QVERIFY2(fromInput.exitCode == 0, qPrintable(fromInput.err));
    // The import from standard input must read the whole archive and give the same table as from
    // the file.
    QCOMPARE(fromInput.out, fromFile.out);
}

void TestLdf::standardOutputByName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");
    const QString spot = dataPath("spot.LDF");
    QTest::newRow("resave") << QStringList { u"resave"_s, spot, u"-o"_s, u"/dev/stdout"_s }
                            << spotBytes();
    Fixture spotFixture;
    openProfileFile(spotFixture, spot);
    QTest::newRow("export") << QStringList { u"export"_s, spot, u"-o"_s, u"/dev/stdout"_s }
                            << exportQlcDefinition(spotFixture);
}

// -o /dev/stdout while standard output is a pipe writes into the pipe, as -o - does.
void TestLdf::standardOutputByName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    QProcess process; // its standard output is a pipe
    process.start(QStringLiteral(QX7_LDF_PATH), arguments);
    process.closeWriteChannel();
    // /dev/stdout names the test's pipe, so the output is read back from it.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    QCOMPARE(process.exitCode(), 0);
    // Output through /dev/stdout must equal the bytes -o - would give.
    QCOMPARE(process.readAllStandardOutput(), output);
}

// Builds main without a GUI; the moc file is included because TestLdf declares Q_OBJECT in this
// source.
QTEST_GUILESS_MAIN(TestLdf)
#include "test_ldf.moc"

// Several files into a directory: every mode that fits, one profile each, named after the file
// and the mode; a refused file makes the exit status 1 and the others are written all the same.
void TestLdf::importIntoDirectory()
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(u"broken.qxf"_s);
    // A file that begins as a fixture definition but is not complete XML, so its import is
    // refused.
    QVERIFY(writeFile(broken, "<FixtureDefinition>"));
    const QString into = dir.filePath(u"out"_s);
    QVERIFY(QDir().mkpath(into));
    const QString wheelspot = QStringLiteral(QX7_TEST_DATA "/wheelspot.qxf");
    // MiniSpot is given twice, so its second pair of profiles takes the next free names with "-2".
    const Run run = ldf({ u"import"_s, u"--all-modes"_s, u"--into"_s, into, wheelspot, MiniSpot,
        broken, MiniSpot });
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 1);
    const QString line = u"%1: mode \"%2\": %3\n"_s;
    // Lines come in argument order; the broken file makes none on standard output, only an error
    // naming it.
    QCOMPARE(run.out,
        line.arg(wheelspot, u"Standard"_s, into + u"/wheelspot__Standard.LDF"_s)
            + line.arg(MiniSpot, u"Extended"_s, into + u"/minispot__Extended.LDF"_s)
            + line.arg(MiniSpot, u"Basic"_s, into + u"/minispot__Basic.LDF"_s)
            + line.arg(MiniSpot, u"Extended"_s, into + u"/minispot__Extended-2.LDF"_s)
            + line.arg(MiniSpot, u"Basic"_s, into + u"/minispot__Basic-2.LDF"_s));
    QVERIFY(run.err.contains(broken));
    const QStringList written = QDir(into).entryList(QDir::Files, QDir::Name);
    // Five profiles in the folder, each passing check: the refusal did not stop the files after
    // it.
    QCOMPARE(written.size(), 5);
    for (const QString &file : written)
        QCOMPARE(ldf({ u"check"_s, QDir(into).filePath(file) }).exitCode, 0);

    // Without --mode, the first mode that fits is taken, and ldf says which.
    const Run first = ldf({ u"import"_s, wheelspot });
    QCOMPARE(first.exitCode, 0);
    // The first fitting mode, Standard with 12 channels, is named on the error stream before
    // anything else.
    QVERIFY2(
        first.err.startsWith(u"ldf: "_s + wheelspot + u": mode \"Standard\" (12 channels)\n"_s),
        qPrintable(first.err));
}
