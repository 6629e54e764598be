/*
 * Holds the table of import formats and the functions built on it: dialog filters and patterns,
 * detection of a file's format from its first bytes and its suffix, and readDefinition, which
 * checks the path, picks a format with formatFor, applies that format's size cap and hands the
 * bytes to its reader. formatFor and formatForSuffix walk the table in its listed order, so a
 * row's position decides which format wins when several sniffs accept the same bytes. The Refusal
 * builders give each failure a reason code and a message that names the file. channelNamed reuses
 * the chart reader's word table to guess a channel from its name alone.
 */
#include "formats.h"

#include "formats/chart/chartpdf.h"
#include "formats/chart/chartreader.h"
#include "formats/chart/chartwords.h"
#include "formats/gdtf/gdtfreader.h"
#include "formats/ofl/oflreader.h"
#include "formats/qlc/qlcreader.h"

#include "formats/importmessages.h"
#include "text/boundedread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace qx7::Import {

namespace {

// Caps in the table are multiples of this, e.g. 16 * MiB is 16 777 216 bytes, compared against
// QFileInfo sizes and byte counts as qint64.
constexpr qint64 MiB = 1024 * 1024;

// Adding a format: its folder, and one row here.
const auto Formats = std::to_array<Format>({
    { QLatin1StringView("QLC+"), QT_TRANSLATE_NOOP("Formats", "QLC+ fixture definitions (*.qxf)"),
        QLatin1StringView("qxf"), &looksLikeQlcDefinition, &readQlcDefinition, 16 * MiB },
    { QLatin1StringView("OFL"),
        QT_TRANSLATE_NOOP("Formats", "Open Fixture Library fixtures (*.json)"),
        QLatin1StringView("json"), &looksLikeOflFixture, &readOflFixture, 16 * MiB },
    // A zip with images and 3D models beside description.xml, which alone is unpacked.
    { QLatin1StringView("GDTF"), QT_TRANSLATE_NOOP("Formats", "GDTF fixtures (*.gdtf)"),
        QLatin1StringView("gdtf"), &looksLikeGdtf, &readGdtfDefinition, 256 * MiB },
    // A manual's DMX chart: chosen by its suffix only, as any text could be one.
    { QLatin1StringView("Chart"),
        QT_TRANSLATE_NOOP("Formats", "DMX charts as text (*.txt *.csv *.tsv)"),
        QLatin1StringView("txt csv tsv"), &looksLikeChart, &readChartText, 4 * MiB },
    // Its pages' text comes through Poppler (pdf/); a manual with pictures is large.
    { QLatin1StringView("Chart PDF"),
        QT_TRANSLATE_NOOP("Formats", "DMX charts in PDF manuals (*.pdf)"), QLatin1StringView("pdf"),
        &looksLikePdf, &readChartPdf, 64 * MiB },
});

} // namespace

// Translated at each call, so the text follows the language loaded at that moment rather than at
// start-up.
QString Format::filter() const
{
    return QCoreApplication::translate("Formats", filterSource);
}

bool Format::hasSuffix(const QString &path) const
{
    // QFileInfo::suffix() is what follows the last dot, so "lamp.tar.qxf" gives "qxf" and "README"
    // gives an empty suffix.
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return false;
    // Each blank-separated suffix of the row is tried, so "Cue.CSV" matches the chart row "txt csv
    // tsv" because letter case is ignored.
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
    // first() needs a length no larger than the view, hence the min; a file shorter than
    // SniffBytes is sniffed whole.
    const QByteArrayView head = firstBytes.first(std::min(firstBytes.size(), SniffBytes));
    const Format *sniffed = nullptr;
    // The first format whose sniff and suffix both agree wins at once; failing that, the first one
    // that sniffs at all is kept, and only when nothing sniffs does the suffix alone decide.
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
    // Messages show the path with the platform's separators, and that same string is passed to the
    // reader as the file's name.
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists())
        return unreadableDefinition(shown, Msg::definitionMissing());
    if (info.isDir())
        return unreadableDefinition(shown, Msg::definitionIsFolder());
    // A FIFO or a device could be read for ever.
    if (!info.isFile())
        return unreadableDefinition(shown, Msg::definitionNotRegular());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadableDefinition(shown, file.errorString());
    // peek() leaves the read position at the start, so readAtMost below still reads the file from
    // its first byte.
    const QByteArray head = file.peek(SniffBytes);
    const Format *format = formatFor(path, head);
    // With ContentOnly a format found only by suffix is dropped, so a stray file in a library
    // folder gets unknownFormat rather than a reader's complaint.
    if (format && by == Recognise::ContentOnly && !format->sniff(head))
        format = nullptr;
    if (!format)
        return unknownFormat(shown);
    // Refuses on the size the file system reports, before any bytes beyond the sniffed head are
    // read.
    if (file.size() > format->maxBytes)
        return unreadableDefinition(shown, Msg::definitionTooLarge(format->maxBytes));
    // Read no more than the cap even if the file grows meanwhile.
    const QByteArray bytes = readAtMost(file, format->maxBytes);
    if (file.error() != QFileDevice::NoError)
        return unreadableDefinition(shown, file.errorString());
    // Checks the bytes actually read, which can differ from the size reported before reading.
    if (bytes.size() > format->maxBytes)
        return unreadableDefinition(shown, Msg::definitionTooLarge(format->maxBytes));
    Result<Definition> read = format->read(bytes, shown);
    // The format name is stamped from the table only on success, so readers need not set it
    // themselves.
    if (read.value)
        read.value->format = format->name;
    return read;
}

