// The journal's table: what it lists, in which order, and that a file read again or gone
// changes its row alone.
#include "ui/journaltable.h"

#include <QTest>
#include <array>
#include <chrono>

using namespace stavemere;
using namespace std::chrono_literals;

namespace {

constexpr RuneIndex Fehu = 8;
constexpr RuneIndex Isa = 12;

// Builds one journal row: a single reversed stone cast at noon of `day`, with a question of two
// lines, so that the Question column shows only its first line, "Why?".
JournalRow Row(const char* path, std::u16string name, std::chrono::sys_days day,
               SpreadType spread = SpreadType::Single, RuneIndex rune = Fehu) {
    KeptReading kept{.reading = {.userName = std::move(name),
                                 .userBirthDate = u"1/1/1990",
                                 .userQuestion = u"Why?\nAnd when?",
                                 .stoneType = StoneType::Jade,
                                 .spread = spread,
                                 .stones = {{4, rune, Reversed}},
                                 .castAt = day + 12h,
                                 .programVersion = "1.0",
                                 .castBy = CastBy::Program},
                     .notes = {}};
    // Made from `kept` before the return below moves `kept` into the entry, so it reads the whole
    // reading.
    const SearchableReading searchable = MakeSearchable(kept);
    // The path is the key that a later Put, Remove and ShownRowOf match rows by.
    return {{QString::fromLatin1(path), std::move(kept), {}}, searchable};
}

// The journal's shown names, top to bottom, as "Cy,Ada".
QString ShownNames(const JournalTable& table) {
    QStringList names;
    for (int row = 0; row < table.rowCount(); ++row)
        names.append(table.data(table.index(row, JournalTable::Name), Qt::DisplayRole).toString());
    return names.join(QLatin1Char(','));
}

// Ada first, then Bo and Cy on one later day: a tie the cast time must break.
JournalTable& Fixture(JournalTable& table) {
    // Added as a, c, b, so the order shown cannot simply be the order of arrival. Bo and Cy share
    // the Cross and Isa, so sorting by spread or by runes ties them, and the cast time puts Cy,
    // the newer, first.
    std::vector<JournalRow> rows;
    rows.push_back(Row("a", u"Ada", std::chrono::sys_days{2026y / 1 / 1}));
    rows.push_back(Row("c", u"Cy", std::chrono::sys_days{2026y / 3 / 1}, SpreadType::Cross, Isa));
    rows.push_back(Row("b", u"Bo", std::chrono::sys_days{2026y / 2 / 1}, SpreadType::Cross, Isa));
    table.Put(std::move(rows));
    return table;
}

// The shown rows' paths, top to bottom.
QString ShownPaths(const JournalTable& table) {
    QStringList paths;
    for (const JournalRow* row : table.ShownRows())
        paths.append(row->entry.path);
    return paths.join(QLatin1Char(','));
}

// Forty readings arriving out of order, with many ties: five cast times, four names (one the
// start of another), three spreads and two runes. Row 17 is read again, renamed.
std::vector<JournalRow> Arrivals(bool readAgain) {
    // Ada is the start of Adam, so typing "ada" matches both and "adam" matches Adam alone.
    constexpr std::array<std::u16string_view, 4> Names{u"Ada", u"Bo", u"Adam", u"Cy"};
    constexpr std::array Spreads{SpreadType::Single, SpreadType::Cross, SpreadType::Norn};
    std::vector<JournalRow> rows;
    for (int i = 0; i < 40; ++i) {
        // 7 and 40 share no factor, so `at` takes each value from 0 to 39 exactly once, out of
        // order: 0, 7, 14, 21, 28, 35, 2, 9 and so on.
        const int at = i * 7 % 40;
        // Row 17 is Bo (17 % 4 = 1) unless it is read again, when it becomes Bea.
        const std::u16string name(readAgain && at == 17 ? u"Bea" : Names[at % 4]);
        // Paths are padded to two digits ("r07"), so they sort as text in the same order as their
        // numbers. The cast day is `at % 5`, and the rune follows the spread: Single (at % 3 == 0)
        // gets Fehu, Cross and Norn get Isa.
        rows.push_back(Row(qPrintable(QStringLiteral("r%1").arg(at, 2, 10, QLatin1Char('0'))), name,
                           std::chrono::sys_days{2026y / 1 / 1} + std::chrono::days(at % 5),
                           Spreads[at % 3], at % 3 == 0 ? Fehu : Isa));
    }
    return rows;
}

// The table the rows make when it sorts them all at once.
QString SortedAtOnce(int column, Qt::SortOrder order, const QString& words, bool readAgain = true) {
    // The reference list: sort and filter are set before any row arrives, and then every row comes
    // in one Put.
    JournalTable table;
    table.sort(column, order);
    JournalFilter filter;
    filter.words = words;
    table.SetFilter(filter);
    table.Put(Arrivals(readAgain));
    return ShownPaths(table);
}

} // namespace

