#include "gdtfarchive.h"

#include "gdtfmessages.h"
#include "model/messages.h"

#include <QHash>
#include <QStringList>

#include <zip.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace qx7::Import {

namespace {

const char DescriptionName[] = "description.xml";

struct ArchiveCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct EntryCloser
{
    void operator()(zip_file_t *entry) const { zip_fclose(entry); }
};

GdtfArchiveRead refused(QString why)
{
    return GdtfArchiveRead { .description = {}, .error = std::move(why) };
}

// The archive over `archive`'s bytes; null when they are no zip.
std::unique_ptr<zip_t, ArchiveCloser> openZip(const QByteArray &archive)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(
        archive.constData(), static_cast<zip_uint64_t>(archive.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    std::unique_ptr<zip_t, ArchiveCloser> zip(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip)
        zip_source_free(source);
    zip_error_fini(&error);
    return zip;
}

// Where description.xml is in the archive and how large it says it is.
struct DescriptionEntry
{
    zip_int64_t index = -1;
    zip_uint64_t size = 0;
};

// Why one entry makes the archive unsafe; `total` adds up what the entries declare.
std::optional<QString> entryFault(
    const zip_stat_t &stat, const GdtfArchiveLimits &limits, qint64 &total)
{
    const QString name = QString::fromUtf8(stat.name);
    if (climbsOut(name))
        return Msg::gdtfPathClimbsOut(name);
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return Msg::gdtfEncrypted(name);
    if ((stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method != ZIP_CM_STORE
        && stat.comp_method != ZIP_CM_DEFLATE)
        return Msg::gdtfCompression(name);
    const qint64 size = stat.size > zip_uint64_t(limits.maxTotalSize)
        ? limits.maxTotalSize + 1
        : static_cast<qint64>(stat.size);
    total += size;
    if (total > limits.maxTotalSize)
        return Msg::gdtfTooLarge(limits.maxTotalSize);
    const qint64 packed = static_cast<qint64>(
        std::min<zip_uint64_t>(stat.comp_size, zip_uint64_t(limits.maxTotalSize)));
    if (size > limits.ratioFloor && size > limits.maxRatio * std::max<qint64>(packed, 1))
        return Msg::gdtfBomb(name);
    return std::nullopt;
}

// The path an unpacking tool makes of an entry's name: "." and empty pieces dropped, ".."
// applied, '\\' as '/', letter case folded as file systems that ignore it do. Two entries of one
// path are one file for one tool and another for the next.
QString unpackedPath(const QString &name)
{
    QStringList pieces;
    for (const auto part : QStringView(name).split(u'/')) {
        for (const auto piece : part.split(u'\\')) {
            if (piece == u"..") {
                if (!pieces.isEmpty())
                    pieces.removeLast();
            } else if (!piece.isEmpty() && piece != u".") {
                pieces << piece.toString().toCaseFolded();
            }
        }
    }
    return pieces.join(u'/');
}

// The first name in the central directory that holds a NUL, which the zip library shows as a
// blank while other tools end the name there; nothing when none does or the directory cannot be
// walked (the zip library then refuses the archive itself).
std::optional<QString> nameWithNul(const QByteArray &archive)
{
    const auto read = [&archive](qsizetype at, int bytes) -> std::optional<quint64> {
        if (at < 0 || at + bytes > archive.size())
            return std::nullopt;
        quint64 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | quint8(archive[at + i]);
        return value;
    };
    // The end record, within the last 64 KiB (its comment) of the archive.
    const qsizetype end = archive.lastIndexOf("PK\x05\x06");
    if (end < 0 || archive.size() - end > 22 + 0xffff)
        return std::nullopt;
    std::optional<quint64> entries = read(end + 10, 2);
    std::optional<quint64> offset = read(end + 16, 4);
    if (entries == 0xffffu || offset == 0xffffffffu) { // ZIP64: the record its locator names
        const std::optional<quint64> record = read(end - 20 + 8, 8);
        if (read(end - 20, 4) != 0x07064b50u || !record
            || read(qsizetype(*record), 4) != 0x06064b50u)
            return std::nullopt;
        entries = read(qsizetype(*record) + 32, 8);
        offset = read(qsizetype(*record) + 48, 8);
    }
    if (!entries || !offset || *offset > quint64(archive.size()))
        return std::nullopt;
    qsizetype at = qsizetype(*offset);
    for (quint64 i = 0; i < *entries; ++i) {
        const std::optional<quint64> nameSize = read(at + 28, 2);
        const std::optional<quint64> extraSize = read(at + 30, 2);
        const std::optional<quint64> commentSize = read(at + 32, 2);
        if (read(at, 4) != 0x02014b50u || !nameSize || !extraSize || !commentSize
            || at + 46 + qsizetype(*nameSize) > archive.size())
            return std::nullopt;
        const QByteArray name = archive.sliced(at + 46, qsizetype(*nameSize));
        if (name.contains('\0'))
            return QString::fromUtf8(name).replace(QChar(0), u"\\0"_s);
        at += 46 + qsizetype(*nameSize + *extraSize + *commentSize);
    }
    return std::nullopt;
}

// Checks every entry and finds description.xml; why the archive is refused, if it is.
std::optional<QString> findDescription(
    zip_t *zip, const GdtfArchiveLimits &limits, DescriptionEntry &description)
{
    const zip_int64_t entries = zip_get_num_entries(zip, 0);
    if (entries < 0 || entries > limits.maxEntries)
        return Msg::gdtfTooManyEntries(limits.maxEntries);
    qint64 total = 0;
    QHash<QString, QString> paths; // unpackedPath() of each entry, and its name
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0
            || !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)
            || !(stat.valid & ZIP_STAT_COMP_SIZE))
            return Msg::gdtfNotZip();
        if (auto fault = entryFault(stat, limits, total))
            return fault;
        const QString name = QString::fromUtf8(stat.name);
        const QString path = unpackedPath(name);
        if (const auto seen = paths.constFind(path); seen != paths.cend())
            return Msg::gdtfNamesCollide(seen.value(), name);
        paths.insert(path, name);
        if (qstrcmp(stat.name, DescriptionName) == 0) {
            if (description.index >= 0)
                return Msg::gdtfDescriptionTwice();
            description = { .index = i, .size = stat.size };
        }
    }
    if (description.index < 0)
        return Msg::gdtfNoDescription();
    if (description.size > zip_uint64_t(limits.maxDescriptionSize))
        return Msg::gdtfDescriptionTooLarge(limits.maxDescriptionSize);
    return std::nullopt;
}

