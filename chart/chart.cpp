#include "chart.h"

#include "charttexts.h"
#include "swatchcolour.h"

#include "model/catalogue.h"
#include "model/fixture.h"
#include "text/printable.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace qx7::Chart {

namespace {

// Tables stand side by side while a row of the chart holds no more columns than this (about
// the width of A4 and Letter at its font size); the next one goes below them.
constexpr int ColumnsSideBySide = 26;

const QString Style = uR"(
body { font-family: sans-serif; font-size: 7pt; color: #000000; background-color: #ffffff; }
h1 { font-size: 15pt; margin: 0; }
p.sub { margin: 0 0 4pt 0; color: #404040; }
h2 { font-size: 9pt; margin: 6pt 0 2pt 0; }
table.data { border-collapse: collapse; }
table.data th, table.data td { border: 1px solid #808080; padding: 0 3px; }
table.data th { background-color: #e8e8e8; font-weight: bold; }
td.number { text-align: right; }
td.swatch { width: 16px; border: 1px solid #404040; }
td.cell { vertical-align: top; padding: 0 8px 0 0; }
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
    QString table = u"<table class=\"data\" border=\"1\" cellspacing=\"0\" cellpadding=\"1\">\n"_s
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

// The columns of `grid` in use (bound to a channel, or holding levels) among `columns`, and the
// steps down to the last one that holds a level in any of them.
struct Shown
{
    QList<int> columns;
    int steps = 0;
};

Shown shownOf(const Fixture &fixture, Grid grid, int first, int end)
{
    const LevelTable &levels = fixture.grid(grid);
    Shown shown;
    for (int column = first; column < end; ++column) {
        bool used = fixture.boundChannel(grid, column) != 0;
        for (int row = 0; row < levels.rowCount(); ++row) {
            if (levels.hasValue(column, row)) {
                used = true;
                shown.steps = qMax(shown.steps, row + 1);
            }
        }
        if (used)
            shown.columns << column;
    }
    return shown;
}

// The steps of a grid that hold levels, in `shown`'s columns; a colour group's table adds the
// swatch of each step. Nothing for a grid without such a step.
GridTable gridTable(
    const Fixture &fixture, Grid grid, const QString &title, const Shown &shown, int swatchGroup)
{
    if (shown.columns.isEmpty() || shown.steps == 0)
        return {};
    const LevelTable &levels = fixture.grid(grid);
    const int kinds = gridShape(grid).kinds;
    QStringList headings { Text::chartStepColumn() };
    for (const int column : shown.columns) {
        const int channel = fixture.boundChannel(grid, column);
        const QString caption = levels.caption(column);
        headings << (channel ? Text::chartBoundColumn(caption, channel) : caption);
    }
    if (swatchGroup >= 0)
        headings << Text::chartSwatchColumn(swatchGroup + 1);
    QString table = u"<h2>"_s + title.toHtmlEscaped() + u"</h2>\n"_s
        + u"<table class=\"data\" border=\"1\" cellspacing=\"0\" cellpadding=\"1\">\n"_s
        + headerRow(headings);
    for (int row = 0; row < shown.steps; ++row) {
        table += u"<tr>"_s + cell(QString::number(row + 1), "number");
        for (const int column : shown.columns)
            table += cell(escaped(levels.cell(column, row)), "number");
        if (swatchGroup >= 0) {
            std::array<int, 6> mix {};
            for (int kind = 0; kind < kinds; ++kind)
                mix[std::size_t(kind)] = levels.number(swatchGroup * kinds + kind, row);
            const QString colour
                = mixedColour(grid, std::span(mix).first(std::size_t(kinds))).name(QColor::HexRgb);
            table += u"<td class=\"swatch\" bgcolor=\"%1\" style=\"background-color: %1\">"
                     u"&nbsp;&nbsp;&nbsp;</td>"_s.arg(colour);
        }
        table += u"</tr>\n"_s;
    }
    return { table + u"</table>\n"_s, int(headings.size()) };
}

// The tables of the derived pages in the order of the page bar: the colour grids one table per
// group (a swatch each), the others one table each.
QList<GridTable> gridTables(const Fixture &fixture)
{
    QList<GridTable> tables;
    const std::pair<Grid, QString> whole[] = {
        { Grid::ColourWheel, Text::chartColourWheel() },
        { Grid::Gobo, Text::chartGobo() },
        { Grid::Shows, Text::chartShows() },
    };
    for (const Grid grid : { Grid::ColourMix, Grid::Cmy }) {
        const GridShape shape = gridShape(grid);
        for (int group = 0; group < shape.groups; ++group) {
            const QString title = grid == Grid::ColourMix ? Text::chartColourMix(group + 1)
                                                          : Text::chartCmy(group + 1);
            tables << gridTable(fixture, grid, title,
                shownOf(fixture, grid, group * shape.kinds, (group + 1) * shape.kinds), group);
        }
    }
    for (const auto &[grid, title] : whole)
        tables << gridTable(
            fixture, grid, title, shownOf(fixture, grid, 0, fixture.grid(grid).columnCount()), -1);
    return tables;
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

    // The derived tables side by side while they fit, so that a chart stays on one or two pages.
    QString rows;
    QString row;
    int columns = 0;
    for (const GridTable &table : gridTables(fixture)) {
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

// The chart laid out on the pages of `device`, at its resolution, so that it prints at the
// size it was laid out at.
void layOut(QTextDocument &document, const Fixture &fixture, const QString &source,
    QPagedPaintDevice &device)
{
    document.documentLayout()->setPaintDevice(&device);
    QFont font(u"sans-serif"_s);
    font.setPointSizeF(7);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(html(fixture, source));
    document.setPageSize(device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
}

void setPdfLayout(QPdfWriter &writer, QPageSize::PageSizeId paper)
{
    writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait,
        QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
}

} // namespace

void print(const Fixture &fixture, const QString &source, QPagedPaintDevice &device)
{
    QTextDocument document;
    layOut(document, fixture, source, device);
    document.print(&device);
}

QByteArray pdf(const Fixture &fixture, const QString &source, QPageSize::PageSizeId paper)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setPdfLayout(writer, paper);
        writer.setCreator(QStringLiteral("Orvia QX7 Profile Creator"));
        writer.setTitle(Text::chartTitle(
            fixture.name.isEmpty() ? Text::chartUnnamed() : printable(fixture.name)));
        print(fixture, source, writer);
    }
    return buffer.data();
}

} // namespace qx7::Chart
