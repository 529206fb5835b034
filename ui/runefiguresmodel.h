#pragma once

#include "reading/journalstatistics.h"

#include <QAbstractTableModel>
#include <optional>
#include <span>
#include <vector>

namespace stavemere {

// The runes' counts as a table, one row per rune in the runes' order: the chart's figures for
// those who read them rather than look at bars. Empty when there is nothing to count.
class RuneFiguresModel : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RuneFiguresModel)

public:
    enum Column { Rune, CameUp, ByChance, Reversed, Merkstave, BeyondChance, ColumnCount };

    explicit RuneFiguresModel(QObject* parent = nullptr);
    ~RuneFiguresModel() override;

    void SetFigures(const RuneStatistics& runes, std::span<const FacingTally> facings);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        RuneIndex rune = 0;
        ChanceComparison comparison;
        std::optional<int> reversed;  // none where the rune cannot lie reversed
        std::optional<int> merkstave; // none for the Blank
    };
    QVariant Display(const Row& row, int column) const;

    std::vector<Row> m_rows;
};

} // namespace stavemere