GdtfArchiveRead unpack(zip_t *zip, const DescriptionEntry &description)
{
    std::unique_ptr<zip_file_t, EntryCloser> entry(
        zip_fopen_index(zip, static_cast<zip_uint64_t>(description.index), 0));
    if (!entry)
        return refused(Msg::gdtfDescriptionUnreadable());
    // Never more than one byte beyond the declared size: a longer stream is a lie.
    const qint64 declared = static_cast<qint64>(description.size);
    QByteArray bytes(declared + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const zip_int64_t n = zip_fread(
            entry.get(), bytes.data() + got, static_cast<zip_uint64_t>(bytes.size() - got));
        if (n < 0)
            return refused(Msg::gdtfDescriptionUnreadable());
        if (n == 0)
            break;
        got += n;
    }
    if (got != declared)
        return refused(Msg::gdtfDescriptionUnreadable());
    bytes.truncate(got);
    return GdtfArchiveRead { .description = std::move(bytes), .error = {} };
}

} // namespace

bool climbsOut(const QString &entryPath)
{
    if (entryPath.startsWith(u'/') || entryPath.startsWith(u'\\'))
        return true;
    // "C:..." names a drive wherever it is unpacked on Windows.
    if (entryPath.size() >= 2 && entryPath.at(1) == u':')
        return true;
    int depth = 0;
    for (const auto part : QStringView(entryPath).split(u'/')) {
        for (const auto piece : part.split(u'\\')) {
            if (piece == u"..") {
                if (--depth < 0)
                    return true;
            } else if (!piece.isEmpty() && piece != u".") {
                ++depth;
            }
        }
    }
    return false;
}

GdtfArchiveRead readGdtfDescription(const QByteArray &archive, const GdtfArchiveLimits &limits)
{
    const auto zip = openZip(archive);
    if (!zip)
        return refused(Msg::gdtfNotZip());
    if (const std::optional<QString> name = nameWithNul(archive))
        return refused(Msg::gdtfNameHoldsNul(*name));
    DescriptionEntry description;
    if (auto fault = findDescription(zip.get(), limits, description))
        return refused(std::move(*fault));
    return unpack(zip.get(), description);
}

} // namespace qx7::Import
