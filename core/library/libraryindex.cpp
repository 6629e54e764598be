#include "libraryindex.h"

#include "librarymessages.h"

#include "formats/formats.h"
#include "profile/profilefile.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace qx7 {

namespace {

constexpr quint32 CacheMagic = 0x51584c49; // "QXLI"
// Raise when an entry's layout or what the readers make of a file changes.
constexpr quint32 CacheVersion = 1;
// More modes than any fixture has: the entry is damaged.
constexpr qint32 MaxModes = 4096;

// A file as the cache remembers it: what it gave, or why it could not be read.
struct Known
{
    LibraryEntry entry;
    QString problem; // empty when the file is a definition or profile of the library
};

// A file found in a source, not yet read.
struct Found
{
    QString path;
    QString source;
    qint64 size = 0;
    qint64 modified = 0;
};

QDataStream &operator<<(QDataStream &out, const Known &known)
{
    const LibraryEntry &e = known.entry;
    out << e.file << e.format << e.maker << e.model << e.categories << e.size << e.modified
        << known.problem << qint32(e.modes.size());
    for (const LibraryMode &mode : e.modes)
        out << mode.name << qint32(mode.channelCount);
    return out;
}

QDataStream &operator>>(QDataStream &in, Known &known)
{
    LibraryEntry &e = known.entry;
    qint32 modes = 0;
    in >> e.file >> e.format >> e.maker >> e.model >> e.categories >> e.size >> e.modified
        >> known.problem >> modes;
    if (modes < 0 || modes > MaxModes || in.status() != QDataStream::Ok) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    e.modes.resize(modes);
    for (LibraryMode &mode : e.modes) {
        qint32 count = 0;
        in >> mode.name >> count;
        mode.channelCount = count;
    }
    return in;
}

// The cache, by file; empty when it is missing, of another version or damaged. The entries
// are checked against a checksum before they are read, so that a damaged file never sizes a
// list.
QHash<QString, Known> readCache(const QString &path)
{
    QHash<QString, Known> cache;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return cache;
    QDataStream head(&file);
    head.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 version = 0;
    quint16 checksum = 0;
    head >> magic >> version >> checksum;
    if (magic != CacheMagic || version != CacheVersion || head.status() != QDataStream::Ok)
        return cache;
    const QByteArray payload = file.readAll();
    if (qChecksum(payload) != checksum)
        return cache;
    QDataStream in(payload);
    in.setVersion(QDataStream::Qt_6_4);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Known known;
        in >> known;
        cache.insert(known.entry.file, std::move(known));
    }
    if (in.status() != QDataStream::Ok)
        cache.clear();
    return cache;
}

// A cache that cannot be written costs the next run time, nothing else.
void writeCache(const QString &path, const QList<Known> &files)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << qint32(files.size());
        for (const Known &known : files)
            out << known;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_4);
    out << CacheMagic << CacheVersion << qChecksum(payload);
    out.writeRawData(payload.constData(), int(payload.size()));
    file.commit();
}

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
std::optional<Known> readFile(const Found &found)
{
    Known known;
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
    QHash<QString, Known> cache = readCache(cachePath);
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
    QList<Known> known;
    known.reserve(found.size());
    for (const Found &file : found) {
        const auto hit = cache.constFind(file.path);
        std::optional<Known> one;
        if (hit != cache.cend() && hit->entry.size == file.size
            && hit->entry.modified == file.modified) {
            one = *hit;
            ++m_counts.reused;
        } else {
            one = readFile(file);
            ++m_counts.read;
            if (!one) {
                // Remembered as no fixture, so that it is not read again while unchanged.
                one = Known {};
                one->entry.file = file.path;
                one->entry.size = file.size;
                one->entry.modified = file.modified;
            }
        }
        one->entry.source = file.source;
        known << std::move(*one);
    }

    for (const Known &file : std::as_const(known)) {
        if (!file.problem.isEmpty())
            m_problems << file.problem;
        else if (!file.entry.format.isEmpty())
            m_entries << file.entry;
    }
    if (m_counts.read > 0 || m_counts.reused != cached)
        writeCache(cachePath, known);
}

} // namespace qx7
