// Any bytes as the library's cache: decoding gives nothing or files that encode to the same
// bytes, and never sizes anything beyond what the bytes hold. Random bytes seldom get past the
// checksum, so they go in a second time as the entries under a header of the right checksum.
// That cache is then read as a file as well, grown sparse to 3 GiB when the input's first byte
// is odd: the reader must refuse a file larger than its entries can be before reading it, which
// libFuzzer's memory limits (2 GB unless told) and -timeout hold it to.
#include "fuzzcheck.h"

#include "library/librarycache.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

namespace {

std::optional<QList<qx7::CachedFile>> decoded(const QByteArray &bytes)
{
    std::optional<QList<qx7::CachedFile>> files = qx7::LibraryCache::decode(bytes);
    if (files)
        qx7::fuzz::require(
            qx7::LibraryCache::encode(*files) == bytes, "decoded cache encodes to other bytes");
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    decoded(bytes);
    // An empty cache's magic and version, then the checksum of the bytes and the bytes.
    QByteArray framed = qx7::LibraryCache::encode({}).first(8);
    {
        QDataStream out(&framed, QIODevice::WriteOnly | QIODevice::Append);
        out << qx7::LibraryCache::checksum(bytes);
    }
    framed += bytes;
    const std::optional<QList<qx7::CachedFile>> files = decoded(framed);

    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("library-index"));
    const bool grown = size > 0 && (data[0] & 1) != 0;
    {
        QFile file(path);
        qx7::fuzz::require(file.open(QIODevice::WriteOnly) && file.write(framed) == framed.size()
                && (!grown || file.resize(3LL * 1024 * 1024 * 1024)),
            "cannot write the cache file");
    }
    const qx7::LibraryCache::Loaded loaded = qx7::LibraryCache::read(path);
    qx7::fuzz::require(loaded.files == (grown || !files ? QList<qx7::CachedFile>() : *files),
        "the file read gives other files than its bytes");
    QFile::remove(path);
    QFile::remove(qx7::LibraryCache::setAsidePath(path));
    return 0;
}
