/*
 * Keeps a crash-recovery copy of the editor's work as a compact JSON document in a per-user
 * folder, and finds copies left behind by editors that are no longer running. Recovery::encode and
 * decode turn a RecoveredWork into bytes and back; decode checks each field's type, range and
 * array length and rejects the whole document at the first mismatch. Each RecoveryStore has a
 * random id that names its copy and the lock file held while that copy exists, so other starts
 * skip it. takeLeftovers claims copies whose locks can be taken. A separate lock per profile path
 * tells whether another editor has the same profile open.
 */
#include "recoverystore.h"

#include "model/catalogue.h"
#include "model/grids.h"
#include "sessionmessages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qx7 {

namespace {

// decode accepts only this exact number, so a copy of any other version is rejected whole.
constexpr int Version = 1;
const QString FormatName = u"qx7-recovery"_s;
const QString CopySuffix = u".qx7work"_s;
const QString LockSuffix = u".lock"_s;
// Appended to a copy that cannot be decoded, so the file is kept but no longer matches the copy
// pattern on later starts.
const QString AsideSuffix = u".damaged"_s;
// Longer than any name or label the controller takes: a bound on what a copy may make us hold.
constexpr qsizetype LongestText = 4096;
// A copy is a few hundred kilobytes at most; anything much larger is not one.
constexpr qint64 LargestCopy = 16 * 1024 * 1024;

// --- writing ---

QJsonArray intArray(std::span<const int> values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

template <std::size_t Rows, std::size_t Columns>
QJsonArray bindingArray(const std::array<std::array<int, Columns>, Rows> &binding)
{
    QJsonArray rows;
    for (const auto &row : binding)
        rows.append(intArray(row));
    return rows;
}

// The size is written as a decimal string, because a JSON number is a double and a large qint64
// could lose digits. An invalid time becomes the empty string, which decode accepts for this
// field.
QJsonObject snapshotObject(const FileSnapshot &disk)
{
    return {
        { u"known"_s, disk.known },
        { u"exists"_s, disk.exists },
        { u"size"_s, QString::number(disk.size) },
        { u"modified"_s,
            disk.modified.isValid() ? disk.modified.toString(Qt::ISODateWithMs) : QString() },
        { u"checksum"_s, QString::fromLatin1(disk.checksum.toHex()) },
    };
}

// Walks each container whole rather than up to channelCount, since decode demands exactly
// MaxChannels rows and marks, StrobeRecords records and each grid's full size.
QJsonObject fixtureObject(const Fixture &fixture)
{
    QJsonArray rows;
    for (const ChannelRow &row : fixture.rows)
        rows.append(QJsonObject {
            { u"attribute"_s, row.attribute },
            { u"label"_s, row.label },
            { u"value"_s, row.defaultValue },
        });
    QJsonArray strobes;
    for (const StrobeRecord &record : fixture.strobeRanges)
        strobes.append(QJsonArray { record.minimum, record.maximum, record.defaultLevel });
    QJsonArray grids;
    for (Grid which : AllGrids) {
        const LevelTable &table = fixture.grid(which);
        QJsonArray columns;
        // Grids are stored column by column, each column holding its rows' cells in order, and
        // decode reads them back in the same order.
        for (int column = 0; column < table.columnCount(); ++column) {
            QJsonArray cells;
            for (int row = 0; row < table.rowCount(); ++row)
                cells.append(table.cell(column, row));
            columns.append(cells);
        }
        grids.append(columns);
    }
    QJsonArray marks;
    for (Page page : fixture.pendingMarks)
        marks.append(static_cast<int>(page));
    QJsonArray pending;
    // Indexed from 0 to PageCount - 1, giving the fixed-length array that decode expects.
    for (int page = 0; page < PageCount; ++page)
        pending.append(fixture.pagePending[static_cast<Page>(page)]);
    return {
        { u"name"_s, fixture.name },
        { u"channelCount"_s, fixture.channelCount },
        { u"rows"_s, rows },
        { u"strobeRanges"_s, strobes },
        { u"grids"_s, grids },
        { u"pendingMarks"_s, marks },
        { u"pagePending"_s, pending },
        { u"colourMixChannels"_s, bindingArray(fixture.colourMixChannels) },
        { u"enteredColourMixChannels"_s, bindingArray(fixture.enteredColourMixChannels) },
        { u"goboShowChannels"_s, bindingArray(fixture.goboShowChannels) },
        { u"cmyWheelChannels"_s, bindingArray(fixture.cmyWheelChannels) },
        { u"enteredCmyWheelChannels"_s, bindingArray(fixture.enteredCmyWheelChannels) },
    };
}

// --- reading: each read leaves `ok` false at the first thing out of place ---

struct Reader
{
    // Once false, it stays false: every reader folds its check into ok, so a long chain of reads
    // needs only one test at the end.
    bool ok = true;

    QJsonValue member(const QJsonObject &object, const QString &key)
    {
        const auto found = object.constFind(key);
        if (found == object.constEnd()) {
            ok = false;
            // A missing key gives an undefined value, which any typed read that follows also
            // rejects.
            return {};
        }
        return *found;
    }
    QJsonObject object(const QJsonValue &value)
    {
        ok = ok && value.isObject();
        return value.toObject();
    }
    QJsonArray array(const QJsonValue &value, qsizetype size)
    {
        // A wrong length fails just like a wrong type. The loops that use the result test ok, so
        // they stop before indexing the empty array.
        ok = ok && value.isArray() && value.toArray().size() == size;
        return ok ? value.toArray() : QJsonArray();
    }
    int integer(const QJsonValue &value, int lowest, int highest)
    {
        if (!value.isDouble()) {
            ok = false;
            return lowest;
        }
        const double number = value.toDouble();
        // The negated test also catches NaN, and the floor test rejects fractions, so 3.5 fails
        // while 3.0 reads as 3. A failure returns lowest, so the result stays in range.
        if (!(number >= lowest && number <= highest) || std::floor(number) != number) {
            ok = false;
            return lowest;
        }
        return static_cast<int>(number);
    }
    bool boolean(const QJsonValue &value)
    {
        ok = ok && value.isBool();
        return value.toBool();
    }
    QString text(const QJsonValue &value)
    {
        // The length bound applies before anything is kept, so an oversized string in a copy
        // yields an empty text.
        ok = ok && value.isString() && value.toString().size() <= LongestText;
        return ok ? value.toString() : QString();
    }
    // Up to three digits, or nothing: what a value box or a cell lets in.
    QString level(const QJsonValue &value)
    {
        const QString typed = text(value);
        // For example, "" and "255" pass, "1a" fails the digit test, and a string longer than
        // LevelDigits fails the size test.
        ok = ok && typed.size() <= LevelDigits
            && std::all_of(
                typed.cbegin(), typed.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return typed;
    }
    QDateTime time(const QJsonValue &value, bool emptyAllowed)
    {
        const QString typed = text(value);
        // An empty string means "no time" only where that is allowed. Elsewhere it fails to parse
        // and so fails the read.
        if (typed.isEmpty() && emptyAllowed)
            return {};
        const QDateTime read = QDateTime::fromString(typed, Qt::ISODateWithMs);
        ok = ok && read.isValid();
        // Normalised to UTC so it compares equal to the time FileSnapshot::of stores.
        return read.toUTC();
    }

    template <std::size_t Rows, std::size_t Columns>
    void binding(const QJsonValue &value, std::array<std::array<int, Columns>, Rows> &into)
    {
        // Expects exactly Rows arrays of Columns integers, each a channel number from 0 to
        // MaxChannels.
        const QJsonArray rows = array(value, Rows);
        for (std::size_t row = 0; ok && row < Rows; ++row) {
            const QJsonArray columns = array(rows[static_cast<qsizetype>(row)], Columns);
            for (std::size_t column = 0; ok && column < Columns; ++column)
                into[row][column]
                    = integer(columns[static_cast<qsizetype>(column)], 0, MaxChannels);
        }
    }

    FileSnapshot snapshot(const QJsonObject &object)
    {
        FileSnapshot disk;
        disk.known = boolean(member(object, u"known"_s));
        disk.exists = boolean(member(object, u"exists"_s));
        bool number = false;
        disk.size = text(member(object, u"size"_s)).toLongLong(&number);
        // toLongLong reports a non-number through the flag, and a negative size is refused as
        // well.
        ok = ok && number && disk.size >= 0;
        disk.modified = time(member(object, u"modified"_s), true);
        const QString hex = text(member(object, u"checksum"_s));
        // fromHex skips characters that are not hex digits, so the bytes are hexed again and
        // compared with the text. This accepts only exact lowercase hex, and the 32 bytes are the
        // length of a SHA-256.
        disk.checksum = QByteArray::fromHex(hex.toLatin1());
        // A checksum of the file's bytes, or none for a file not seen.
        ok = ok
            && (disk.exists ? disk.checksum.size() == 32 && disk.checksum.toHex() == hex.toLatin1()
                            : hex.isEmpty());
        return disk;
    }

    void fixture(const QJsonObject &object, Fixture &into)
    {
        into.name = text(member(object, u"name"_s));
        into.channelCount = integer(member(object, u"channelCount"_s), 0, MaxChannels);
        const QJsonArray rows = array(member(object, u"rows"_s), MaxChannels);
        for (int i = 0; ok && i < MaxChannels; ++i) {
            const QJsonObject row = this->object(rows[i]);
            ChannelRow &channel = into.rows[static_cast<std::size_t>(i)];
            // An attribute must lie between Attr::GenericShowingLabel and the last attribute;
            // anything else rejects the copy.
            channel.attribute = integer(
                member(row, u"attribute"_s), Attr::GenericShowingLabel, AttributeCount - 1);
            channel.label = text(member(row, u"label"_s));
            channel.defaultValue = level(member(row, u"value"_s));
        }
        const QJsonArray strobes = array(member(object, u"strobeRanges"_s), StrobeRecords);
        for (int i = 0; ok && i < StrobeRecords; ++i) {
            const QJsonArray record = array(strobes[i], 3);
            StrobeRecord &range = into.strobeRanges[static_cast<std::size_t>(i)];
            range.minimum = integer(record[0], 0, MaxLevel);
            range.maximum = integer(record[1], 0, MaxLevel);
            range.defaultLevel = integer(record[2], 0, MaxLevel);
        }
        const QJsonArray grids = array(member(object, u"grids"_s), std::ssize(AllGrids));
        for (std::size_t g = 0; ok && g < AllGrids.size(); ++g) {
            LevelTable &table = into.grid(AllGrids[g]);
            // The table is rebuilt for its grid first, so the column and row counts come from the
            // grid kind and not from the copy.
            table = LevelTable(AllGrids[g]);
            const QJsonArray columns = array(grids[static_cast<qsizetype>(g)], table.columnCount());
            for (int column = 0; ok && column < table.columnCount(); ++column) {
                const QJsonArray cells = array(columns[column], table.rowCount());
                for (int row = 0; ok && row < table.rowCount(); ++row)
                    table.setCellRaw(column, row, level(cells[row]));
            }
        }
        const QJsonArray marks = array(member(object, u"pendingMarks"_s), MaxChannels);
        for (int i = 0; ok && i < MaxChannels; ++i)
            into.pendingMarks[static_cast<std::size_t>(i)]
                = static_cast<Page>(integer(marks[i], 0, PageCount - 1));
        const QJsonArray pending = array(member(object, u"pagePending"_s), PageCount);
        for (int page = 0; ok && page < PageCount; ++page)
            into.pagePending[static_cast<Page>(page)] = boolean(pending[page]);
        // After an earlier failure these calls do nothing, because array() and the loops inside
        // binding() test ok.
        binding(member(object, u"colourMixChannels"_s), into.colourMixChannels);
        binding(member(object, u"enteredColourMixChannels"_s), into.enteredColourMixChannels);
        binding(member(object, u"goboShowChannels"_s), into.goboShowChannels);
        binding(member(object, u"cmyWheelChannels"_s), into.cmyWheelChannels);
        binding(member(object, u"enteredCmyWheelChannels"_s), into.enteredCmyWheelChannels);
    }
};

// The lock that tells a profile open in an editor: one name per file, however it was named.
QString openLockPath(const QString &folder, const QString &profile)
{
    // The canonical path resolves links and relative parts, so two names for one file share a
    // lock. A file with no canonical path, such as one that does not exist, falls back to its
    // absolute path.
    const QFileInfo info(profile);
    const QString canonical = info.canonicalFilePath();
    const QString key = canonical.isEmpty() ? info.absoluteFilePath() : canonical;
    // Only the first 32 hex digits of the hash are used, giving a fixed-length lock name for any
    // path.
    const QByteArray hash
        = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return folder + u"/open-"_s + QString::fromLatin1(hash) + LockSuffix;
}

} // namespace

namespace Recovery {

// Writes the file state, the disk snapshot and the fixture under the format name and version that
// decode checks first.
QByteArray encode(const RecoveredWork &work)
{
    const QJsonObject file {
        { u"path"_s, work.file.path },
        { u"pathSet"_s, work.file.pathSet },
        { u"appendExtension"_s, work.file.appendExtension },
    };
    const QJsonObject document {
        { u"format"_s, FormatName },
        { u"version"_s, Version },
        { u"changed"_s, work.changed.toUTC().toString(Qt::ISODateWithMs) },
        { u"page"_s, static_cast<int>(work.page) },
        { u"file"_s, file },
        { u"disk"_s, snapshotObject(work.disk) },
        { u"fixture"_s, fixtureObject(work.fixture) },
    };
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

std::optional<RecoveredWork> decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Anything other than a JSON object cannot be a copy.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // One Reader for the whole document, so a failure anywhere shows up at the single check before
    // returning.
    Reader read;
    // Someone else's JSON, or a copy of another version, is not read any further.
    if (read.text(read.member(root, u"format"_s)) != FormatName
        || read.integer(read.member(root, u"version"_s), 0, 1 << 20) != Version || !read.ok)
        return std::nullopt;
    RecoveredWork work;
    work.changed = read.time(read.member(root, u"changed"_s), false);
    // The page must be a valid Page index, checked before the cast.
    work.page = static_cast<Page>(read.integer(read.member(root, u"page"_s), 0, PageCount - 1));
    const QJsonObject file = read.object(read.member(root, u"file"_s));
    // Each section is read only while ok holds, so its members are never looked up in a value of
    // the wrong type.
    if (read.ok) {
        work.file.path = read.text(read.member(file, u"path"_s));
        work.file.pathSet = read.boolean(read.member(file, u"pathSet"_s));
        work.file.appendExtension = read.boolean(read.member(file, u"appendExtension"_s));
        // A remembered file has a name; a new fixture's state is the empty one.
        read.ok = read.ok
            && (work.file.pathSet ? !work.file.path.isEmpty()
                                  : work.file.path.isEmpty() && !work.file.appendExtension);
    }
    const QJsonObject disk = read.object(read.member(root, u"disk"_s));
    if (read.ok)
        work.disk = read.snapshot(disk);
    const QJsonObject fixture = read.object(read.member(root, u"fixture"_s));
    if (read.ok)
        read.fixture(fixture, work.fixture);
    if (!read.ok)
        return std::nullopt;
    return work;
}

} // namespace Recovery

// The random id names this editor's copy and its lock, so editors sharing the folder never write
// the same file.
RecoveryStore::RecoveryStore(QString folder)
    : m_folder(std::move(folder)), m_id(QUuid::createUuid().toString(QUuid::WithoutBraces))
{ }

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/recovery"_s;
}

QString RecoveryStore::copyPath() const
{
    return m_folder + u'/' + m_id + CopySuffix;
}

bool RecoveryStore::makeFolder() const
{
    // An existing folder is used as it is; only a folder created here gets its permissions set.
    if (QFileInfo(m_folder).isDir())
        return true;
    if (!QDir().mkpath(m_folder))
        return false;
    // The work is the user's own: a folder made here is not for other users to read.
    QFile::setPermissions(
        m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

bool RecoveryStore::write(const RecoveredWork &work)
{
    return writeBytes(Recovery::encode(work));
}

bool RecoveryStore::writeBytes(const QByteArray &bytes)
{
    if (!makeFolder())
        return false;
    if (!m_lock) {
        // Held as long as this editor runs: no other start offers the copy meanwhile.
        auto lock = std::make_unique<QLockFile>(m_folder + u'/' + m_id + LockSuffix);
        // A stale time of zero means only a lock whose process is gone counts as stale, never one
        // that is merely old.
        lock->setStaleLockTime(0);
        // tryLock(0) does not wait. If the lock for this id cannot be taken, nothing is written.
        if (!lock->tryLock(0))
            return false;
        m_lock = std::move(lock);
    }
    // QSaveFile replaces the copy only on commit, so a crash in the middle of a write leaves the
    // previous copy whole.
    QSaveFile file(copyPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write returns before commit, so the previous copy stays in place.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

void RecoveryStore::remove()
{
    // The copy goes before the lock, so there is never a moment when the copy exists without its
    // lock.
    QFile::remove(copyPath());
    // With no copy there is nothing to guard: a kill from here on leaves no lock behind.
    m_lock.reset();
}

QList<RecoveryStore::Leftover> RecoveryStore::takeLeftovers(QStringList &messages)
{
    QList<Leftover> found;
    const QDir folder(m_folder);
    // The pattern matches only names ending in CopySuffix, so copies set aside with AsideSuffix
    // are not picked up again.
    const QStringList names
        = folder.entryList({ u'*' + CopySuffix }, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        // This editor's own copy is not a leftover.
        if (path == copyPath())
            continue;
        // The lock's name is the copy's name with its suffix swapped, the same pair writeBytes
        // creates from the id.
        const QString base = path.chopped(CopySuffix.size());
        auto lock = std::make_unique<QLockFile>(base + LockSuffix);
        // Only a dead owner's lock counts as stale, however long its editor has been running.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue; // its editor still runs, or the folder is not ours to lock in
        QFile file(path);
        std::optional<RecoveredWork> work;
        // A copy larger than LargestCopy is not read at all and is treated as one that cannot be
        // decoded.
        if (file.open(QIODevice::ReadOnly) && file.size() <= LargestCopy)
            work = Recovery::decode(file.readAll());
        file.close();
        if (!work) {
            // Never trusted, never deleted: renamed out of the way with a name not taken yet.
            QString aside = path + AsideSuffix;
            // For example, when "x.qx7work.damaged" is taken, the next names tried are
            // "x.qx7work.2.damaged", then "x.qx7work.3.damaged", and so on.
            for (int n = 2; QFileInfo::exists(aside); ++n)
                aside = path + u'.' + QString::number(n) + AsideSuffix;
            QFile::rename(path, aside);
            messages << Msg::recoverySetAside(
                QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
            continue;
        }
        found.append({ path, std::move(*work) });
        // The lock stays held in m_taken, so no other start claims the copy while this editor
        // deals with it; dropLeftover or releaseLeftover lets it go.
        m_taken.emplace_back(path, std::move(lock));
    }
    // Oldest change first. The sort is stable, so copies with equal times keep their name order
    // from entryList.
    std::stable_sort(found.begin(), found.end(),
        [](const Leftover &a, const Leftover &b) { return a.work.changed < b.work.changed; });
    // Runs after the leftovers are claimed and clears lock files that no longer have a copy.
    removeDeadLocks();
    return found;
}

void RecoveryStore::removeDeadLocks()
{
    const QDir folder(m_folder);
    const QStringList names
        = folder.entryList({ u'*' + LockSuffix }, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        // A copy's lock goes with its copy, never before it.
        if (QFileInfo::exists(path.chopped(LockSuffix.size()) + CopySuffix))
            continue;
        // This editor's own copy lock and open lock are never touched here.
        if ((m_lock && m_lock->fileName() == path)
            || (m_openLock && m_openLock->fileName() == path))
            continue;
        // Taking a lock whose editor is gone clears it; letting it go removes the file.
        QLockFile lock(path);
        lock.setStaleLockTime(0);
        if (lock.tryLock(0))
            lock.unlock();
    }
}

void RecoveryStore::dropLeftover(const QString &path)
{
    // The copy is removed before its lock is released, for the same reason as in remove().
    QFile::remove(path);
    releaseLeftover(path);
}

void RecoveryStore::releaseLeftover(const QString &path)
{
    // Erasing the entry destroys its QLockFile, which releases the lock.
    std::erase_if(m_taken, [&path](const auto &taken) { return taken.first == path; });
}

void RecoveryStore::holdOpen(const QString &path)
{
    // Once held, held; a file another editor held when it was opened here is tried again.
    if (path == m_openPath && (m_openLock || path.isEmpty()))
        return;
    // The previous profile's lock is released first, even when the new one cannot be taken.
    m_openLock.reset();
    m_openPath = path;
    // An empty path means no profile is open, so the release above is all that happens.
    if (path.isEmpty() || !makeFolder())
        return;
    auto lock = std::make_unique<QLockFile>(openLockPath(m_folder, path));
    lock->setStaleLockTime(0);
    // Held by another editor too: it keeps its lock, and this one tells nobody.
    if (lock->tryLock(0))
        m_openLock = std::move(lock);
}

bool RecoveryStore::heldElsewhere(const QString &path) const
{
    // This editor's own lock for the same file does not count as held elsewhere.
    if (m_openLock && openLockPath(m_folder, path) == m_openLock->fileName())
        return false;
    QLockFile probe(openLockPath(m_folder, path));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0))
        return false; // unlocking removes the probe's file again
    // Only a lock held by another process counts as held elsewhere. Any other failure, such as a
    // folder that cannot be written, reports the file as not held.
    return probe.error() == QLockFile::LockFailedError;
}

} // namespace qx7
