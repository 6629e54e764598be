#pragma once

#include "library/librarysearch.h"

#include <QAbstractTableModel>

namespace qx7 {

// The matches of a library search as the library window lists them: maker, model, source and
// the matching modes with their channel counts, best first. Read-only.
class LibraryMatchModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Maker, Model, Source, Modes, ColumnCount };

    explicit LibraryMatchModel(QObject *parent = nullptr);

    void setMatches(const LibrarySearch *search, QList<LibraryMatch> matches);
    const QList<LibraryMatch> &matches() const { return m_matches; }
    // The entry of the match in `row`; nullptr outside the list.
    const LibraryEntry *entry(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const LibrarySearch *m_search = nullptr;
    QList<LibraryMatch> m_matches;
};

} // namespace qx7
