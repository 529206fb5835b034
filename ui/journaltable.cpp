/*
 * Keeps every journal reading in m_rows and shows a filtered, sorted list of indices into it,
 * m_shown, through the Qt table-model calls. m_held maps each file's path to its place in m_rows
 * so that Put can replace a reading in place. Each change resets the model and then either
 * rebuilds m_shown by filtering and sorting every row or, while m_tiesInArrivalOrder holds, merges
 * new rows in or drops rows without sorting again. A sort the person asks for clears that flag, so
 * the next change rebuilds the list in full.
 */
#include "ui/journaltable.h"

#include "app/keptreadingtexts.h"
#include "document/readingnames.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <iterator>

namespace stavemere {

namespace {

// When the text has no newline, indexOf gives -1 and left(-1) returns the whole string; for "Will
// it rain?\nSoon" the cell shows "Will it rain?".
QString FirstLine(const std::u16string& text) {
    const QString whole = QString::fromStdU16String(text);
    return whole.left(whole.indexOf(QLatin1Char('\n')));
}

QString StoneText(const Stone& stone) {
    // An upright stone shows its rune's name alone; any other facing follows in brackets, as "name
    // (facing)".
    if (stone.facing == Upright)
        return RuneName(stone.rune);
    return QStringLiteral("%1 (%2)").arg(RuneName(stone.rune), FacingName(stone.facing));
}

QString RunesText(const Reading& reading) {
    QStringList stones;
    for (const Stone& stone : reading.stones)
        stones.append(StoneText(stone));
    return stones.join(QStringLiteral(", "));
}

// The cell text for each column; Compare falls back on it too, so the Name, Question and Runes
// columns sort by exactly what they show.
QString CellText(const KeptReading& kept, int column) {
    const Reading& reading = kept.reading;
    switch (column) {
    case JournalTable::CastAt: {
        // The count of castAt's duration is read as seconds since the epoch, then shown as the
        // local short date and short time joined by a space.
        const QDateTime cast =
            QDateTime::fromSecsSinceEpoch(reading.castAt.time_since_epoch().count()).toLocalTime();
        const QLocale locale;
        return locale.toString(cast.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
               locale.toString(cast.time(), QLocale::ShortFormat);
    }
    case JournalTable::Name:
        return QString::fromStdU16String(reading.userName);
    case JournalTable::Question:
        return FirstLine(reading.userQuestion);
    case JournalTable::Spread:
        return SpreadName(reading.spread);
    case JournalTable::StoneType:
        return StoneTypeName(reading.stoneType);
    case JournalTable::Runes:
        return RunesText(reading);
    case JournalTable::Notes:
        // A reading with no notes shows a blank cell rather than 0; otherwise the number of its
        // notes.
        return kept.notes.empty() ? QString() : QString::number(kept.notes.size());
    }
    return {};
}

// Negative, zero or positive as `a` sorts before, with or after `b` in `column`, ascending.
int Compare(const KeptReading& a, const KeptReading& b, int column) {
    const Reading& x = a.reading;
    const Reading& y = b.reading;
    // Columns with an order of their own compare by value rather than by shown text: cast time,
    // the enum order of spread and stone type, and the number of notes.
    switch (column) {
    case JournalTable::CastAt:
        return x.castAt < y.castAt ? -1 : (y.castAt < x.castAt ? 1 : 0);
    case JournalTable::Spread:
        return static_cast<int>(x.spread) - static_cast<int>(y.spread);
    case JournalTable::StoneType:
        return static_cast<int>(x.stoneType) - static_cast<int>(y.stoneType);
    case JournalTable::Notes:
        return static_cast<int>(a.notes.size()) - static_cast<int>(b.notes.size());
    default:
        return QString::localeAwareCompare(CellText(a, column), CellText(b, column));
    }
}

} // namespace

JournalTable::JournalTable(QObject* parent) : QAbstractTableModel(parent) {}

int JournalTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ShownCount();
}

int JournalTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalTable::data(const QModelIndex& index, int role) const {
    // Rows past the shown count give no data rather than reach ShownRow, whose at() would throw.
    if (!index.isValid() || index.row() >= ShownCount())
        return {};
    const KeptReading& kept = ShownRow(index.row()).entry.kept;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return CellText(kept, index.column());
    case Qt::ToolTipRole:
        // The whole of what a narrow column cuts short.
        switch (index.column()) {
        case CastAt:
            return CastTimeText(kept.reading);
        case Question:
            return QString::fromStdU16String(kept.reading.userQuestion);
        case Name:
        case Runes:
            return CellText(kept, index.column());
        default:
            return {};
        }
    default:
        return {};
    }
}

QVariant JournalTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case CastAt:
        return QStringLiteral("Cast");
    case Name:
        return QStringLiteral("Name");
    case Question:
        return QStringLiteral("Question");
    case Spread:
        return QStringLiteral("Spread");
    case StoneType:
        return QStringLiteral("Stones");
    case Runes:
        return QStringLiteral("Runes");
    case Notes:
        return QStringLiteral("Notes");
    }
    return {};
}

