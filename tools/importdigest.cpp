// Imports every mode of every fixture definition under tests/data and data/ofl/fixtures and
// digests what each mode gives: its report lines, and the profile bytes "Save" would write or
// why it cannot. The digests are compared with the committed tests/data/import-digest.txt, one
// line per definition, so that a change to a default table or a mapping rule shows as the
// definitions and modes it changes.
//
//   qx7-importdigest [--renew] SOURCE_DIR
//
// The paths in the digest and in every message are relative to SOURCE_DIR, so the digest does
// not depend on where the tree lies. Without --renew the import is checked against the digest:
// exit status 1, with what changed, when it differs. With --renew the digest is written anew
// and what changed is printed.

#include "digest.h"

#include "formats/formats.h"
#include "formats/mapping.h"
#include "model/fixture.h"
#include "profile/profilewriter.h"
#include "tables/pageentry.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <cstdio>
#include <optional>

using namespace qx7;
using namespace Qt::StringLiterals;

namespace {

// Enough to tell a changed mode from an unchanged one; the file stays small.
constexpr qsizetype HashDigits = 12;

const char *const Renewal = "scripts/renew-digest";
const QString DigestFile = u"tests/data/import-digest.txt"_s;
const QStringList Folders = { u"tests/data"_s, u"data/ofl/fixtures"_s };

// Per definition file: the digest of each mode in the definition's order, or of its refusal.
struct Entry
{
    QString path;
    QStringList modeNames; // empty in a digest read back from the file
    QList<QByteArray> hashes;
};

QByteArray shortHash(const OutputDigest &digest)
{
    return digest.result().left(HashDigits);
}

// What "Save" writes for an import, as `ldf import` saves it: the derived pages entered once
// more, the save checks, then the bytes.
void addProfile(OutputDigest &digest, Fixture &fixture)
{
    QStringList refusals;
    for (const Refusal &refusal : enterDerivedPages(fixture))
        refusals << refusal.message();
    digest.add("pages", refusals);
    if (!refusals.isEmpty())
        return;
    const Outcome valid = ProfileWriter::validate(fixture);
    if (valid.refused())
        digest.add("refused", valid.messages());
    else
        digest.addBytes("profile", ProfileWriter::buildProfile(fixture));
}

// Nothing when the file is not a fixture definition that the import reads.
std::optional<Entry> digestOf(const QString &path)
{
    if (!Import::formatForSuffix(path))
        return std::nullopt;
    const Result<Import::Definition> read
        = Import::readDefinition(path, Import::Recognise::ContentOnly);
    if (!read.value && read.refusal->reason == Reason::DefinitionUnknownFormat)
        return std::nullopt;
    Entry entry { path, {}, {} };
    if (!read.value) {
        OutputDigest digest;
        digest.add("read", read);
        entry.modeNames << u"(refused)"_s;
        entry.hashes << shortHash(digest);
        return entry;
    }
    const Import::Definition &definition = *read.value;
    for (int m = 0; m < definition.modes.size(); ++m) {
        OutputDigest digest;
        digest.add("mode", definition.modes[m].name);
        Result<Fixture> imported = Import::importMode(definition, m);
        digest.add("import", imported);
        if (imported.value)
            addProfile(digest, *imported.value);
        entry.modeNames << definition.modes[m].name;
        entry.hashes << shortHash(digest);
    }
    return entry;
}

QList<Entry> digestFolders(const QStringList &folders)
{
    QStringList files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir::cleanPath(it.next());
    }
    // By path, not in the order the file system lists a folder.
    files.sort();
    files.removeDuplicates();
    QList<Entry> entries;
    for (const QString &path : std::as_const(files)) {
        if (std::optional<Entry> entry = digestOf(path))
            entries << std::move(*entry);
    }
    return entries;
}

QByteArray digestText(const QList<Entry> &entries)
{
    qsizetype modes = 0;
    for (const Entry &entry : entries)
        modes += entry.hashes.size();
    QByteArray text;
    text += "# Every mode of every fixture definition the import reads, imported: per file its\n"
            "# path, a tab, then for each mode a digest of its report lines and profile bytes.\n"
            "# Renewed by ";
    text += Renewal;
    text += "; review what it says changed.\n";
    text += "# " + QByteArray::number(entries.size()) + " definitions, " + QByteArray::number(modes)
        + " modes\n";
    for (const Entry &entry : entries) {
        // A tab ends the path, which may hold blanks.
        text += entry.path.toUtf8() + '\t' + entry.hashes.join(' ') + '\n';
    }
    return text;
}

