/*
 * Shows one spread's PlaceStatistics as a table model: SetFigures swaps in new figures under a
 * model reset, and data reads each cell's tally from the flat places vector, with column 0 holding
 * rune names. Each tally's comparison decides whether its count is marked, spoken as beyond chance
 * and set in the beyond-chance font.
 */
#include "ui/placefiguresmodel.h"

#include "document/readingnames.h"
#include "reading/chancesentences.h"
#include "ui/journalstatisticstexts.h"
#include "ui/statisticsfont.h"

namespace stavemere {

PlaceFiguresModel::PlaceFiguresModel(QObject* parent) : QAbstractTableModel(parent) {}

PlaceFiguresModel::~PlaceFiguresModel() = default;

void PlaceFiguresModel::SetFigures(PlaceStatistics places) {
    beginResetModel();
    m_places = std::move(places);
    endResetModel();
}

int PlaceFiguresModel::PlaceCount() const {
    // The tallies run place by place, RuneCount of them per place, so 5 × RuneCount tallies give 5
    // places.
    return static_cast<int>(m_places.places.size()) / RuneCount;
}

int PlaceFiguresModel::rowCount(const QModelIndex& parent) const {
    // With no readings counted the table has no rows, though its columns stay.
    return parent.isValid() || m_places.readings == 0 ? 0 : RuneCount;
}

int PlaceFiguresModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1 + PlaceCount();
}

const PlaceTally* PlaceFiguresModel::TallyAt(const QModelIndex& index) const {
    if (!index.isValid() || index.column() < 1 || index.row() >= rowCount())
        return nullptr;
    // The statistics hold the tallies by place, then by rune.
    const auto at = static_cast<std::size_t>((index.column() - 1) * RuneCount + index.row());
    // Column 2, row 3 reads the tally at RuneCount + 3; an index past the vector gives null rather
    // than a tally.
    return at < m_places.places.size() ? &m_places.places[at] : nullptr;
}

QVariant PlaceFiguresModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (index.column() == 0) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return RuneName(static_cast<RuneIndex>(index.row() + 1));
        return {};
    }
    const PlaceTally* tally = TallyAt(index);
    if (!tally)
        return {};
    const bool beyond = tally->comparison.BeyondChance();
    const int count = tally->comparison.observed;
    switch (role) {
    case Qt::DisplayRole:
        return beyond ? QStringLiteral("%1 %2").arg(count).arg(statisticstexts::BeyondChanceMark())
                      : QString::number(count);
    case Qt::AccessibleTextRole:
        return beyond ? statisticstexts::BeyondChanceSpoken(count) : QString::number(count);
    case Qt::ToolTipRole:
        return QString::fromStdU16String(PlaceSentence(*tally, m_places.spread, m_places.readings));
    case Qt::TextAlignmentRole:
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        // Only counts beyond chance get a font; an empty variant leaves the view's own.
        return beyond ? QVariant(DesignFont(BeyondChanceFont)) : QVariant();
    default:
        return {};
    }
}

QVariant PlaceFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Section n past 0 is place n, matching the column numbering TallyAt uses.
    return section == 0 ? statisticstexts::ColumnRune() : statisticstexts::PlaceColumn(section);
}

} // namespace stavemere
