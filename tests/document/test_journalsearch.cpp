// The journal's search and filters: which kept readings each narrowing lets through.
#include "document/journalsearch.h"

#include <QTest>
#include <chrono>
#include <cstdlib>
#include <ctime>

using namespace stavemere;

// Registers JournalFilter as a meta-type so it can be a QTest data column read by QFETCH.
Q_DECLARE_METATYPE(stavemere::JournalFilter)
using namespace std::chrono_literals;

namespace {

// Runes by their place in the lore's alphabetical table.
constexpr RuneIndex Algiz = 1;
constexpr RuneIndex Fehu = 8;
constexpr RuneIndex Hagalaz = 10;
constexpr RuneIndex Isa = 12;
constexpr RuneIndex Wunjo = 25;

// Builds one kept reading with designated initializers. Every reading shares its birth date and
// program version, so no filter can tell them apart by those.
KeptReading Kept(std::u16string name, std::u16string question, SpreadType spread,
                 StoneType stoneType, std::vector<Stone> stones, std::chrono::sys_seconds castAt,
                 CastBy castBy, std::vector<Note> notes) {
    return {.reading = {.userName = std::move(name),
                        .userBirthDate = u"14/12/1990",
                        .userQuestion = std::move(question),
                        .stoneType = stoneType,
                        .spread = spread,
                        .stones = std::move(stones),
                        .castAt = castAt,
                        .programVersion = "1.0",
                        .castBy = castBy},
            .notes = std::move(notes)};
}

// Four readings that differ in every way a filter can tell apart. The last was cast at 20:00
// UTC, already the next day in the time zone the test runs in (Auckland, UTC+13 in December).
const std::vector<KeptReading>& Journal() {
    // The static vector is built once, so the references Through takes on each call stay valid,
    // and every row sees the same four readings at positions 0 to 3.
    static const std::vector<KeptReading> journal{
        Kept(u"Ada", u"Will it rain?", SpreadType::Single, StoneType::Jade, {{4, Fehu, Upright}},
             std::chrono::sys_days{2026y / 12 / 1} + 1h, CastBy::Program, {}),
        Kept(u"Søren", u"Shall I move to Bergen?\nOr stay?", SpreadType::Norn, StoneType::Gold,
             {{3, Hagalaz, Reversed}, {4, Isa, Upright}, {5, Algiz, Merkstave}},
             std::chrono::sys_days{2026y / 12 / 5} + 1h, CastBy::Hand,
             {{std::chrono::sys_days{2027y / 3 / 1}, u"We moved in MARCH after all."}}),
        Kept(u"Ada", u"New work?", SpreadType::Single, StoneType::Stone, {{4, Wunjo, Upright}},
             std::chrono::sys_days{2026y / 12 / 10} + 1h, CastBy::Program,
             {{std::chrono::sys_days{2026y / 12 / 10}, u"Felt hopeful."}}),
        Kept(u"Björk", u"", SpreadType::Single, StoneType::Ice, {{4, Isa, Upright}},
             std::chrono::sys_days{2026y / 12 / 14} + 20h, CastBy::Program, {}),
    };
    return journal;
}

// Starts from a default JournalFilter, which lets every reading through, and applies the lambda,
// so a row sets only the fields it tests.
template <typename Setter> JournalFilter With(Setter set) {
    JournalFilter filter;
    set(filter);
    return filter;
}

// The positions in Journal() that `filter` lets through, as "0,2".
QString Through(const JournalFilter& filter) {
    // Folds the filter's words once, before the loop, then passes them to Matches with each
    // reading's searchable form.
    const QStringList words = FoldedWords(filter.words);
    QStringList through;
    for (std::size_t i = 0; i < Journal().size(); ++i) {
        const KeptReading& kept = Journal()[i];
        if (Matches(filter, words, kept, MakeSearchable(kept)))
            through.append(QString::number(i));
    }
    // When no reading gets through, the result is an empty string.
    return through.join(QLatin1Char(','));
}

} // namespace

class TestJournalSearch : public QObject {
    Q_OBJECT

private slots:
    // Setting TZ and then calling tzset before any row runs makes the C library's local time the
    // zone the day rows below are written for.
    void initTestCase() {
        qputenv("TZ", "Pacific/Auckland");
        tzset();
    }

