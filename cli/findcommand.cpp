/*
 * Runs the find command: it builds a library index from the library's sources and default cache,
 * or from only the given folders with a cache path derived from them, then searches the index
 * entries for the joined words. Each matched mode becomes one row: a JSON object gathered into one
 * array, or a tab-separated line printed at once. Index problems are warned before any output, and
 * no match or a guessed match after it.
 */
#include "findcommand.h"

#include "commands.h"
#include "console.h"

#include "library/libraryindex.h"
#include "library/librarymessages.h"
#include "library/librarysearch.h"
#include "library/librarysources.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qx7::cli {

int find(const FindRequest &request)
{
    QList<LibrarySource> sources;
    QString cachePath;
    if (request.folders.isEmpty()) {
        sources = LibrarySources::all();
        cachePath = LibraryIndex::defaultCachePath();
    } else {
        for (const QString &folder : request.folders)
            sources << LibrarySources::folder(folder);
        // A cache path derived from these folder sources, not the library's default one.
        cachePath = LibraryIndex::folderCachePath(sources);
    }
    LibraryIndex index;
    index.build(sources, cachePath);
    warn(index.problems());

    const LibrarySearch search(index.entries());
    const QString words = request.words.join(u' ');
    // The second argument is true unless --all was given, as FindRequest::all describes.
    const QList<LibraryMatch> matches = search.find(words, !request.all);
    QJsonArray rows;
    for (const LibraryMatch &match : matches) {
        // match.entry indexes the searcher's entries, and each of match.modes indexes that entry's
        // modes, so one entry can give several rows.
        const LibraryEntry &entry = search.entries()[match.entry];
        const QString file = QDir::toNativeSeparators(entry.file);
        for (const int m : match.modes) {
            const LibraryMode &mode = entry.modes[m];
            if (request.json) {
                QJsonObject row { { QStringLiteral("source"), entry.source },
                    { QStringLiteral("format"), entry.format },
                    { QStringLiteral("maker"), entry.maker },
                    { QStringLiteral("model"), entry.model }, { QStringLiteral("mode"), mode.name },
                    { QStringLiteral("channels"), mode.channelCount },
                    { QStringLiteral("file"), file } };
                // The same fixture in other files of its library, listed once under one row.
                if (!entry.otherFiles.isEmpty()) {
                    QJsonArray others;
                    for (const QString &other : entry.otherFiles)
                        others.append(QDir::toNativeSeparators(other));
                    row.insert(QStringLiteral("alsoIn"), others);
                }
                rows.append(row);
            } else {
                // A name cannot forge a field or a line: its control characters are escaped.
                out() << printable(entry.source) << '\t' << printable(entry.maker) << '\t'
                      << printable(entry.model) << '\t' << printable(mode.name) << '\t'
                      << mode.channelCount << '\t' << printable(file) << '\n';
            }
        }
    }
    // This prints before the match check, so --json with no match still writes an empty array and
    // then fails.
    if (request.json)
        out() << QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Indented));
    if (matches.isEmpty()) {
        warn({ LibraryMsg::noMatch(words) });
        return Failure;
    }
    // Only the best match is tested: when it was a guess, the words it took them to mean are
    // suggested after the results.
    if (matches.front().isGuess())
        warn({ LibraryMsg::didYouMean(words, matches.front().meant) });
    return Success;
}

int runFind(const Invocation &call)
{
    // The positional arguments after the command are the search words.
    return find({ .words = call.files,
        .all = call.has(Option::All),
        .json = call.has(Option::Json),
        .folders = call.folders });
}

} // namespace qx7::cli
