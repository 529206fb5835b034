#pragma once

#include "reading/journalstatistics.h"

#include <QAbstractTableModel>

namespace stavemere {

// How often each rune lay in each place of one spread: a row per rune, a column per place after
// the rune's name. A count beyond chance is bold and marked; its sentence is its tool tip. Empty
// when no reading of the spread is counted.
class PlaceFiguresModel : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaceFiguresModel)

public:
    explicit PlaceFiguresModel(QObject* parent = nullptr);
    ~PlaceFiguresModel() override;

    void SetFigures(PlaceStatistics places);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int PlaceCount() const;
    // The tally shown at (row, column), column 1 being place 1; null in the names' column.
    const PlaceTally* TallyAt(const QModelIndex& index) const;

    PlaceStatistics m_places;
};

} // namespace stavemere