class TestJournalTable : public QObject {
    Q_OBJECT

private slots:
    void listsNewestFirstAndSortsByAnyColumn_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("names");
        // -1 makes no sort call, so this row checks the order the table starts in, newest first.
        QTest::newRow("as it opens") << -1 << Qt::AscendingOrder << "Cy,Bo,Ada";
        QTest::newRow("oldest first")
            << int(JournalTable::CastAt) << Qt::AscendingOrder << "Ada,Bo,Cy";
        QTest::newRow("by name") << int(JournalTable::Name) << Qt::AscendingOrder << "Ada,Bo,Cy";
        QTest::newRow("by name, down")
            << int(JournalTable::Name) << Qt::DescendingOrder << "Cy,Bo,Ada";
        QTest::newRow("by spread, a tie newest first")
            << int(JournalTable::Spread) << Qt::AscendingOrder << "Cy,Bo,Ada";
        // Fehu (Reversed) comes before Isa (Reversed), so Ada leads. Cy and Bo tie and stay newest
        // first.
        QTest::newRow("by runes, a tie newest first")
            << int(JournalTable::Runes) << Qt::AscendingOrder << "Ada,Cy,Bo";
    }
    void listsNewestFirstAndSortsByAnyColumn() {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, names);
        JournalTable table;
        Fixture(table);
        if (column >= 0)
            table.sort(column, order);
        QCOMPARE(ShownNames(table), names);
    }

    void showsEachReadingsParts() {
        JournalTable table;
        Fixture(table);
        const auto cell = [&table](int column) {
            // Row 2 is Ada, the oldest, since the table starts newest first.
            return table.data(table.index(2, column), Qt::DisplayRole).toString();
        };
        QCOMPARE(cell(JournalTable::Question), QStringLiteral("Why?"));
        QCOMPARE(cell(JournalTable::Spread), QStringLiteral("Single"));
        QCOMPARE(cell(JournalTable::StoneType), QStringLiteral("Jade"));
        QCOMPARE(cell(JournalTable::Runes), QStringLiteral("Fehu (Reversed)"));
        QCOMPARE(cell(JournalTable::Notes), QString());
    }

    void aFileReadAgainOrGoneChangesItsRowAlone() {
        JournalTable table;
        Fixture(table);
        std::vector<JournalRow> again;
        // The same path "b" comes again under a new name, so the row is replaced in place and no
        // row is added.
        again.push_back(Row("b", u"Bea", std::chrono::sys_days{2026y / 2 / 1}));
        table.Put(std::move(again));
        QCOMPARE(ShownNames(table), QStringLiteral("Cy,Bea,Ada"));
        table.Remove(QStringLiteral("c"));
        QCOMPARE(ShownNames(table), QStringLiteral("Bea,Ada"));
        // With Cy gone, Ada moves up from row 2 to row 1.
        QCOMPARE(table.ShownRowOf(QStringLiteral("a")), 1);
        QCOMPARE(table.ShownRowOf(QStringLiteral("c")), -1);
        std::vector<JournalRow> renamed;
        renamed.push_back(Row("a", u"Al", std::chrono::sys_days{2026y / 1 / 1}));
        table.Put(std::move(renamed));
        QCOMPARE(ShownNames(table), QStringLiteral("Bea,Al"));
        // Two held: renaming "a" replaced its row and did not add one.
        QCOMPARE(table.HeldCount(), 2);
    }

    // Rows come in slices and the search narrows a letter at a time without the table sorting
    // every row again: the list is the one sorting every row afresh gives, ties and all.
    void slicesAndKeystrokesListAsSortingAllAtOnce_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::newRow("newest first") << int(JournalTable::CastAt) << Qt::DescendingOrder;
        QTest::newRow("oldest first") << int(JournalTable::CastAt) << Qt::AscendingOrder;
        QTest::newRow("by name") << int(JournalTable::Name) << Qt::AscendingOrder;
        QTest::newRow("by spread, down") << int(JournalTable::Spread) << Qt::DescendingOrder;
        QTest::newRow("by runes") << int(JournalTable::Runes) << Qt::AscendingOrder;
    }
    void slicesAndKeystrokesListAsSortingAllAtOnce() {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        std::vector<JournalRow> arrivals = Arrivals(false);
        JournalTable table;
        // Slices of seven: 0–6, 7–13, up to 35–39. The last has five rows, and the min stops the
        // end at 40.
        for (std::size_t first = 0; first < arrivals.size(); first += 7) {
            const auto end = arrivals.begin() + std::min<std::ptrdiff_t>(first + 7, 40);
            table.Put({arrivals.begin() + static_cast<std::ptrdiff_t>(first), end});
            // The sort is set after the first slice, so every later slice must go into an order
            // already sorted.
            if (first == 0)
                table.sort(column, order);
        }
        QCOMPARE(ShownPaths(table), SortedAtOnce(column, order, {}, false));
        std::vector<JournalRow> again;
        // Only r17 is read again, renamed to Bea. The reference is built with the same renaming.
        for (JournalRow& row : Arrivals(true)) {
            if (row.entry.path == QLatin1String("r17"))
                again.push_back(std::move(row));
        }
        table.Put(std::move(again));
        QCOMPARE(ShownPaths(table), SortedAtOnce(column, order, {}));

        // Each string extends the one before, as typing would, so each filter narrows the last.
        for (const char* typed : {"a", "ad", "ada", "adam"}) {
            JournalFilter filter;
            filter.words = QString::fromLatin1(typed);
            table.SetFilter(filter);
            QCOMPARE(ShownPaths(table), SortedAtOnce(column, order, filter.words));
        }
        // Adam is `at % 4 == 2`: 2, 6, up to 38, which is ten of the forty.
        QCOMPARE(table.ShownCount(), 10); // every Adam

        // Sorted by the person by other columns first, which leaves ties in their order; then
        // narrowed: the ties as a fresh sort has them.
        table.SetFilter({});
        // Each sort leaves its ties in the order the one before gave them. The filter after these
        // must still show the ties as a fresh sort of every row would.
        table.sort(JournalTable::Name, Qt::DescendingOrder);
        table.sort(JournalTable::Runes, Qt::DescendingOrder);
        table.sort(column, order);
        JournalFilter typed;
        typed.words = QStringLiteral("a");
        table.SetFilter(typed);
        QCOMPARE(ShownPaths(table), SortedAtOnce(column, order, typed.words));
    }

    void theFilterHidesRowsAndKeepsTheSortOrder() {
        JournalTable table;
        Fixture(table);
        table.sort(JournalTable::Name, Qt::AscendingOrder);
        JournalFilter isa;
        isa.rune = Isa;
        // Only Bo and Cy hold Isa, so Ada is hidden, yet the table still holds all three rows.
        table.SetFilter(isa);
        QCOMPARE(ShownNames(table), QStringLiteral("Bo,Cy"));
        QCOMPARE(table.HeldCount(), 3);
        // Clearing the filter brings Ada back in the name order already chosen, not in the order
        // the table starts in.
        table.SetFilter({});
        QCOMPARE(ShownNames(table), QStringLiteral("Ada,Bo,Cy"));
    }
};

// The table is a model only, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestJournalTable)
#include "test_journaltable.moc"
