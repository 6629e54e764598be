#include "chart.h"

#include "charttexts.h"
#include "swatchcolour.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "text/printable.h"

#include <QBuffer>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace qx7::Chart {

namespace {

// A derived table takes as many columns of a row of the chart as this before the next one
// goes below it; a table wider than that has a row of its own.
constexpr int ColumnsSideBySide = 14;

const QString Style = uR"(
body { font-family: sans-serif; font-size: 8pt; color: #000000; background-color: #ffffff; }
h1 { font-size: 15pt; margin: 0; }
p.sub { margin: 0 0 4pt 0; color: #404040; }
h2 { font-size: 9pt; margin: 6pt 0 2pt 0; }
table.data { border-collapse: collapse; }
table.data th, table.data td { border: 1px solid #808080; padding: 1px 4px; }
table.data th { background-color: #e8e8e8; font-weight: bold; }
td.number { text-align: right; }
td.swatch { width: 16px; border: 1px solid #404040; }
td.cell { vertical-align: top; padding: 0 10px 0 0; }
)"_s;

// Every text of the fixture: nothing in it may open a tag, end a line or turn the text around.
QString escaped(const QString &text)
{
    return printable(text).toHtmlEscaped();
}

QString cell(const QString &text, const char *kind = nullptr)
{
    return kind ? u"<td class=\"%1\">%2</td>"_s.arg(QLatin1StringView(kind), text)
                : u"<td>"_s + text + u"</td>"_s;
}

QString headerRow(const QStringList &headings)
{
    QString row = u"<tr>"_s;
    for (const QString &heading : headings)
        row += u"<th>"_s + heading.toHtmlEscaped().replace(u'\n', u"<br>"_s) + u"</th>"_s;
    return row + u"</tr>\n"_s;
}

QString channelTable(const Fixture &fixture)
{
    if (fixture.channelCount == 0)
        return u"<p>"_s + Text::chartNoChannels().toHtmlEscaped() + u"</p>\n"_s;
    bool strobes = false;
    for (int row = 0; row < fixture.channelCount; ++row)
        strobes = strobes || fixture.attributeOf(row) == Attr::ShutterStrobe;
    QStringList headings { Text::chartChannelColumn(), Text::chartAttributeColumn(),
        Text::chartLabelColumn(), Text::chartDefaultColumn() };
    if (strobes)
        headings << Text::chartStrobeColumn();
    QString table = u"<table class=\"data\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n"_s
        + headerRow(headings);
    for (int row = 0; row < fixture.channelCount; ++row) {
        const ChannelRow &channel = fixture.rows[row];
        table += u"<tr>"_s + cell(QString::number(row + 1), "number")
            + cell(QString::fromLatin1(attributeText(fixture.attributeOf(row))).toHtmlEscaped())
            + cell(escaped(channel.label)) + cell(escaped(channel.defaultValue), "number");
        if (strobes) {
            QString range;
            const int record = fixture.strobeRecordOf(row);
            if (fixture.attributeOf(row) == Attr::ShutterStrobe && record < StrobeRecords) {
                const StrobeRecord &strobe = fixture.strobeRanges[record];
                range = Text::chartStrobeRange(strobe.minimum, strobe.maximum, strobe.defaultLevel)
                            .toHtmlEscaped();
            }
            table += cell(range);
        }
        table += u"</tr>\n"_s;
    }
    return table + u"</table>\n"_s;
}

struct GridTable
{
    QString html;
    int columns = 0;
};

// The steps of a grid that hold levels, in the columns in use (bound to a channel, or holding
// levels); the colour grids add a swatch per group after its columns. Nothing for a grid
// without such a column.
GridTable gridTable(const Fixture &fixture, Grid grid, const QString &title)
{
    const LevelTable &levels = fixture.grid(grid);
    const GridShape shape = gridShape(grid);
    const bool swatches = grid == Grid::ColourMix || grid == Grid::Cmy;
    QList<int> shown;
    int steps = 0;
    for (int column = 0; column < levels.columnCount(); ++column) {
        bool used = fixture.boundChannel(grid, column) != 0;
        for (int row = 0; row < levels.rowCount(); ++row) {
            if (levels.hasValue(column, row)) {
                used = true;
                steps = qMax(steps, row + 1);
            }
        }
        if (used)
            shown << column;
    }
    if (shown.isEmpty() || steps == 0)
        return {};
    QList<int> groups; // with a swatch, after the group's last column shown
    QStringList headings { Text::chartStepColumn() };
    for (qsizetype at = 0; at < shown.size(); ++at) {
        const int column = shown[at];
        const int channel = fixture.boundChannel(grid, column);
        const QString caption = levels.caption(column);
        headings << (channel ? Text::chartBoundColumn(caption, channel) : caption);
        const int group = column / shape.kinds;
        if (swatches && (at + 1 == shown.size() || shown[at + 1] / shape.kinds != group)) {
            groups << group;
            headings << Text::chartSwatchColumn(group + 1);
        }
    }
    QString table = u"<h2>"_s + title.toHtmlEscaped() + u"</h2>\n"_s
        + u"<table class=\"data\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n"_s
        + headerRow(headings);
    for (int row = 0; row < steps; ++row) {
        table += u"<tr>"_s + cell(QString::number(row + 1), "number");
        for (qsizetype at = 0; at < shown.size(); ++at) {
            const int column = shown[at];
            table += cell(escaped(levels.cell(column, row)), "number");
            const int group = column / shape.kinds;
            if (!swatches || !groups.contains(group)
                || (at + 1 < shown.size() && shown[at + 1] / shape.kinds == group))
                continue;
            std::array<int, 6> mix {};
            for (int kind = 0; kind < shape.kinds; ++kind)
                mix[std::size_t(kind)] = levels.number(group * shape.kinds + kind, row);
            const QString colour = mixedColour(grid, std::span(mix).first(std::size_t(shape.kinds)))
                                       .name(QColor::HexRgb);
            table += u"<td class=\"swatch\" bgcolor=\"%1\" style=\"background-color: %1\">"
                     u"&nbsp;&nbsp;&nbsp;</td>"_s.arg(colour);
        }
        table += u"</tr>\n"_s;
    }
    return { table + u"</table>\n"_s, int(headings.size()) };
}

} // namespace

QString html(const Fixture &fixture, const QString &source)
{
    const QString name = fixture.name.isEmpty() ? Text::chartUnnamed() : fixture.name;
    QString page = u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>"_s
        + escaped(Text::chartTitle(name)) + u"</title>\n<style>"_s + Style
        + u"</style>\n</head>\n<body>\n<h1>"_s + escaped(name) + u"</h1>\n<p class=\"sub\">"_s
        + Text::chartChannelCount(fixture.channelCount).toHtmlEscaped();
    if (!source.isEmpty())
        page += u" · "_s + escaped(Text::chartSource(source));
    page += u"</p>\n<h2>"_s + Text::chartChannels().toHtmlEscaped() + u"</h2>\n"_s
        + channelTable(fixture);

    const std::pair<Grid, QString> grids[] = {
        { Grid::ColourMix, Text::chartColourMix() },
        { Grid::Cmy, Text::chartCmy() },
        { Grid::ColourWheel, Text::chartColourWheel() },
        { Grid::Gobo, Text::chartGobo() },
        { Grid::Shows, Text::chartShows() },
    };
    // The derived tables side by side while they fit, so that a chart stays on one or two pages.
    QString rows;
    QString row;
    int columns = 0;
    for (const auto &[grid, title] : grids) {
        const GridTable table = gridTable(fixture, grid, title);
        if (table.html.isEmpty())
            continue;
        if (columns > 0 && columns + table.columns > ColumnsSideBySide) {
            rows += u"<tr>"_s + row + u"</tr>\n"_s;
            row.clear();
            columns = 0;
        }
        row += u"<td class=\"cell\" valign=\"top\">\n"_s + table.html + u"</td>\n"_s;
        columns += table.columns;
    }
    if (!row.isEmpty())
        rows += u"<tr>"_s + row + u"</tr>\n"_s;
    if (!rows.isEmpty())
        page += u"<table cellspacing=\"0\" cellpadding=\"0\">\n"_s + rows + u"</table>\n"_s;
    return page + u"</body>\n</html>\n"_s;
}

namespace {

// The chart laid out on pages of the printable area of `layout`.
void layOut(QTextDocument &document, const Fixture &fixture, const QString &source,
    const QPageLayout &layout)
{
    QFont font(u"sans-serif"_s);
    font.setPointSizeF(8);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(html(fixture, source));
    document.setPageSize(layout.paintRect(QPageLayout::Point).size());
}

QPageLayout pdfLayout(QPageSize::PageSizeId paper)
{
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
        QPageLayout::Millimeter);
}

} // namespace

void print(const Fixture &fixture, const QString &source, QPagedPaintDevice &device)
{
    QTextDocument document;
    layOut(document, fixture, source, device.pageLayout());
    document.print(&device);
}

QByteArray pdf(const Fixture &fixture, const QString &source, QPageSize::PageSizeId paper)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(pdfLayout(paper));
        writer.setCreator(QStringLiteral("Orvia QX7 Profile Creator"));
        writer.setTitle(Text::chartTitle(
            fixture.name.isEmpty() ? Text::chartUnnamed() : printable(fixture.name)));
        print(fixture, source, writer);
    }
    return buffer.data();
}

int pageCount(const Fixture &fixture, const QString &source, QPageSize::PageSizeId paper)
{
    QTextDocument document;
    layOut(document, fixture, source, pdfLayout(paper));
    return document.pageCount();
}

} // namespace qx7::Chart
