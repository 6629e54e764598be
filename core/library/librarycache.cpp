#include "librarycache.h"

#include "librarymessages.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx7::LibraryCache {

namespace {

constexpr quint32 Magic = 0x51584c49; // "QXLI"
// Raise when an entry's layout or what the readers make of a file changes.
constexpr quint32 Version = 2;
// Magic, version and checksum; the entry count follows.
constexpr qint64 PrefixBytes = 16;
// More modes than any fixture has: the entry is damaged.
constexpr quint32 MaxModes = 4096;
// The fewest bytes a string of the table takes (its length), a reference to one, a mode (name
// and count), and an entry (four texts, two counts, size, time and problem).
constexpr qint64 MinStringBytes = 4;
constexpr qint64 RefBytes = 4;
constexpr qint64 MinModeBytes = 8;
constexpr qint64 MinEntryBytes = 4 * RefBytes + 4 + 16 + RefBytes + 4;
// The count of the texts' table, which even a cache of no entry holds.
constexpr qint64 TableCountBytes = 4;

void setVersion(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_6_4);
}

// The entries are written as plain little-endian numbers after one table of every distinct text
// (libraries repeat their makers, formats, categories and mode names): a warm start then makes
// each text once and copies it into the entries by reference, instead of decoding a stream
// string by string.
class Writer
{
public:
    explicit Writer(QByteArray &out) : m_out(out) { }
    template <typename T> void number(T value)
    {
        const T little = qToLittleEndian(value);
        m_out.append(reinterpret_cast<const char *>(&little), sizeof little);
    }
    void text(const QString &text)
    {
        number(quint32(text.size()));
        const qsizetype at = m_out.size();
        m_out.resize(at + 2 * text.size());
        qToLittleEndian<quint16>(text.utf16(), text.size(), m_out.data() + at);
    }

private:
    QByteArray &m_out;
};

class Reader
{
public:
    Reader(const char *from, const char *to) : m_at(from), m_end(to) { }
    qint64 left() const { return m_end - m_at; }
    bool atEnd() const { return m_at == m_end; }
    template <typename T> bool number(T &value)
    {
        if (left() < qint64(sizeof value))
            return false;
        value = qFromLittleEndian<T>(m_at);
        m_at += sizeof value;
        return true;
    }
    // A list's count is checked against the bytes left before anything is sized by it: a count
    // of four thousand million in a few bytes would otherwise reserve a list of that many.
    bool count(quint32 &value, quint32 most, qint64 minItemBytes)
    {
        return number(value) && value <= most && qint64(value) * minItemBytes <= left();
    }
    bool text(QString &text)
    {
        quint32 units = 0;
        if (!count(units, UINT32_MAX, 2))
            return false;
        text = QString(qsizetype(units), Qt::Uninitialized);
        qFromLittleEndian<quint16>(m_at, units, text.data());
        m_at += 2 * qint64(units);
        return true;
    }

private:
    const char *m_at;
    const char *m_end;
};

// The texts of the entries, each once, in the order they are first used.
class TextTable
{
public:
    quint32 add(const QString &text)
    {
        const auto found = m_ids.constFind(text);
        if (found != m_ids.cend())
            return *found;
        const quint32 id = quint32(m_texts.size());
        m_ids.insert(text, id);
        m_texts << text;
        return id;
    }
    const QStringList &texts() const { return m_texts; }

private:
    QHash<QString, quint32> m_ids;
    QStringList m_texts;
};

void writeFile(Writer &out, TextTable &texts, const CachedFile &file)
{
    const LibraryEntry &e = file.entry;
    for (const QString *text : { &e.file, &e.format, &e.maker, &e.model })
        out.number(texts.add(*text));
    out.number(quint32(e.categories.size()));
    for (const QString &category : e.categories)
        out.number(texts.add(category));
    out.number(e.size);
    out.number(e.modified);
    out.number(texts.add(file.problem));
    out.number(quint32(e.modes.size()));
    for (const LibraryMode &mode : e.modes) {
        out.number(texts.add(mode.name));
        out.number(qint32(mode.channelCount));
    }
}

// Reads the entries' references to the table, which must name its texts in the order of first
// use, as the writer puts them: other bytes would decode to files that encode differently.
class TextRefs
{
public:
    explicit TextRefs(const QStringList &texts) : m_texts(texts) { }
    bool read(Reader &in, QString &text)
    {
        quint32 id = 0;
        if (!in.number(id) || id > m_next || id >= quint32(m_texts.size()))
            return false;
        if (id == m_next)
            ++m_next;
        text = m_texts[id];
        return true;
    }
    bool allUsed() const { return m_next == quint32(m_texts.size()); }

private:
    const QStringList &m_texts;
    quint32 m_next = 0;
};