void JournalTable::sort(int column, Qt::SortOrder order) {
    m_sortColumn = column;
    m_sortOrder = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each persistent index is first turned into the m_rows index its row points at, so that after
    // sorting it can be found again and moved to its new row in the same column.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> rowsBefore;
    for (const QModelIndex& index : before)
        rowsBefore.push_back(m_shown[static_cast<std::size_t>(index.row())]);
    SortShown();
    // Stable sorting keeps whatever order it found among rows that tie in column and cast time,
    // which need not be the order they came in; so Put and SetFilter rebuild the list in full
    // until a Refilter sets the flag again.
    m_tiesInArrivalOrder = false;
    QModelIndexList after;
    for (std::size_t i = 0; i < rowsBefore.size(); ++i) {
        const auto at = std::ranges::find(m_shown, rowsBefore[i]);
        after.append(index(static_cast<int>(at - m_shown.begin()), before[int(i)].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Ties go newest first whatever the column, so equal names list in the order they came.
bool JournalTable::ShownBefore(std::size_t a, std::size_t b) const {
    const KeptReading& x = m_rows[a].entry.kept;
    const KeptReading& y = m_rows[b].entry.kept;
    const int order = Compare(x, y, m_sortColumn);
    if (order != 0)
        return m_sortOrder == Qt::AscendingOrder ? order < 0 : order > 0;
    return y.reading.castAt < x.reading.castAt;
}

void JournalTable::SortShown() {
    std::ranges::stable_sort(m_shown,
                             [this](std::size_t a, std::size_t b) { return ShownBefore(a, b); });
}

void JournalTable::Put(std::vector<JournalRow> rows) {
    beginResetModel();
    const std::size_t firstNew = m_rows.size();
    bool replaced = false;
    for (JournalRow& row : rows) {
        if (const auto at = m_held.constFind(row.entry.path); at != m_held.cend()) {
            // A path repeated within one call also lands here the second time, so the later row
            // wins and the call counts as a replacement.
            m_rows[*at] = std::move(row);
            replaced = true;
        } else {
            m_held.insert(row.entry.path, m_rows.size());
            m_rows.push_back(std::move(row));
        }
    }
    // A journal is read a slice at a time: sorting every row again for each slice would cost
    // the square of the journal's size over the whole reading.
    if (replaced || !m_tiesInArrivalOrder)
        Refilter();
    else
        ShowArrivals(firstNew);
    endResetModel();
}

// The rows from `first` on are new, and the shown rows sorted with ties in the order they came:
// the new rows the filter lets through, sorted among themselves, merge in where sorting every
// row again would put them, after the rows that came before them in a tie.
void JournalTable::ShowArrivals(std::size_t first) {
    std::vector<std::size_t> arrived;
    for (std::size_t i = first; i < m_rows.size(); ++i) {
        const JournalRow& row = m_rows[i];
        if (Matches(m_filter, m_filterWords, row.entry.kept, row.searchable))
            arrived.push_back(i);
    }
    const auto before = [this](std::size_t a, std::size_t b) { return ShownBefore(a, b); };
    std::ranges::stable_sort(arrived, before);
    std::vector<std::size_t> shown;
    shown.reserve(m_shown.size() + arrived.size());
    // std::merge takes from m_shown first when two rows are equivalent, so an older row stays
    // ahead of a new one with the same column value and cast time; with 3 rows shown and 2 new
    // ones passing the filter, the list ends with 5.
    std::ranges::merge(m_shown, arrived, std::back_inserter(shown), before);
    m_shown = std::move(shown);
}

void JournalTable::Remove(const QString& path) {
    const auto at = m_held.constFind(path);
    if (at == m_held.cend())
        return;
    beginResetModel();
    // Erasing shifts every later row down by one, so m_held is rebuilt and m_shown refiltered:
    // removing row 2 of 5 moves rows 3 and 4 to 2 and 3.
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(*at));
    m_held.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_held.insert(m_rows[i].entry.path, i);
    Refilter();
    endResetModel();
}

void JournalTable::Clear() {
    beginResetModel();
    m_rows.clear();
    m_held.clear();
    m_shown.clear();
    // An empty list trivially has its ties in arrival order; the filter, its words and the sort
    // column stay for the rows that come next.
    m_tiesInArrivalOrder = true;
    endResetModel();
}

void JournalTable::SetFilter(const JournalFilter& filter) {
    beginResetModel();
    const JournalFilter wider = m_filter;
    const QStringList widerWords = m_filterWords;
    m_filter = filter;
    m_filterWords = FoldedWords(filter.words);
    // A letter typed onto a search only narrows it: only the rows shown may stay.
    if (m_tiesInArrivalOrder && Narrows(m_filter, m_filterWords, wider, widerWords))
        Narrow();
    else
        Refilter();
    endResetModel();
}

void JournalTable::Refilter() {
    m_shown.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const JournalRow& row = m_rows[i];
        if (Matches(m_filter, m_filterWords, row.entry.kept, row.searchable))
            m_shown.push_back(i);
    }
    SortShown();
    // m_shown is built in m_rows order and stable-sorted, so ties fall in the order rows were
    // first put, which is what the flag promises.
    m_tiesInArrivalOrder = true;
}

// The shown rows that the filter still lets through, in the order they are shown.
void JournalTable::Narrow() {
    // erase_if keeps the survivors in their relative order, so the list stays sorted and needs no
    // sort.
    std::erase_if(m_shown, [this](std::size_t i) {
        const JournalRow& row = m_rows[i];
        return !Matches(m_filter, m_filterWords, row.entry.kept, row.searchable);
    });
}

const JournalRow& JournalTable::ShownRow(int row) const {
    // at() on both vectors throws std::out_of_range for a row outside the shown list rather than
    // read past it.
    return m_rows.at(m_shown.at(static_cast<std::size_t>(row)));
}

int JournalTable::ShownRowOf(const QString& path) const {
    // A linear search over the shown rows; -1 both for a path never put and for one the filter
    // hides.
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        if (m_rows[m_shown[i]].entry.path == path)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<const JournalRow*> JournalTable::ShownRows() const {
    // The pointers lead into m_rows and may dangle once Put, Remove or Clear changes it.
    std::vector<const JournalRow*> shown;
    shown.reserve(m_shown.size());
    for (const std::size_t i : m_shown)
        shown.push_back(&m_rows[i]);
    return shown;
}

} // namespace stavemere
