/*
 * Presents the matches of a library search as a read-only table of four columns over a
 * LibrarySearch that it does not own. Each match holds an index into the search's entries and the
 * indexes of the modes that matched. setMatches swaps the search and the list together inside a
 * model reset, so views drop every index into the old search; the caller keeps that search alive
 * until the next setMatches. data() reaches each entry through entry(), which also checks the row,
 * shows guesses in italics and puts the entry's files in the tooltip.
 */
#include "librarymatchmodel.h"

#include "editortexts.h"

#include <QDir>
#include <QFont>

namespace qx7 {

LibraryMatchModel::LibraryMatchModel(QObject *parent) : QAbstractTableModel(parent) { }

void LibraryMatchModel::setMatches(const LibrarySearch *search, QList<LibraryMatch> matches)
{
    beginResetModel();
    m_search = search;
    m_matches = std::move(matches);
    endResetModel();
}

const LibraryEntry *LibraryMatchModel::entry(int row) const
{
    // Without a search every row counts as out of range, so an empty model answers nullptr for any
    // row.
    if (!m_search || row < 0 || row >= m_matches.size())
        return nullptr;
    return &m_search->entries()[m_matches[row].entry];
}

int LibraryMatchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_matches.size());
}

int LibraryMatchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LibraryMatchModel::data(const QModelIndex &index, int role) const
{
    const LibraryEntry *e = entry(index.row());
    if (!e || !index.isValid())
        return {};
    if (role == Qt::ToolTipRole) {
        const QString file = QDir::toNativeSeparators(e->file);
        if (e->otherFiles.isEmpty())
            return file;
        QStringList others;
        for (const QString &other : e->otherFiles)
            others << QDir::toNativeSeparators(other);
        return Text::libraryAlsoIn(file, others);
    }
    // A guessed match is drawn in italics in every column; this is checked before the display role
    // is.
    if (role == Qt::FontRole && m_matches[index.row()].isGuess()) {
        QFont font;
        font.setItalic(true);
        return font;
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Maker:
        return e->maker;
    case Model:
        return e->model;
    case Source:
        return e->source;
    case Modes: {
        QStringList modes;
        for (const int m : m_matches[index.row()].modes) {
            const LibraryMode &mode = e->modes[m];
            // A mode without a name shows only its channel count, such as "12"; a named mode goes
            // through the brief text together with its count.
            modes << (mode.name.isEmpty() ? QString::number(mode.channelCount)
                                          : Text::libraryModeBrief(mode.name, mode.channelCount));
        }
        return Text::libraryModeList(modes);
    }
    default:
        return {};
    }
}

QVariant LibraryMatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Maker:
        return Text::libraryMaker();
    case Model:
        return Text::libraryModel();
    case Source:
        return Text::librarySource();
    case Modes:
        return Text::libraryModes();
    default:
        return {};
    }
}

} // namespace qx7
