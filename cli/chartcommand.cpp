/*
 * Runs `ldf chart`. The output's name picks the format: PDF for .pdf, and HTML for .html, .htm or
 * standard output. --paper picks A4 or Letter. The opened fixture is then laid out by Chart and
 * written whole.
 */
#include "commands.h"

#include "console.h"
#include "ldftexts.h"

#include "chart.h"
#include "model/fixture.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace qx7::cli {

int runChart(const Invocation &call)
{
    const QString &file = call.files.first();
    const QString &output = call.output;
    const bool toStdout = isStandardOutput(output);
    // Standard output always gets HTML, even under a name ending in .pdf.
    const bool pdf = !toStdout && output.endsWith(u".pdf"_s, Qt::CaseInsensitive);
    if (!toStdout && !pdf && !output.endsWith(u".html"_s, Qt::CaseInsensitive)
        && !output.endsWith(u".htm"_s, Qt::CaseInsensitive))
        return usageError(Text::chartOutputKind(output));
    QPageSize::PageSizeId paper = QPageSize::A4;
    if (call.has(Option::Paper)) {
        if (call.paper.compare(u"letter"_s, Qt::CaseInsensitive) == 0)
            paper = QPageSize::Letter;
        else if (call.paper.compare(u"a4"_s, Qt::CaseInsensitive) != 0)
            return usageError(Text::unknownPaper(call.paper));
    }
    // The file is opened only after the options pass, so a bad output name or paper fails before
    // any input is read.
    const std::optional<Fixture> fixture = openForOutput(file, output);
    if (!fixture)
        return Failure;
    // Standard input has no file name, so the source stays empty and the chart leaves that line
    // out.
    const QString source = isStandardOutput(file) ? QString() : QFileInfo(file).fileName();
    return writeOutput(
        output, pdf ? Chart::pdf(*fixture, source, paper) : Chart::html(*fixture, source).toUtf8());
}

} // namespace qx7::cli
