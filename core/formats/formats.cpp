#include "formats.h"

#include "formats/gdtf/gdtfreader.h"
#include "formats/ofl/oflreader.h"
#include "formats/qlc/qlcreader.h"

#include "formats/importmessages.h"
#include "model/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace qx7::Import {

namespace {

constexpr qint64 MiB = 1024 * 1024;

// Adding a format: its reader, and one row here.
const auto Formats = std::to_array<Format>({
    { QLatin1StringView("QLC+"), QLatin1StringView("QLC+ fixture definitions (*.qxf)"),
        QLatin1StringView("qxf"), &looksLikeQlcDefinition, &readQlcDefinition, 16 * MiB },
    { QLatin1StringView("OFL"), QLatin1StringView("Open Fixture Library fixtures (*.json)"),
        QLatin1StringView("json"), &looksLikeOflFixture, &readOflFixture, 16 * MiB },
    // A zip with images and 3D models beside description.xml, which alone is unpacked.
    { QLatin1StringView("GDTF"), QLatin1StringView("GDTF fixtures (*.gdtf)"),
        QLatin1StringView("gdtf"), &looksLikeGdtf, &readGdtfDefinition, 256 * MiB },
});

} // namespace

bool Format::hasSuffix(const QString &path) const
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return false;
    for (const QString &part : QString(suffixes).split(u' ', Qt::SkipEmptyParts)) {
        if (suffix.compare(part, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::span<const Format> formats()
{
    return Formats;
}

const Format *formatFor(const QString &path, QByteArrayView firstBytes)
{
    const QByteArrayView head = firstBytes.first(std::min(firstBytes.size(), SniffBytes));
    const Format *sniffed = nullptr;
    for (const Format &format : Formats) {
        if (!format.sniff(head))
            continue;
        if (format.hasSuffix(path))
            return &format;
        if (!sniffed)
            sniffed = &format;
    }
    return sniffed ? sniffed : formatForSuffix(path);
}

const Format *formatForSuffix(const QString &path)
{
    for (const Format &format : Formats) {
        if (format.hasSuffix(path))
            return &format;
    }
    return nullptr;
}

Result<Definition> readDefinition(const QString &path, Recognise by)
{
    const QString shown = QDir::toNativeSeparators(path);
    const auto unreadable = [&shown](const QString &why) {
        return Refusal { .reason = Reason::DefinitionUnreadable, .file = shown, .text = why };
    };
    const QFileInfo info(path);
    if (!info.exists())
        return unreadable(Msg::definitionMissing());
    if (info.isDir())
        return unreadable(Msg::definitionIsFolder());
    // A FIFO or a device could be read for ever.
    if (!info.isFile())
        return unreadable(Msg::definitionNotRegular());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    const QByteArray head = file.peek(SniffBytes);
    const Format *format = formatFor(path, head);
    if (format && by == Recognise::ContentOnly && !format->sniff(head))
        format = nullptr;
    if (!format) {
        QStringList known;
        for (const Format &f : Formats)
            known << f.filter;
        return Refusal { .reason = Reason::DefinitionUnknownFormat,
            .file = shown,
            .text = known.join(QStringLiteral(", ")) };
    }
    if (file.size() > format->maxBytes)
        return unreadable(Msg::definitionTooLarge(format->maxBytes));
    // Read no more than the cap even if the file grows meanwhile.
    const QByteArray bytes = file.read(format->maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable(file.errorString());
    if (bytes.size() > format->maxBytes)
        return unreadable(Msg::definitionTooLarge(format->maxBytes));
    Result<Definition> read = format->read(bytes, shown);
    if (read.value)
        read.value->format = format->name;
    return read;
}

QString dialogFilters()
{
    QStringList filters;
    for (const Format &format : Formats)
        filters << format.filter;
    return filters.join(QStringLiteral(";;"));
}

QString dialogPatterns()
{
    QStringList patterns;
    for (const Format &format : Formats) {
        for (const QString &part : QString(format.suffixes).split(u' ', Qt::SkipEmptyParts))
            patterns << QStringLiteral("*.") + part;
    }
    return patterns.join(u' ');
}

} // namespace qx7::Import
