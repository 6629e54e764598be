#pragma once

#include "definition.h"

#include "model/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <span>

// The fixture library formats the editor and `ldf` import, in one table: the Open dialog's
// filters, what a drop or the command line accepts, and which reader reads a file all come
// from here. Adding a format is its folder, one row in formats.cpp and one name in
// formats/CMakeLists.txt (docs/import.md).

namespace qx7::Import {

struct Format
{
    QLatin1StringView name; // "QLC+": short and never translated, for Definition::format
    // The Open dialog's filter before translation (context "Formats"), e.g. "QLC+ fixture
    // definitions (*.qxf)"; filter() is what the user reads.
    const char *filterSource;
    // File name suffixes without the dot, blank-separated, compared ignoring letter case.
    QLatin1StringView suffixes;
    // Whether the first bytes of a file (at most SniffBytes) look like this format.
    bool (*sniff)(QByteArrayView firstBytes);
    // Reads a whole file; `fileName` is what messages call it. Never blocks, never throws: bad
    // bytes are a refusal that names the file.
    Result<Definition> (*read)(const QByteArray &bytes, const QString &fileName);
    // Larger files are refused before they are read.
    qint64 maxBytes;

    QString filter() const;
    bool hasSuffix(const QString &path) const;
};

// How much of a file the sniffs see.
constexpr qsizetype SniffBytes = 4096;

// Every format, in the order the Open dialog lists them.
std::span<const Format> formats();

// The format of a file: the one whose sniff recognises the first bytes, preferring one whose
// suffix the path has as well; else the one whose suffix the path has (its reader then says
// what is wrong); nullptr when neither content nor suffix names a format.
const Format *formatFor(const QString &path, QByteArrayView firstBytes);

// A file's format by its name alone, for a drop or a command line before the file is read:
// whether the suffix belongs to a format.
const Format *formatForSuffix(const QString &path);

// How readDefinition() tells a file's format.
enum class Recognise {
    ContentOrSuffix, // as formatFor(): a file with a format's suffix goes to its reader
    // Only what a format's sniff recognises: a library folder's other files are no fault.
    ContentOnly,
};

// Reads a fixture definition file of any format. Refused with a message that names the file:
// a path that is missing, a folder, not a regular file (a FIFO or device would block), larger
// than the format's cap, unreadable, in no known format (Reason::DefinitionUnknownFormat), or
// that its reader refuses.
Result<Definition> readDefinition(const QString &path, Recognise by = Recognise::ContentOrSuffix);

// The refusals of reading a definition, for the readers and for whoever reads a file itself,
// each naming the file as `file`. The model knows no format, so each carries its whole message
// (formats/importmessages.h) in Refusal::text.
// A file that cannot be read; `why` is one of Msg::definition… or the system's words.
Refusal unreadableDefinition(const QString &file, const QString &why);
// A file in no format of the table: the message lists their filters.
Refusal unknownFormat(const QString &file);
// What a reader refuses; `why` is its own account, starting with the format's name.
Refusal invalidDefinition(const QString &file, const QString &why);
// A file that only names another definition of its library, which is read on its own.
Refusal definitionElsewhere(const QString &file, const QString &why);

// The XML parser compares each attribute of a tag with all before it, so a tag of 50 000
// attributes takes seconds: the XML readers refuse a tag of more than this many (real fixtures
// have at most 14) before parsing.
constexpr qsizetype MaxXmlAttributes = 256;
// The most attributes a start tag of `xml` has, counted in one pass without parsing: the `=`
// outside quoted values, comments, CDATA sections and processing instructions.
qsizetype mostXmlAttributes(QByteArrayView xml);

// What a name alone says a channel is, by the words of each kind in the languages manuals are
// written in (the chart reader's table, formats/chart/chartwords.cpp): a channel of that kind,
// colour and fine byte when a word names the kind for sure, otherwise of unknown kind. The
// warnings read labels with it, so that the import and the checks know the same words.
Channel channelNamed(const QString &name);

// The Open dialog's filters of all formats, one per format, joined with ";;".
QString dialogFilters();
// "*.qxf *.json …": every suffix, for an "all supported files" filter.
QString dialogPatterns();

} // namespace qx7::Import