qsizetype mostXmlAttributes(QByteArrayView xml)
{
    const qsizetype size = xml.size();
    qsizetype most = 0;
    qsizetype at = 0;
    // Each pass starts at a '<' and leaves `at` past the end of that construct; an unterminated
    // comment, CDATA or instruction jumps to the end and stops the scan.
    while ((at = xml.indexOf('<', at)) >= 0) {
        const QByteArrayView tag = xml.sliced(at);
        const auto skipPast = [&](QByteArrayView end) {
            const qsizetype found = xml.indexOf(end, at);
            return found < 0 ? size : found + end.size();
        };
        if (tag.startsWith("<!--")) {
            at = skipPast("-->");
            continue;
        }
        if (tag.startsWith("<![CDATA[")) {
            at = skipPast("]]>");
            continue;
        }
        if (tag.startsWith("<?")) {
            at = skipPast("?>");
            continue;
        }
        qsizetype count = 0;
        char quote = 0;
        // Counts '=' up to the first '>' outside quotes, so <a x="1" y='=>'> counts 2: the quoted
        // '=' and '>' are inside values.
        for (++at; at < size; ++at) {
            const char c = xml[at];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                ++count;
            } else if (c == '>') {
                break;
            }
        }
        // Only the largest count is kept, since one oversized tag is enough for the readers to
        // refuse the document.
        most = std::max(most, count);
    }
    return most;
}

Refusal unreadableDefinition(const QString &file, const QString &why)
{
    return Refusal { .reason = Reason::DefinitionUnreadable,
        .file = file,
        .text = Msg::definitionCannotOpen(file, why) };
}

Refusal unknownFormat(const QString &file)
{
    // Lists every format's translated filter, so the message tells the user what the import can
    // read.
    QStringList known;
    for (const Format &format : Formats)
        known << format.filter();
    return Refusal { .reason = Reason::DefinitionUnknownFormat,
        .file = file,
        .text = Msg::definitionUnknownFormat(file, known.join(Msg::listSeparator())) };
}

Refusal invalidDefinition(const QString &file, const QString &why)
{
    return Refusal {
        .reason = Reason::DefinitionInvalid, .file = file, .text = Msg::definitionInvalid(file, why)
    };
}

Refusal definitionElsewhere(const QString &file, const QString &why)
{
    // Uses the same message as invalidDefinition and differs only in its reason code.
    return Refusal { .reason = Reason::DefinitionElsewhere,
        .file = file,
        .text = Msg::definitionInvalid(file, why) };
}

QString dialogFilters()
{
    QStringList filters;
    for (const Format &format : Formats)
        filters << format.filter();
    // For the five rows this gives five filters separated by ";;", in table order.
    return filters.join(QStringLiteral(";;"));
}

QString dialogPatterns()
{
    QStringList patterns;
    for (const Format &format : Formats) {
        // Every suffix of every row gives one pattern, e.g. "*.qxf *.json *.gdtf *.txt *.csv *.tsv
        // *.pdf".
        for (const QString &part : QString(format.suffixes).split(u' ', Qt::SkipEmptyParts))
            patterns << QStringLiteral("*.") + part;
    }
    return patterns.join(u' ');
}

Channel channelNamed(const QString &name)
{
    Channel channel;
    // The name serves as both key and label; only kind, colour and fine byte depend on the guess.
    channel.key = name;
    channel.name = name;
    const Chart::Guess guess = Chart::guessChannel(name);
    // A guess that is not Sure leaves the channel with its default kind and colour rather than a
    // likely wrong one.
    if (guess.sureness != Chart::Sureness::Sure)
        return channel;
    channel.kind = guess.kind;
    channel.colour = guess.colour;
    // A Sure guess that the name is a fine channel sets fine.byte to 1, otherwise it is 0.
    channel.fine.byte = guess.fine ? 1 : 0;
    return channel;
}

} // namespace qx7::Import
