#include "gdtfarchive.h"

#include "gdtfmessages.h"
#include "model/messages.h"

#include <zip.h>

#include <memory>
#include <optional>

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

// Checks every entry and finds description.xml; why the archive is refused, if it is.
std::optional<QString> findDescription(
    zip_t *zip, const GdtfArchiveLimits &limits, DescriptionEntry &description)
{
    const zip_int64_t entries = zip_get_num_entries(zip, 0);
    if (entries < 0 || entries > limits.maxEntries)
        return Msg::gdtfTooManyEntries(limits.maxEntries);
    qint64 total = 0;
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0
            || !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)
            || !(stat.valid & ZIP_STAT_COMP_SIZE))
            return Msg::gdtfNotZip();
        if (auto fault = entryFault(stat, limits, total))
            return fault;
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
    DescriptionEntry description;
    if (auto fault = findDescription(zip.get(), limits, description))
        return refused(std::move(*fault));
    return unpack(zip.get(), description);
}

} // namespace qx7::Import
