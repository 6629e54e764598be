#pragma once

#include "model/catalogue.h"
#include "model/fixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Reading a DMX chart back as a person would: a PDF's text through Poppler's pdftotext and
// pdfinfo, an HTML page through libxml2's parser (xmllint). scripts/install-deps brings both.
namespace qx7::test {

struct Tool
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline Tool runTool(const QString &program, const QStringList &arguments)
{
    Tool tool;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        tool.err = program + QStringLiteral(" is not installed (scripts/install-deps build)");
        return tool;
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return tool;
    tool.exitCode = process.exitCode();
    tool.out = QString::fromUtf8(process.readAllStandardOutput());
    tool.err = QString::fromUtf8(process.readAllStandardError());
    return tool;
}

// The text of a PDF with its lines laid out as on the page.
inline QString pdfText(const QString &pdf)
{
    return runTool(
        QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") })
        .out;
}

// "Pages" and "Page size" of pdfinfo.
inline QString pdfInfo(const QString &pdf, const QString &field)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), { pdf }).out;
    const QRegularExpressionMatch match = QRegularExpression(
        u'^' + field + QStringLiteral(R"(:\s+(.*)$)"), QRegularExpression::MultilineOption)
                                              .match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Whether a line of `text` holds `cells` in turn, blanks between them and around them.
inline bool hasRow(const QString &text, const QStringList &cells)
{
    QStringList quoted;
    for (const QString &cell : cells)
        quoted << QRegularExpression::escape(cell);
    return QRegularExpression(QStringLiteral(R"((^|\s))") + quoted.join(QStringLiteral(R"(\s+)"))
            + QStringLiteral(R"((\s|$))"),
        QRegularExpression::MultilineOption)
        .match(text)
        .hasMatch();
}

// What of the fixture a chart's text lacks: each channel as number, attribute, label and
// default, and each step of a grid that holds levels as its number and its levels (of one
// group, for the colour grids). Empty when it holds all.
inline QStringList chartMisses(const Fixture &fixture, const QString &text)
{
    QStringList misses;
    for (int row = 0; row < fixture.channelCount; ++row) {
        QStringList cells { QString::number(row + 1),
            QString::fromLatin1(attributeText(fixture.attributeOf(row))) };
        if (!fixture.rows[row].label.trimmed().isEmpty())
            cells << fixture.rows[row].label.trimmed();
        cells << fixture.rows[row].defaultValue;
        if (!hasRow(text, cells))
            misses << QStringLiteral("channel: ") + cells.join(u' ');
    }
    for (const Grid grid : AllGrids) {
        // A colour grid is charted one group a table, the others whole.
        const LevelTable &levels = fixture.grid(grid);
        const bool groups = grid == Grid::ColourMix || grid == Grid::Cmy;
        const int width = groups ? gridShape(grid).kinds : levels.columnCount();
        for (int first = 0; first < levels.columnCount(); first += width) {
            for (int row = 0; row < levels.rowCount(); ++row) {
                QStringList cells { QString::number(row + 1) };
                for (int column = first; column < first + width; ++column) {
                    if (levels.hasValue(column, row))
                        cells << levels.cell(column, row);
                }
                if (cells.size() > 1 && !hasRow(text, cells))
                    misses << QStringLiteral("step: ") + cells.join(u' ');
            }
        }
    }
    return misses;
}

} // namespace qx7::test
