#include "ui/journaltable.h"

#include "app/keptreadingtexts.h"
#include "document/readingnames.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <algorithm>

namespace stavemere {

namespace {

QString FirstLine(const std::u16string& text) {
    const QString whole = QString::fromStdU16String(text);
    return whole.left(whole.indexOf(QLatin1Char('\n')));
}

QString StoneText(const Stone& stone) {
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

QString CellText(const KeptReading& kept, int column) {
    const Reading& reading = kept.reading;
    switch (column) {
    case JournalTable::CastAt: {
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
        return kept.notes.empty() ? QString() : QString::number(kept.notes.size());
    }
    return {};
}

// Negative, zero or positive as `a` sorts before, with or after `b` in `column`, ascending.
int Compare(const KeptReading& a, const KeptReading& b, int column) {
    const Reading& x = a.reading;
    const Reading& y = b.reading;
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
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> rowsBefore;
    for (const QModelIndex& index : before)
        rowsBefore.push_back(m_shown[static_cast<std::size_t>(index.row())]);
    SortShown();
    QModelIndexList after;
    for (std::size_t i = 0; i < rowsBefore.size(); ++i) {
        const auto at = std::ranges::find(m_shown, rowsBefore[i]);
        after.append(index(static_cast<int>(at - m_shown.begin()), before[int(i)].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void JournalTable::SortShown() {
    // Ties go newest first whatever the column, so equal names list in the order they came.
    std::ranges::stable_sort(m_shown, [this](std::size_t a, std::size_t b) {
        const KeptReading& x = m_rows[a].entry.kept;
        const KeptReading& y = m_rows[b].entry.kept;
        const int order = Compare(x, y, m_sortColumn);
        if (order != 0)
            return m_sortOrder == Qt::AscendingOrder ? order < 0 : order > 0;
        return y.reading.castAt < x.reading.castAt;
    });
}

void JournalTable::Put(std::vector<JournalRow> rows) {
    beginResetModel();
    QHash<QString, std::size_t> held;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        held.insert(m_rows[i].entry.path, i);
    for (JournalRow& row : rows) {
        if (const auto at = held.constFind(row.entry.path); at != held.cend()) {
            m_rows[*at] = std::move(row);
        } else {
            held.insert(row.entry.path, m_rows.size());
            m_rows.push_back(std::move(row));
        }
    }
    Refilter();
    endResetModel();
}

void JournalTable::Remove(const QString& path) {
    const auto at = std::ranges::find_if(
        m_rows, [&path](const JournalRow& row) { return row.entry.path == path; });
    if (at == m_rows.end())
        return;
    beginResetModel();
    m_rows.erase(at);
    Refilter();
    endResetModel();
}

void JournalTable::Clear() {
    beginResetModel();
    m_rows.clear();
    m_shown.clear();
    endResetModel();
}

void JournalTable::SetFilter(const JournalFilter& filter) {
    beginResetModel();
    m_filter = filter;
    m_filterWords = FoldedWords(filter.words);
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
}

const JournalRow& JournalTable::ShownRow(int row) const {
    return m_rows.at(m_shown.at(static_cast<std::size_t>(row)));
}

int JournalTable::ShownRowOf(const QString& path) const {
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        if (m_rows[m_shown[i]].entry.path == path)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<const JournalRow*> JournalTable::ShownRows() const {
    std::vector<const JournalRow*> shown;
    shown.reserve(m_shown.size());
    for (const std::size_t i : m_shown)
        shown.push_back(&m_rows[i]);
    return shown;
}

} // namespace stavemere