bool readFile(Reader &in, TextRefs &texts, CachedFile &file)
{
    LibraryEntry &e = file.entry;
    for (QString *text : { &e.file, &e.format, &e.maker, &e.model }) {
        if (!texts.read(in, *text))
            return false;
    }
    quint32 categories = 0;
    if (!in.count(categories, UINT32_MAX, RefBytes))
        return false;
    e.categories.resize(categories);
    for (QString &category : e.categories) {
        if (!texts.read(in, category))
            return false;
    }
    quint32 modes = 0;
    if (!in.number(e.size) || !in.number(e.modified) || !texts.read(in, file.problem)
        || !in.count(modes, MaxModes, MinModeBytes))
        return false;
    e.modes.resize(modes);
    for (LibraryMode &mode : e.modes) {
        qint32 count = 0;
        if (!texts.read(in, mode.name) || !in.number(count))
            return false;
        mode.channelCount = count;
    }
    return true;
}

bool isOurRegularFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// Renames whatever lies at `path` out of the way (a link itself, not its target); removes it
// when even that fails, as a folder left in its place keeps the cache from being written.
bool setAside(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::rename(name.constData(), QFile::encodeName(setAsidePath(path)).constData()) == 0)
        return true;
    return ::unlink(name.constData()) == 0;
}

