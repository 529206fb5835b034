/*
 * Turns the journal's rune statistics into a six-column table that views and screen readers can
 * read. SetFigures rebuilds every row inside a model reset, pairing each rune's tally with its
 * reversed and merkstave counts looked up in the facing tallies. data then answers each role from
 * the stored rows through Display, so the shown and spoken texts share one formatting. Rows are
 * kept only while the statistics count at least one reading.
 */
#include "ui/runefiguresmodel.h"

#include "document/readingnames.h"
#include "ui/journalstatisticstexts.h"
#include "ui/statisticsfont.h"

#include <QFont>

namespace stavemere {

namespace {
// A linear search of the facing tallies in which the first match wins. A rune with no tally for
// that facing gets no value, which the table shows as the cannot-lie text rather than as zero.
std::optional<int> TimesLying(std::span<const FacingTally> facings, RuneIndex rune, Facing facing) {
    for (const FacingTally& tally : facings)
        if (tally.rune == rune && tally.facing == facing)
            return tally.comparison.observed;
    return std::nullopt;
}

} // namespace

RuneFiguresModel::RuneFiguresModel(QObject* parent) : QAbstractTableModel(parent) {}

RuneFiguresModel::~RuneFiguresModel() = default;

void RuneFiguresModel::SetFigures(const RuneStatistics& runes,
                                  std::span<const FacingTally> facings) {
    // Clearing and refilling between beginResetModel and endResetModel lets attached views forget
    // every old row at once.
    beginResetModel();
    m_rows.clear();
    // With no readings every rune is left out, so the table is empty rather than a column of
    // zeros.
    if (runes.readings > 0)
        for (const RuneTally& tally : runes.runes)
            m_rows.push_back({tally.rune, tally.comparison,
                              TimesLying(facings, tally.rune, stavemere::Reversed),
                              TimesLying(facings, tally.rune, stavemere::Merkstave)});
    endResetModel();
}

int RuneFiguresModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int RuneFiguresModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RuneFiguresModel::Display(const Row& row, int column) const {
    // An absent count shows the cannot-lie text, while a present zero still shows as 0.
    const auto facing = [](const std::optional<int>& count) {
        return count ? QString::number(*count) : statisticstexts::CannotLie();
    };
    switch (column) {
    case Rune:
        return RuneName(row.rune);
    case CameUp:
        return QString::number(row.comparison.observed);
    case ByChance:
        // Expected counts keep one decimal, so an expected 4 shows as 4.0.
        return QString::number(row.comparison.expected, 'f', 1);
    case Reversed:
        return facing(row.reversed);
    case Merkstave:
        return facing(row.merkstave);
    case BeyondChance:
        return row.comparison.BeyondChance() ? statisticstexts::Yes() : statisticstexts::No();
    }
    // Reached only for a column outside the enum, such as ColumnCount.
    return {};
}

QVariant RuneFiguresModel::data(const QModelIndex& index, int role) const {
    // Any index past the stored rows answers with an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    const bool facingColumn = index.column() == Reversed || index.column() == Merkstave;
    switch (role) {
    case Qt::DisplayRole:
        return Display(row, index.column());
    case Qt::AccessibleTextRole:
        // A screen reader hears the spoken form in place of the cannot-lie mark, and every other
        // cell is read as shown.
        if (facingColumn && !(index.column() == Reversed ? row.reversed : row.merkstave))
            return statisticstexts::CannotLieSpoken();
        return Display(row, index.column());
    case Qt::TextAlignmentRole:
        // Words to the left, figures to the right.
        return index.column() == Rune || index.column() == BeyondChance
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        // Only rows beyond chance get a font. The others return an empty value, so the view keeps
        // its own font.
        return row.comparison.BeyondChance() ? QVariant(DesignFont(BeyondChanceFont)) : QVariant();
    default:
        return {};
    }
}

QVariant RuneFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Rune:
        return statisticstexts::ColumnRune();
    case CameUp:
        return statisticstexts::ColumnCameUp();
    case ByChance:
        return statisticstexts::ColumnByChance();
    case Reversed:
        return statisticstexts::ColumnReversed();
    case Merkstave:
        return statisticstexts::ColumnMerkstave();
    case BeyondChance:
        return statisticstexts::ColumnBeyondChance();
    }
    return {};
}

} // namespace stavemere
