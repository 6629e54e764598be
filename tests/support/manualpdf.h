#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <utility>

// PDF manuals made on the spot, as a word processor prints them: text in columns, one A4 page
// after another. Needs a QGuiApplication (the offscreen platform will do).
namespace qx7::test {

// One line of a page: its cells, each at its column in points from the left margin.
using PdfLine = QList<std::pair<int, QString>>;
using PdfPage = QList<PdfLine>;

inline QByteArray manualPdf(const QList<PdfPage> &pages, int pointSize = 10, int lineHeight = 16)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSize(pointSize);
    painter.setFont(font);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        int y = 40;
        for (const PdfLine &line : pages[p]) {
            for (const auto &[x, text] : line)
                painter.drawText(40 + x, y, text);
            y += lineHeight;
        }
    }
    painter.end();
    return bytes;
}

} // namespace qx7::test
