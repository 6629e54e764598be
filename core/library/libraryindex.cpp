#include "libraryindex.h"

#include "everycore.h"
#include "librarycache.h"
#include "librarymessages.h"
#include "makers.h"

#include "formats/formats.h"
#include "profile/profilefile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Whether a library file may hold a fixture: a profile, or a file with a format's suffix. The
// walk asks for every file, so the suffixes are gathered once.
bool isCandidate(const char *name)
{
    static const QSet<QByteArray> suffixes = [] {
        QSet<QByteArray> all { QByteArrayLiteral("ldf") };
        for (const Import::Format &format : Import::formats()) {
            for (const QString &suffix : QString(format.suffixes).split(u' ', Qt::SkipEmptyParts))
                all.insert(suffix.toLower().toUtf8());
        }
        return all;
    }();
    const char *dot = std::strrchr(name, '.');
    if (!dot)
        return false;
    QByteArray suffix(dot + 1);
    for (char &c : suffix)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return suffixes.contains(suffix);
}

qint64 modifiedMs(const struct stat &info)
{
    return qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

// The files under `folder` that may hold a fixture, hidden ones and links to folders left out;
// a link to anything else is taken, its reader then says what it is. The names are picked by
// their suffix before any look at the file, and each file is looked at once, on every core in a
// large folder: the time is the file system's, in UTC, without the local-time conversion of
// QFileInfo.
void walk(const QString &folder, const QString &source, QSet<QString> &seen, QList<Found> &found)
{
    const QByteArray name = QFile::encodeName(folder);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    struct Name
    {
        QByteArray name;
        bool folder = false;
        bool taken = false;
        struct stat info = {};
    };
    std::vector<Name> names;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        // A name that is surely no folder is taken by its suffix alone.
        const bool maybeFolder
            = entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK;
        if (maybeFolder || isCandidate(entry->d_name))
            names.push_back(Name { QByteArray(entry->d_name) });
    }
    const auto look = [&](Name &one) {
        struct stat &info = one.info;
        if (::fstatat(fd, one.name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        if (S_ISDIR(info.st_mode)) {
            one.folder = true;
            return;
        }
        if (S_ISLNK(info.st_mode)) {
            // What the link points to: a file's size and time; a folder or nothing is skipped.
            if (::fstatat(fd, one.name.constData(), &info, 0) != 0 || S_ISDIR(info.st_mode))
                return;
        } else if (!S_ISREG(info.st_mode)) {
            return; // a FIFO, socket or device in the folder itself
        }
        one.taken = isCandidate(one.name.constData());
    };
    constexpr qsizetype Chunk = 512;
    const qsizetype count = qsizetype(names.size());
    if (count <= Chunk) {
        for (Name &one : names)
            look(one);
    } else {
        forEachOnEveryCore((count + Chunk - 1) / Chunk, [&](qsizetype chunk) {
            const qsizetype end = std::min(count, (chunk + 1) * Chunk);
            for (qsizetype i = chunk * Chunk; i < end; ++i)
                look(names[i]);
        });
    }
    QStringList folders;
    const QString prefix = folder + u'/';
    for (const Name &one : names) {
        if (!one.folder && !one.taken)
            continue;
        const QString path = prefix + QFile::decodeName(one.name);
        if (one.folder) {
            folders << path;
            continue;
        }
        if (seen.contains(path))
            continue;
        seen.insert(path);
        found << Found { path, source, qint64(one.info.st_size), modifiedMs(one.info) };
    }
    ::closedir(dir);
    for (const QString &inner : std::as_const(folders))
        walk(inner, source, seen, found);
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

// A GDTF converter's placeholder for a maker it does not know.
bool isPlaceholderMaker(const LibraryEntry &entry)
{
    return entry.format == QLatin1StringView("GDTF")
        && (entry.maker.isEmpty() || entry.maker.compare(u"Custom", Qt::CaseInsensitive) == 0);
}

// The entries as the library shows them: the maker a GDTF file's name gives for a placeholder,
// every maker under one name (the table's, else the spelling most of its files use) with its
// other names for the search, and a fixture that a library holds in several files once.
QList<LibraryEntry> shown(const QList<CachedFile> &files)
{
    QList<LibraryEntry> entries;
    for (const CachedFile &file : files) {
        if (file.problem.isEmpty() && !file.entry.format.isEmpty())
            entries << file.entry;
    }
    for (LibraryEntry &entry : entries) {
        if (isPlaceholderMaker(entry)) {
            if (const QString maker = Makers::fromGdtfFileName(entry.file); !maker.isEmpty())
                entry.maker = maker;
        }
        if (entry.format == QLatin1StringView("GDTF"))
            entry.model = Makers::withoutMaker(entry.model, entry.maker);
    }

    struct Maker
    {
        QHash<QString, int> spellings; // how many files use each
        QString shown;
        QStringList aliases;
    };
    QHash<QString, Maker> makers;
    QHash<QString, QString> keyOf; // each spelling's key, made once
    QStringList keys(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto known = keyOf.constFind(entries[i].maker);
        if (known == keyOf.cend())
            known = keyOf.insert(entries[i].maker, Makers::key(entries[i].maker));
        keys[i] = *known;
        if (!keys[i].isEmpty())
            ++makers[keys[i]].spellings[entries[i].maker];
    }
    for (auto it = makers.begin(); it != makers.end(); ++it) {
        Maker &maker = it.value();
        maker.shown = Makers::knownName(it.key());
        if (maker.shown.isEmpty()) {
            int most = 0;
            for (auto spelling = maker.spellings.cbegin(); spelling != maker.spellings.cend();
                 ++spelling) {
                const bool better = spelling.value() > most
                    || (spelling.value() == most && spelling.key() < maker.shown);
                if (better) {
                    most = spelling.value();
                    maker.shown = spelling.key();
                }
            }
        }
        maker.aliases = Makers::knownAliases(it.key());
        for (auto spelling = maker.spellings.cbegin(); spelling != maker.spellings.cend();
             ++spelling) {
            if (spelling.key() != maker.shown && !maker.aliases.contains(spelling.key()))
                maker.aliases << spelling.key();
        }
        maker.aliases.sort();
    }

    // One fixture in several files of a library: the same maker, model and modes. What names
    // it is made on every core (at 32 000 files, a third of this pass on one).
    QStringList identities(entries.size());
    {
        QString *const identityOut = identities.data();
        const LibraryEntry *const in = entries.constData();
        const QString *const keyIn = keys.constData();
        constexpr qsizetype Chunk = 1024;
        forEachOnEveryCore((entries.size() + Chunk - 1) / Chunk, [&](qsizetype chunk) {
            const qsizetype end = std::min(entries.size(), (chunk + 1) * Chunk);
            for (qsizetype i = chunk * Chunk; i < end; ++i) {
                const LibraryEntry &entry = in[i];
                // Two profiles of one name are two works, whatever their channel counts.
                if (entry.isProfile())
                    continue;
                QString identity = entry.source + u'\n' + keyIn[i] + u'\n' + entry.format + u'\n'
                    + entry.model.toCaseFolded().simplified();
                for (const LibraryMode &mode : entry.modes)
                    identity += u'\n' + mode.name + u'\t' + QString::number(mode.channelCount);
                identityOut[i] = std::move(identity);
            }
        });
    }
    QHash<QString, qsizetype> firstOf;
    QList<LibraryEntry> out;
    out.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        LibraryEntry &entry = entries[i];
        if (!keys[i].isEmpty()) {
            const Maker &maker = makers[keys[i]];
            entry.maker = maker.shown;
            entry.makerAliases = maker.aliases;
        }
        const auto at = entry.isProfile() ? firstOf.cend() : firstOf.constFind(identities[i]);
        if (at == firstOf.cend()) {
            if (!entry.isProfile())
                firstOf.insert(identities[i], out.size());
            out << std::move(entry);
        } else {
            out[*at].otherFiles << entry.file;
        }
    }
    return out;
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

QString LibraryIndex::folderCachePath(const QList<LibrarySource> &sources)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const LibrarySource &source : sources)
        hash.addData(QFile::encodeName(QDir::cleanPath(QDir(source.path).absolutePath())) + '\0');
    return defaultCachePath() + QStringLiteral("-in-")
        + QString::fromLatin1(hash.result().toHex().first(16));
}

void LibraryIndex::build(
    const QList<LibrarySource> &sources, const QString &cachePath, const Progress &progress)
{
    m_entries.clear();
    m_problems.clear();
    m_counts = {};
    LibraryCache::Loaded loaded = LibraryCache::read(cachePath);
    if (!loaded.problem.isEmpty())
        m_problems << loaded.problem;
    const qsizetype cached = loaded.files.size();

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
        walk(QDir(source.path).absolutePath(), source.name, seen, found);
        std::sort(found.begin() + first, found.end(),
            [](const Found &a, const Found &b) { return a.path < b.path; });
    }

    // Unchanged files come from the cache; the others are read, on every core, in batches
    // after which the progress is told.
    QList<CachedFile> known(found.size());
    QList<qsizetype> toRead;
    // The cache lists the files in the order of the last walk, so an unchanged library is
    // matched in step; the files by path are looked up only once that order is left.
    QHash<QString, qsizetype> byPath;
    const auto cachedAt = [&](qsizetype i, const QString &path) -> qsizetype {
        if (byPath.isEmpty() && i < loaded.files.size() && loaded.files[i].entry.file == path)
            return i;
        if (byPath.isEmpty()) {
            byPath.reserve(loaded.files.size());
            for (qsizetype k = 0; k < loaded.files.size(); ++k)
                byPath.insert(loaded.files[k].entry.file, k);
        }
        return byPath.value(path, -1);
    };
    for (qsizetype i = 0; i < found.size(); ++i) {
        const Found &file = found[i];
        const qsizetype hit = cachedAt(i, file.path);
        if (hit >= 0 && loaded.files[hit].entry.size == file.size
            && loaded.files[hit].entry.modified == file.modified) {
            known[i] = loaded.files[hit];
            ++m_counts.reused;
        } else {
            toRead << i;
        }
        known[i].entry.source = file.source;
    }
    m_counts.read = int(toRead.size());
    const int total = int(found.size());
    int done = m_counts.reused;
    // About a tenth of a second of reading between two reports.
    constexpr qsizetype Batch = 256;
    for (qsizetype from = 0; from < toRead.size(); from += Batch) {
        if (progress)
            progress(done, total, shown(known));
        const qsizetype count = std::min(Batch, toRead.size() - from);
        forEachOnEveryCore(count, [&](qsizetype k) {
            const qsizetype i = toRead[from + k];
            const Found &file = found[i];
            std::optional<CachedFile> one = readFile(file);
            if (!one) {
                // Remembered as no fixture, so that it is not read again while unchanged.
                one = CachedFile {};
                one->entry.file = file.path;
                one->entry.size = file.size;
                one->entry.modified = file.modified;
            }
            one->entry.source = file.source;
            known[i] = std::move(*one);
        });
        done += int(count);
    }

    for (const CachedFile &file : std::as_const(known)) {
        if (!file.problem.isEmpty())
            m_problems << file.problem;
    }
    m_entries = shown(known);
    if (progress)
        progress(total, total, m_entries);
    if (m_counts.read > 0 || m_counts.reused != cached)
        LibraryCache::write(cachePath, known);
}

} // namespace qx7
