#include "libraryindex.h"

#include "librarycache.h"
#include "librarymessages.h"

#include "formats/formats.h"
#include "profile/profilefile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <algorithm>

namespace qx7 {

namespace {

// A file found in a source, not yet read.
struct Found
{
    QString path;
    QString source;
    qint64 size = 0;
    qint64 modified = 0;
};

bool isProfileFile(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1StringView("LDF"), Qt::CaseInsensitive) == 0;
}

// Whether a library file may hold a fixture: a profile, or a file with a format's suffix.
bool isCandidate(const QString &path)
{
    return isProfileFile(path) || Import::formatForSuffix(path) != nullptr;
}

// Reads one file; nothing when it is not a fixture at all.
std::optional<CachedFile> readFile(const Found &found)
{
    CachedFile known;
    LibraryEntry &e = known.entry;
    e.file = found.path;
    e.size = found.size;
    e.modified = found.modified;
    if (isProfileFile(found.path)) {
        const Result<Profile> profile = readProfileFile(found.path);
        if (!profile.value) {
            known.problem = profile.message();
            return known;
        }
        e.format = QStringLiteral("Profile");
        e.model = profile.value->name;
        e.modes = { LibraryMode { QString(), int(profile.value->channels.size()) } };
        return known;
    }
    // Library folders hold other files with the same suffixes (lists of makers, settings), which
    // are no fixture and no fault; nor is a file that only names another fixture of its library,
    // which is indexed itself.
    const Result<Import::Definition> read
        = Import::readDefinition(found.path, Import::Recognise::ContentOnly);
    if (read.refusal
        && (read.refusal->reason == Reason::DefinitionUnknownFormat
            || read.refusal->reason == Reason::DefinitionElsewhere))
        return std::nullopt;
    if (!read.value) {
        known.problem = read.message();
        return known;
    }
    const Import::Definition &definition = *read.value;
    e.format = definition.format;
    e.maker = definition.manufacturer;
    e.model = definition.model;
    e.categories = definition.categories;
    e.modes.reserve(definition.modes.size());
    for (const Import::Mode &mode : definition.modes)
        e.modes << LibraryMode { mode.name, int(mode.channels.size()) };
    return known;
}

} // namespace

bool LibraryEntry::isProfile() const
{
    return format == QLatin1StringView("Profile");
}

QString LibraryIndex::defaultCachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/qx7-profile-creator/library-index");
}

void LibraryIndex::build(const QList<LibrarySource> &sources, const QString &cachePath)
{
    m_entries.clear();
    m_problems.clear();
    m_counts = {};
    LibraryCache::Loaded loaded = LibraryCache::read(cachePath);
    if (!loaded.problem.isEmpty())
        m_problems << loaded.problem;
    QHash<QString, CachedFile> cache;
    for (CachedFile &file : loaded.files)
        cache.insert(file.entry.file, std::move(file));
    const qsizetype cached = cache.size();

    // Every file of every source, each once, in source order and by path within a source.
    QList<Found> found;
    QSet<QString> seen;
    for (const LibrarySource &source : sources) {
        const QFileInfo folder(source.path);
        if (!folder.exists())
            continue;
        if (!folder.isDir() || !QDir(source.path).isReadable()) {
            m_problems << LibraryMsg::sourceUnreadable(source.name, source.path);
            continue;
        }
        const qsizetype first = found.size();
        QDirIterator it(source.path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            const QString path = info.absoluteFilePath();
            if (!isCandidate(path) || seen.contains(path))
                continue;
            seen.insert(path);
            found << Found { path, source.name, info.size(),
                info.lastModified().toMSecsSinceEpoch() };
        }
        std::sort(found.begin() + first, found.end(),
            [](const Found &a, const Found &b) { return a.path < b.path; });
    }

    // Unchanged files come from the cache; the others are read. Reading one file after the
    // other meets the first search's target (bench/README.md), so it is done on one core.
    QList<CachedFile> known;
    known.reserve(found.size());
    for (const Found &file : found) {
        const auto hit = cache.constFind(file.path);
        std::optional<CachedFile> one;
        if (hit != cache.cend() && hit->entry.size == file.size
            && hit->entry.modified == file.modified) {
            one = *hit;
            ++m_counts.reused;
        } else {
            one = readFile(file);
            ++m_counts.read;
            if (!one) {
                // Remembered as no fixture, so that it is not read again while unchanged.
                one = CachedFile {};
                one->entry.file = file.path;
                one->entry.size = file.size;
                one->entry.modified = file.modified;
            }
        }
        one->entry.source = file.source;
        known << std::move(*one);
    }

    for (const CachedFile &file : std::as_const(known)) {
        if (!file.problem.isEmpty())
            m_problems << file.problem;
        else if (!file.entry.format.isEmpty())
            m_entries << file.entry;
    }
    if (m_counts.read > 0 || m_counts.reused != cached)
        LibraryCache::write(cachePath, known);
}

} // namespace qx7