bool readAll(int fd, char *to, qint64 size)
{
    while (size > 0) {
        const ssize_t got = ::read(fd, to, size_t(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        size -= got;
    }
    return true;
}

// Whether `folder` is a folder of the user's itself, not a link to one: the cache is read and
// written only in such a folder, as a link would put it wherever the link points.
enum class Folder { Missing, Ours, NotOurs };
Folder folderAt(const QString &folder)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return errno == ENOENT ? Folder::Missing : Folder::NotOurs;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() ? Folder::Ours : Folder::NotOurs;
}

// The bytes of the regular file at `path`, in a folder opened without following a link, opened
// itself without following a link or waiting on a FIFO, and read no further than its size
// allows; nothing when it is not a cache of a size we read (`hostile` then says whether it is
// anything but a regular file of ours).
std::optional<QByteArray> readBounded(const QString &path, bool &hostile)
{
    hostile = false;
    const QFileInfo where(path);
    const int folder = ::open(QFile::encodeName(where.absolutePath()).constData(),
        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return std::nullopt;
    const QByteArray name = QFile::encodeName(where.fileName());
    struct stat before = {};
    if (::fstatat(folder, name.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0) {
        ::close(folder);
        return std::nullopt;
    }
    // Not even opened otherwise: opening a device may do something.
    if (!isOurRegularFile(before)) {
        ::close(folder);
        hostile = true;
        return std::nullopt;
    }
    const int fd
        = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    ::close(folder);
    if (fd < 0) {
        hostile = errno == ELOOP;
        return std::nullopt;
    }
    std::optional<QByteArray> bytes;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !isOurRegularFile(info) || info.st_ino != before.st_ino
        || info.st_dev != before.st_dev) {
        hostile = true; // swapped since the look
    } else if (info.st_size >= HeaderBytes && info.st_size <= MaxBytes) {
        QByteArray head(HeaderBytes, Qt::Uninitialized);
        if (readAll(fd, head.data(), HeaderBytes) && sizeFits(head, info.st_size)) {
            QByteArray all(info.st_size, Qt::Uninitialized);
            std::copy(head.cbegin(), head.cend(), all.begin());
            if (readAll(fd, all.data() + HeaderBytes, info.st_size - HeaderBytes))
                bytes = std::move(all);
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace

quint64 checksum(QByteArrayView bytes)
{
    // A word at a time, multiplied and folded: Qt's CRC-16 (qChecksum) goes byte by byte and
    // took 35 ms of a warm start over a 32 000-file cache.
    constexpr quint64 Odd = 0x9e3779b97f4a7c15ULL;
    quint64 sum = quint64(bytes.size()) * Odd;
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    const auto mix = [&](quint64 word) {
        sum = (sum ^ word) * Odd;
        sum ^= sum >> 29;
    };
    for (; left >= 8; at += 8, left -= 8)
        mix(qFromLittleEndian<quint64>(at));
    quint64 tail = 0;
    for (qsizetype i = 0; i < left; ++i)
        tail |= quint64(quint8(at[i])) << (8 * i);
    mix(tail);
    return sum;
}

bool sizeFits(const QByteArray &head, qint64 size)
{
    if (head.size() < HeaderBytes || size < HeaderBytes || size > MaxBytes)
        return false;
    QDataStream in(head.sliced(PrefixBytes, HeaderBytes - PrefixBytes));
    setVersion(in);
    qint32 count = 0;
    in >> count;
    return in.status() == QDataStream::Ok && count >= 0
        && size - HeaderBytes <= TableCountBytes + qint64(count) * MaxEntryBytes;
}

QByteArray encode(const QList<CachedFile> &files)
{
    TextTable texts;
    QByteArray entries;
    Writer entriesOut(entries);
    for (const CachedFile &file : files)
        writeFile(entriesOut, texts, file);
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        setVersion(out);
        out << qint32(files.size());
    }
    Writer out(payload);
    out.number(quint32(texts.texts().size()));
    for (const QString &text : texts.texts())
        out.text(text);
    payload += entries;
    QByteArray bytes;
    QDataStream head(&bytes, QIODevice::WriteOnly);
    setVersion(head);
    head << Magic << Version << checksum(payload);
    bytes += payload;
    return bytes;
}

std::optional<QList<CachedFile>> decode(const QByteArray &bytes)
{
    if (!sizeFits(bytes, bytes.size()))
        return std::nullopt;
    QDataStream head(bytes.first(HeaderBytes));
    setVersion(head);
    quint32 magic = 0;
    quint32 version = 0;
    quint64 sum = 0;
    qint32 count = 0;
    head >> magic >> version >> sum >> count; // not negative: sizeFits() saw to that
    if (magic != Magic || version != Version
        || checksum(QByteArrayView(bytes).sliced(PrefixBytes)) != sum)
        return std::nullopt;
    Reader in(bytes.constData() + HeaderBytes, bytes.constData() + bytes.size());
    quint32 textCount = 0;
    if (!in.count(textCount, UINT32_MAX, MinStringBytes)
        || qint64(count) * MinEntryBytes > in.left() - qint64(textCount) * MinStringBytes)
        return std::nullopt;
    QStringList texts;
    texts.reserve(textCount);
    // Each text once: a table that repeats one would encode to other bytes.
    QSet<QString> distinct;
    distinct.reserve(textCount);
    for (quint32 i = 0; i < textCount; ++i) {
        QString text;
        if (!in.text(text))
            return std::nullopt;
        distinct.insert(text);
        texts << std::move(text);
    }
    if (distinct.size() != texts.size())
        return std::nullopt;
    TextRefs refs(texts);
    QList<CachedFile> files(count);
    for (CachedFile &file : files) {
        if (!readFile(in, refs, file))
            return std::nullopt;
    }
    // Bytes after the last entry, or texts no entry uses, are damage too.
    if (!in.atEnd() || !refs.allUsed())
        return std::nullopt;
    return files;
}

QString setAsidePath(const QString &path)
{
    return path + QStringLiteral(".set-aside");
}

Loaded read(const QString &path)
{
    Loaded loaded;
    if (path.isEmpty())
        return loaded;
    const QString folder = QFileInfo(path).absolutePath();
    if (folderAt(folder) == Folder::NotOurs) {
        if (setAside(folder))
            loaded.problem = LibraryMsg::cacheFolderNotOurs(folder, setAsidePath(folder));
        return loaded;
    }
    bool hostile = false;
    const std::optional<QByteArray> bytes = readBounded(path, hostile);
    std::optional<QList<CachedFile>> files;
    if (bytes)
        files = decode(*bytes);
    if (files) {
        loaded.files = std::move(*files);
        return loaded;
    }
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return loaded; // none yet
    if (setAside(path))
        loaded.problem = hostile ? LibraryMsg::cacheNotOurs(path, setAsidePath(path))
                                 : LibraryMsg::cacheDamaged(path, setAsidePath(path));
    return loaded;
}

bool write(const QString &path, const QList<CachedFile> &files)
{
    if (path.isEmpty())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (folderAt(folder) == Folder::NotOurs && !setAside(folder))
        return false;
    if (!QDir().mkpath(folder) || folderAt(folder) != Folder::Ours)
        return false;
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) == 0 && !isOurRegularFile(info) && !setAside(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(encode(files));
    // QSaveFile writes to the target of a link at the path, so a link planted since the look
    // above must keep it from committing.
    if (::lstat(name.constData(), &info) == 0 && !isOurRegularFile(info)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace qx7::LibraryCache