// The committed digest, by path; nothing when the file cannot be read.
std::optional<QHash<QString, Entry>> readDigest(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    QHash<QString, Entry> entries;
    while (!in.atEnd()) {
        const QByteArray line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype tab = line.indexOf('\t');
        Entry entry { QString::fromUtf8(line.left(tab)), {}, line.mid(tab + 1).split(' ') };
        entries.insert(entry.path, entry);
    }
    return entries;
}

// What differs from the committed digest: one line per definition or mode, the paths in order.
struct Changes
{
    QStringList lines;
    qsizetype definitions = 0;
};

// What differs in one definition; `before` is null for a definition the digest lacks.
QStringList changesOf(const Entry *before, const Entry &now)
{
    if (!before)
        return { u"new: %1 (%2 modes)"_s.arg(now.path).arg(now.hashes.size()) };
    if (before->hashes.size() != now.hashes.size()) {
        return { u"changed: %1: %2 modes, were %3"_s.arg(now.path)
                     .arg(now.hashes.size())
                     .arg(before->hashes.size()) };
    }
    QStringList lines;
    for (qsizetype m = 0; m < now.hashes.size(); ++m) {
        if (now.hashes[m] != before->hashes[m])
            lines << u"changed: %1: mode \"%2\""_s.arg(now.path, now.modeNames[m]);
    }
    return lines;
}

Changes changesFrom(const QHash<QString, Entry> &before, const QList<Entry> &now)
{
    Changes changes;
    QSet<QString> seen;
    for (const Entry &entry : now) {
        seen.insert(entry.path);
        const auto it = before.constFind(entry.path);
        const QStringList lines = changesOf(it == before.cend() ? nullptr : &*it, entry);
        changes.lines << lines;
        changes.definitions += !lines.isEmpty();
    }
    QStringList gone;
    for (const Entry &entry : before) {
        if (!seen.contains(entry.path))
            gone << u"gone: %1"_s.arg(entry.path);
    }
    gone.sort();
    changes.lines << gone;
    changes.definitions += gone.size();
    return changes;
}

void print(FILE *stream, const QString &text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool renew = args.removeAll(u"--renew"_s) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: qx7-importdigest [--renew] SOURCE_DIR\n");
        return 2;
    }
    if (!QDir::setCurrent(args[0])) {
        print(stderr, u"qx7-importdigest: no folder %1"_s.arg(args[0]));
        return 2;
    }
    for (const QString &folder : Folders) {
        if (!QFileInfo(folder).isDir()) {
            print(stderr, u"qx7-importdigest: no folder %1 in %2"_s.arg(folder, args[0]));
            return 2;
        }
    }

    const QList<Entry> entries = digestFolders(Folders);
    qsizetype modes = 0;
    for (const Entry &entry : entries)
        modes += entry.hashes.size();
    const std::optional<QHash<QString, Entry>> before = readDigest(DigestFile);
    const Changes changes = before ? changesFrom(*before, entries) : Changes();
    const QString figures = u"%1 definitions, %2 modes"_s.arg(entries.size()).arg(modes);

    if (renew) {
        QSaveFile out(DigestFile);
        if (!out.open(QIODevice::WriteOnly) || out.write(digestText(entries)) < 0
            || !out.commit()) {
            print(stderr,
                u"qx7-importdigest: cannot write %1: %2"_s.arg(DigestFile, out.errorString()));
            return 1;
        }
        for (const QString &line : changes.lines)
            print(stdout, line);
        if (!before)
            print(stdout, u"written: %1 (%2)"_s.arg(DigestFile, figures));
        else
            print(stdout,
                u"renewed: %1 (%2): %3 definitions changed"_s.arg(DigestFile, figures)
                    .arg(changes.definitions));
        return 0;
    }

    if (!before) {
        print(stderr,
            u"qx7-importdigest: no digest %1; write it with %2"_s.arg(
                DigestFile, QLatin1StringView(Renewal)));
        return 1;
    }
    if (changes.lines.isEmpty()) {
        print(stdout, u"the import is unchanged: %1"_s.arg(figures));
        return 0;
    }
    print(stderr,
        u"The import differs from %1 in %2 definitions (%3 now):"_s.arg(DigestFile)
            .arg(changes.definitions)
            .arg(figures));
    for (const QString &line : changes.lines)
        print(stderr, u"  "_s + line);
    print(stderr,
        u"Not meant: find the change to the import, a default table or a mapping rule. Meant: run "
        u"%1, review what it lists and commit the digest with the change."_s.arg(
            QLatin1StringView(Renewal)));
    return 1;
}
