#pragma once

#include "document/journalscan.h"
#include "document/journalsearch.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <vector>

namespace stavemere {

// One reading of the journal as the page lists it: its file as read, and what a search sees.
struct JournalRow {
    JournalEntry entry;
    SearchableReading searchable;
};

// The journal's readings as a table, narrowed by a filter and sorted by a column: newest first
// until the person sorts otherwise. It holds every reading; the filter only hides rows, so
// widening the search again costs no reading of files.
class JournalTable : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalTable)

public:
    enum Column { CastAt, Name, Question, Spread, StoneType, Runes, Notes, ColumnCount };

    explicit JournalTable(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // Adds readings or, for a path already listed, puts the new reading in its place.
    void Put(std::vector<JournalRow> rows);
    void Remove(const QString& path);
    void Clear();
    void SetFilter(const JournalFilter& filter);

    // The rows the filter lets through, in the order shown.
    int ShownCount() const { return static_cast<int>(m_shown.size()); }
    int HeldCount() const { return static_cast<int>(m_rows.size()); }
    const JournalRow& ShownRow(int row) const;
    // The shown row of the reading kept at `path`, or -1.
    int ShownRowOf(const QString& path) const;
    // Every reading the filter lets through, in the order shown.
    std::vector<const JournalRow*> ShownRows() const;

private:
    void Refilter();
    void SortShown();
    void ShowArrivals(std::size_t first);
    void Narrow();
    bool ShownBefore(std::size_t a, std::size_t b) const;

    std::vector<JournalRow> m_rows;
    QHash<QString, std::size_t> m_held; // path to its place in m_rows
    std::vector<std::size_t> m_shown;   // into m_rows
    // Rows that tie in the sort column and the cast time are shown in the order they came, as
    // sorting them afresh shows them; only the person's sorting of a sorted list leaves them in
    // the order it found them. While this holds, rows that come or go are placed without
    // sorting the rest again.
    bool m_tiesInArrivalOrder = true;
    JournalFilter m_filter;
    QStringList m_filterWords;
    int m_sortColumn = CastAt;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
};

} // namespace stavemere