    void filtersNarrowTheList_data() {
        QTest::addColumn<JournalFilter>("filter");
        QTest::addColumn<QString>("through");
        const auto words = [](const char* text) {
            JournalFilter filter;
            filter.words = QString::fromUtf8(text);
            return filter;
        };
        QTest::newRow("nothing asked") << JournalFilter{} << "0,1,2,3";
        QTest::newRow("a name") << words("ada") << "0,2";
        // Case folding covers Ø as well as ASCII letters.
        QTest::newRow("a name with a letter outside ASCII, other case") << words("SØREN") << "1";
        QTest::newRow("a word of the question's second line") << words("stay") << "1";
        QTest::newRow("a word of a note, other case") << words("march") << "1";
        QTest::newRow("a rune's name") << words("hagalaz") << "1";
        // Readings 1 and 3 both hold Isa; in reading 1 it is one of three stones.
        QTest::newRow("the start of a rune's name") << words("isa") << "1,3";
        QTest::newRow("every word must be there") << words("  ada   hopeful ") << "2";
        // All words must be found in one reading: "rain" is only in reading 0 and "hopeful" only
        // in reading 2.
        QTest::newRow("words from two readings find neither") << words("rain hopeful") << "";
        // The line break splits the text into two words, found in reading 0's name and in its
        // question.
        QTest::newRow("no match across the parts") << words("ada\nwill") << "0";
        QTest::newRow("a rune") << With([](JournalFilter& f) { f.rune = Isa; }) << "1,3";
        QTest::newRow("a spread") << With([](JournalFilter& f) { f.spread = SpreadType::Norn; })
                                  << "1";
        QTest::newRow("a stone type")
            << With([](JournalFilter& f) { f.stoneType = StoneType::Ice; }) << "3";
        QTest::newRow("with notes")
            << With([](JournalFilter& f) { f.withNotesOnly = true; }) << "1,2";
        QTest::newRow("cast by hand")
            << With([](JournalFilter& f) { f.castBy = CastBy::Hand; }) << "1";
        QTest::newRow("cast by the program")
            << With([](JournalFilter& f) { f.castBy = CastBy::Program; }) << "0,2,3";
        // Reading 1 was cast at 01:00 UTC, 14:00 in the zone set above, on this very day, so the
        // lower bound includes it.
        QTest::newRow("from a day, inclusive")
            << With([](JournalFilter& f) { f.castFrom = QDate(2026, 12, 5); }) << "1,2,3";
        // castTo covers the whole of its day: reading 1, at 14:00 local time, passes, and the
        // later readings do not.
        QTest::newRow("up to a day, inclusive")
            << With([](JournalFilter& f) { f.castTo = QDate(2026, 12, 5); }) << "0,1";
// Windows takes its time zone from the system, not from TZ: the row needs a zone of its own.
#ifndef Q_OS_WIN
        QTest::newRow("the day in the person's time zone, not UTC's") << With([](JournalFilter& f) {
            // Reading 3 was cast at 20:00 UTC, which is 09:00 on the next day at UTC+13. A one-day
            // range on that local day finds it and nothing else.
            f.castFrom = QDate(2026, 12, 15);
            f.castTo = QDate(2026, 12, 15);
        }) << "3";
#endif
        // All four narrowings hold together only for reading 2: Ada, Single, a note, cast by the
        // program.
        QTest::newRow("all at once") << With([](JournalFilter& f) {
            f.words = QStringLiteral("ada");
            f.spread = SpreadType::Single;
            f.withNotesOnly = true;
            f.castBy = CastBy::Program;
        }) << "2";
    }
    void filtersNarrowTheList() {
        QFETCH(JournalFilter, filter);
        QFETCH(QString, through);
        QCOMPARE(Through(filter), through);
    }

    // When it says a filter narrows another, what the first lets through the second does too.
    void aFilterNarrowsAnotherByItsWordsAlone_data() {
        QTest::addColumn<JournalFilter>("wider");
        QTest::addColumn<JournalFilter>("narrower");
        QTest::addColumn<bool>("narrows");
        const auto words = [](const char* text, std::optional<SpreadType> spread = {}) {
            JournalFilter filter;
            filter.words = QString::fromUtf8(text);
            filter.spread = spread;
            return filter;
        };
        // An empty search is narrowed by any single letter.
        QTest::newRow("the first letter") << words("") << words("h") << true;
        QTest::newRow("one more letter") << words("ha") << words("hag") << true;
        QTest::newRow("one letter less") << words("hag") << words("ha") << false;
        // A word that contains another word can match only where the shorter one also matches.
        QTest::newRow("a letter in front") << words("rain") << words("brain") << true;
        QTest::newRow("one more word") << words("ada") << words("ada hopeful") << true;
        QTest::newRow("one word less") << words("ada hopeful") << words("hopeful") << false;
        // Split into "h" and "a", the letters may match apart from each other, where "ha" would
        // not, so the split does not narrow.
        QTest::newRow("a word split in two") << words("ha") << words("h a") << false;
        QTest::newRow("in other case") << words("SØ") << words("sør") << true;
        // A filter that differs in anything besides its words is not counted as narrower, even one
        // that only adds a spread.
        QTest::newRow("the same words, a spread chosen")
            << words("ada") << words("ada", SpreadType::Single) << false;
        QTest::newRow("the same spread, one more letter")
            << words("ad", SpreadType::Single) << words("ada", SpreadType::Single) << true;
    }
    void aFilterNarrowsAnotherByItsWordsAlone() {
        QFETCH(JournalFilter, wider);
        QFETCH(JournalFilter, narrower);
        QFETCH(bool, narrows);
        // The narrower filter and its folded words come first, then the wider filter and its
        // words.
        QCOMPARE(Narrows(narrower, FoldedWords(narrower.words), wider, FoldedWords(wider.words)),
                 narrows);
        // When Narrows answers true, every position the narrower filter lets through must also
        // pass the wider one. A false answer is only compared, never checked against the data.
        if (narrows) {
            const QStringList widerThrough =
                Through(wider).split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString& position :
                 Through(narrower).split(QLatin1Char(','), Qt::SkipEmptyParts))
                QVERIFY(widerThrough.contains(position));
        }
    }
};

QTEST_GUILESS_MAIN(TestJournalSearch)
#include "test_journalsearch.moc"
