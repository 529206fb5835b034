#include "reading/casting.h"
#include "reading/chancesentences.h"
#include "reading/chisquare.h"
#include "reading/countdistribution.h"
#include "reading/holmcorrection.h"
#include "reading/journalstatistics.h"
#include "scriptedrandom.h"

#include <QtTest>
#include <algorithm>
#include <vector>

using namespace stavemere;
using stavemere::test::ScriptedRandom;

namespace {

constexpr RuneIndex Algiz = 1;
constexpr RuneIndex Ansuz = 2;
constexpr RuneIndex Berkano = 3;
constexpr RuneIndex Blank = 4;
constexpr RuneIndex Dagaz = 5;
constexpr RuneIndex Fehu = 8;
constexpr RuneIndex Hagalaz = 10;

Reading Cast(SpreadType spread, std::vector<Stone> stones) {
    Reading reading;
    reading.spread = spread;
    reading.stones = std::move(stones);
    return reading;
}

// Two Crosses and two Singles, Fehu in all four.
//
// Runes. A rune lies in a Cross with chance 5/25 = 1/5 and in a Single with 1/25, so its count
// is A + B, A ~ Binomial(2, 1/5), B ~ Binomial(2, 1/25):
//   A: 0 16/25, 1 8/25, 2 1/25;   B: 0 576/625, 1 48/625, 2 1/625.
//   A + B, in 15625ths: 0: 16*576 = 9216; 1: 16*48 + 8*576 = 5376; 2: 16 + 8*48 + 576 = 976;
//   3: 8 + 48 = 56; 4: 1 (sum 15625). Expected: 2/5 + 2/25 = 12/25 = 0.48.
//   Two-sided p, adding every count no likelier than the one seen:
//   4 (Fehu): 1/15625 = 0.000064; 2 (Algiz, Ansuz, Berkano): (976+56+1)/15625 = 0.066112;
//   1 (Dagaz, Blank): (5376+976+56+1)/15625 = 0.410176; 0 (the other 19): 1.
//   Holm over 25: Fehu 25 * 0.000064 = 0.0016; the three at 0.066112 get 24, 23 and 22 times
//   it, over 1, so 1; all else 1. Fehu alone is beyond chance, about once in 1/0.0016 = 625
//   journals.
// Facings. Fehu came up 4 times, 3 Reversed, 0 Merkstave; Binomial(4, 1/3) in 81ths is
//   16, 32, 24, 8, 1: Reversed p = (8+1)/81 = 0.111111, Merkstave p = (16+8+1)/81 = 25/81.
//   Dagaz came up once, Merkstave: Binomial(1, 1/2) ties, p = 1. Holm over 42 comparisons puts
//   Fehu's 1/9 at 42/9, so 1.
// Places of the Cross (2 readings): Binomial(2, 1/25) is 576, 48, 1 in 625ths. Fehu in place 1
//   twice: p = 1/625 = 0.0016, Holm over 125 gives 0.2. Dagaz in place 5 once: (48+1)/625 =
//   0.0784. Expected 2/25 = 0.08.
// Places of the Single (2 readings): Fehu in place 1 twice, p = 0.0016, Holm over 25 gives
//   0.04: beyond chance, about once in 25 journals.
std::vector<Reading> SmallJournal() {
    return {
        Cast(SpreadType::Cross, {{1, Fehu, Reversed},
                                 {3, Algiz, Upright},
                                 {4, Ansuz, Merkstave},
                                 {5, Berkano, Upright},
                                 {7, Dagaz, Merkstave}}),
        Cast(SpreadType::Cross, {{1, Fehu, Reversed},
                                 {3, Algiz, Reversed},
                                 {4, Ansuz, Upright},
                                 {5, Berkano, Upright},
                                 {7, Blank, Upright}}),
        Cast(SpreadType::Single, {{4, Fehu, Reversed}}),
        Cast(SpreadType::Single, {{4, Fehu, Upright}}),
    };
}

constexpr double Tolerance = 1e-9;

bool Near(double actual, double expected) {
    return std::abs(actual - expected) <= Tolerance * std::max(1.0, std::abs(expected));
}

const FacingTally& FacingOf(const std::vector<FacingTally>& tallies, RuneIndex rune,
                            Facing facing) {
    const auto found = std::ranges::find_if(tallies, [&](const FacingTally& tally) {
        return tally.rune == rune && tally.facing == facing;
    });
    Q_ASSERT(found != tallies.end());
    return *found;
}

const PlaceTally& PlaceOf(const PlaceStatistics& statistics, int place, RuneIndex rune) {
    return statistics.places.at(static_cast<std::size_t>((place - 1) * RuneCount + rune - 1));
}

// A journal as the program casts it: spreads and stones at random from a fixed seed.
std::vector<Reading> CastJournal(int readings, unsigned seed) {
    ScriptedRandom random({}, seed);
    std::vector<Reading> journal;
    for (int i = 0; i < readings; ++i) {
        const auto spread = static_cast<SpreadType>(random.NextUniform() * SpreadCount);
        journal.push_back(Cast(spread, CastSpread(random, spread)));
    }
    return journal;
}

int Claims(const std::vector<RuneTally>& runes) {
    return static_cast<int>(std::ranges::count_if(
        runes, [](const RuneTally& tally) { return tally.comparison.BeyondChance(); }));
}

} // namespace

class JournalStatisticsTest : public QObject {
    Q_OBJECT

private slots:
    void binomialPValues_data();
    void binomialPValues();
    void sumOfBinomialsPValues_data();
    void sumOfBinomialsPValues();
    void upperGamma_data();
    void upperGamma();
    void holmAdjustsInStepsAndKeepsOrder();
    void smallJournalRuneCounts();
    void smallJournalFacings();
    void smallJournalPlaces();
    void smallJournalSentences();
    void onceInJournals_data();
    void onceInJournals();
    void noReadings();
    void uniformJournalClaimsNothing();
    void chanceJournalsRarelyClaim();
    void forcedRuneIsTheOnlyClaim();
};

// Reference values: exact two-sided p-values, worked out in Python with integers (math.comb
// numerators over den**n, summing every count whose numerator is no larger than the observed
// one's), then converted to float.
void JournalStatisticsTest::binomialPValues_data() {
    QTest::addColumn<int>("trials");
    QTest::addColumn<double>("chance");
    QTest::addColumn<int>("observed");
    QTest::addColumn<double>("p");
    QTest::newRow("10 at 1/2, 8") << 10 << 0.5 << 8 << 0.109375;
    QTest::newRow("1 at 1/2, 1: a tie") << 1 << 0.5 << 1 << 1.0;
    QTest::newRow("20 at 1/3, 12") << 20 << 1.0 / 3 << 12 << 0.01628131208333922;
    QTest::newRow("5 at 1/3, 0") << 5 << 1.0 / 3 << 0 << 0.17695473251028807;
    QTest::newRow("60 at 1/25, 7") << 60 << 1.0 / 25 << 7 << 0.009887795735612315;
    QTest::newRow("100 at 1/3, 20") << 100 << 1.0 / 3 << 20 << 0.0040357908860573985;
    QTest::newRow("1000 at 1/5, 240") << 1000 << 0.2 << 240 << 0.002023936957532034;
    QTest::newRow("10000 at 1/25, 450") << 10000 << 1.0 / 25 << 450 << 0.012364365782760001;
    QTest::newRow("10000 at 1/25, 300") << 10000 << 1.0 / 25 << 300 << 1.234887304561149e-07;
    QTest::newRow("no trials, 0") << 0 << 0.5 << 0 << 1.0;
}

void JournalStatisticsTest::binomialPValues() {
    QFETCH(int, trials);
    QFETCH(double, chance);
    QFETCH(int, observed);
    QFETCH(double, p);
    const double actual = CountDistribution::Binomial(trials, chance).TwoSidedP(observed);
    QVERIFY2(Near(actual, p), qPrintable(QString::number(actual, 'g', 17)));
}

// Readings of 5, 3 (or 4) and 1 stones: the count of one rune is the sum of a binomial for each
// size. References as above, the integer weights convolved exactly before summing.
void JournalStatisticsTest::sumOfBinomialsPValues_data() {
    QTest::addColumn<QList<int>>("fives");
    QTest::addColumn<QList<int>>("threes");
    QTest::addColumn<QList<int>>("others"); // readings, stones
    QTest::addColumn<int>("observed");
    QTest::addColumn<double>("p");
    const QList<int> thirtyCrosses{30}, twentyNorns{20}, tenSingles{10, 1};
    QTest::newRow("30, 20, 10; 12")
        << thirtyCrosses << twentyNorns << tenSingles << 12 << 0.26386182739908787;
    QTest::newRow("30, 20, 10; 30")
        << thirtyCrosses << twentyNorns << tenSingles << 30 << 4.4126140877781275e-11;
    QTest::newRow("30, 20, 10; 0")
        << thirtyCrosses << twentyNorns << tenSingles << 0 << 0.00011752351671656228;
    QTest::newRow("400, 300, 300 of 4; 145")
        << QList<int>{400} << QList<int>{300} << QList<int>{300, 4} << 145 << 0.11247658497867506;
    QTest::newRow("400, 300, 300 of 4; 200")
        << QList<int>{400} << QList<int>{300} << QList<int>{300, 4} << 200 << 0.002655782654395903;
}

void JournalStatisticsTest::sumOfBinomialsPValues() {
    QFETCH(QList<int>, fives);
    QFETCH(QList<int>, threes);
    QFETCH(QList<int>, others);
    QFETCH(int, observed);
    QFETCH(double, p);
    const CountDistribution sum = CountDistribution::Sum(
        CountDistribution::Sum(CountDistribution::Binomial(fives[0], 5.0 / 25),
                               CountDistribution::Binomial(threes[0], 3.0 / 25)),
        CountDistribution::Binomial(others[0], others[1] / 25.0));
    const double actual = sum.TwoSidedP(observed);
    QVERIFY2(Near(actual, p), qPrintable(QString::number(actual, 'g', 17)));
}

// References from closed forms, in Python: for whole a, Q(a, x) = e^-x * sum_{j<a} x^j/j!
// (math.fsum); Q(1/2, x) = erfc(sqrt x); Q(3/2, x) = erfc(sqrt x) + 2 sqrt(x/pi) e^-x.
void JournalStatisticsTest::upperGamma_data() {
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("q");
    QTest::newRow("24 df at its 5% point") << 12.0 << 18.2075 << 0.05000032212333492;
    QTest::newRow("a 12, series side") << 12.0 << 5.0 << 0.9945469080869906;
    QTest::newRow("a 12, far tail") << 12.0 << 30.0 << 6.387702539927338e-05;
    QTest::newRow("a 1") << 1.0 << 0.5 << 0.6065306597126334;
    QTest::newRow("a 100, below") << 100.0 << 90.0 << 0.8417790108135698;
    QTest::newRow("a 100, above") << 100.0 << 120.0 << 0.027863739890520663;
    QTest::newRow("1 df at its 5% point") << 0.5 << 1.920729 << 0.05000002447266289;
    QTest::newRow("a 1/2, near 0") << 0.5 << 0.01 << 0.8875370839817152;
    QTest::newRow("a 1/2, tail") << 0.5 << 8.0 << 6.334248366623977e-05;
    QTest::newRow("a 3/2, near 0") << 1.5 << 0.1 << 0.9775892977616494;
    QTest::newRow("a 3/2, tail") << 1.5 << 10.0 << 0.00016974243555282643;
    QTest::newRow("x 0") << 3.0 << 0.0 << 1.0;
}

void JournalStatisticsTest::upperGamma() {
    QFETCH(double, a);
    QFETCH(double, x);
    QFETCH(double, q);
    const double actual = RegularisedUpperGamma(a, x);
    QVERIFY2(Near(actual, q), qPrintable(QString::number(actual, 'g', 17)));
}

// Sorted 0.01, 0.02, 0.03, 0.04 times 4, 3, 2, 1 are 0.04, 0.06, 0.06, 0.04: each is kept at
// least the one before it, so the last is 0.06 too.
void JournalStatisticsTest::holmAdjustsInStepsAndKeepsOrder() {
    const std::vector<double> p{0.03, 0.01, 0.5, 0.02, 0.04};
    const std::vector<double> adjusted = HolmAdjusted(p);
    const std::vector<double> expected{0.09, 0.05, 0.5, 0.08, 0.09};
    QCOMPARE(adjusted.size(), expected.size());
    for (std::size_t i = 0; i < p.size(); ++i)
        QVERIFY2(Near(adjusted[i], expected[i]), qPrintable(QString::number(i)));
    QCOMPARE(HolmAdjusted(std::vector<double>{0.3, 0.4}), (std::vector<double>{0.6, 0.6}));
    QCOMPARE(HolmAdjusted(std::vector<double>{0.7, 0.9}), (std::vector<double>{1.0, 1.0}));
}

void JournalStatisticsTest::smallJournalRuneCounts() {
    const std::vector<Reading> journal = SmallJournal();
    const RuneStatistics statistics = CountRunes(journal);
    QCOMPARE(statistics.readings, 4);
    QCOMPARE(statistics.runes.size(), std::size_t{RuneCount});
    QVERIFY(!statistics.overall); // chance gives each rune 0.48, too few for the overall test
    for (const RuneTally& tally : statistics.runes) {
        const ChanceComparison& c = tally.comparison;
        QVERIFY(Near(c.expected, 0.48));
        double p = 1, corrected = 1;
        int observed = 0;
        switch (tally.rune) {
        case Fehu:
            observed = 4, p = 0.000064, corrected = 0.0016;
            break;
        case Algiz:
        case Ansuz:
        case Berkano:
            observed = 2, p = 0.066112;
            break;
        case Dagaz:
        case Blank:
            observed = 1, p = 0.410176;
            break;
        default:
            break;
        }
        const QByteArray row = QByteArray::number(tally.rune);
        QVERIFY2(c.observed == observed, row);
        QVERIFY2(Near(c.p, p), row);
        QVERIFY2(Near(c.correctedP, corrected), row);
        QCOMPARE(c.BeyondChance(), tally.rune == Fehu);
    }
}

void JournalStatisticsTest::smallJournalFacings() {
    const std::vector<FacingTally> facings = CountFacings(SmallJournal());
    QCOMPARE(facings.size(), std::size_t{18 * 2 + 6}); // three-way twice, two-way once
    QVERIFY(std::ranges::none_of(facings, [](const FacingTally& t) { return t.rune == Blank; }));
    QVERIFY(std::ranges::none_of(
        facings, [](const FacingTally& t) { return t.rune == Hagalaz && t.facing == Reversed; }));

    const FacingTally& reversed = FacingOf(facings, Fehu, Reversed);
    QCOMPARE(reversed.cast, 4);
    QCOMPARE(reversed.comparison.observed, 3);
    QVERIFY(Near(reversed.comparison.expected, 4.0 / 3));
    QVERIFY(Near(reversed.comparison.p, 9.0 / 81));
    QVERIFY(Near(reversed.comparison.correctedP, 1));
    const FacingTally& merkstave = FacingOf(facings, Fehu, Merkstave);
    QCOMPARE(merkstave.comparison.observed, 0);
    QVERIFY(Near(merkstave.comparison.p, 25.0 / 81));
    const FacingTally& dagaz = FacingOf(facings, Dagaz, Merkstave);
    QCOMPARE(dagaz.cast, 1);
    QCOMPARE(dagaz.comparison.observed, 1);
    QVERIFY(Near(dagaz.comparison.expected, 0.5));
    QVERIFY(Near(dagaz.comparison.p, 1));
    QVERIFY(std::ranges::none_of(facings,
                                 [](const FacingTally& t) { return t.comparison.BeyondChance(); }));
}

void JournalStatisticsTest::smallJournalPlaces() {
    const std::vector<Reading> journal = SmallJournal();
    const PlaceStatistics cross = CountPlaces(journal, SpreadType::Cross);
    QCOMPARE(cross.readings, 2);
    QCOMPARE(cross.places.size(), std::size_t{5 * RuneCount});
    const PlaceTally& fehu = PlaceOf(cross, 1, Fehu);
    QCOMPARE(fehu.slot, 1);
    QCOMPARE(fehu.comparison.observed, 2);
    QVERIFY(Near(fehu.comparison.expected, 0.08));
    QVERIFY(Near(fehu.comparison.p, 0.0016));
    QVERIFY(Near(fehu.comparison.correctedP, 0.2));
    const PlaceTally& dagaz = PlaceOf(cross, 5, Dagaz);
    QCOMPARE(dagaz.slot, 7);
    QCOMPARE(dagaz.comparison.observed, 1);
    QVERIFY(Near(dagaz.comparison.p, 0.0784));
    QCOMPARE(PlaceOf(cross, 2, Algiz).comparison.observed, 2);
    QCOMPARE(PlaceOf(cross, 1, Algiz).comparison.observed, 0);
    QVERIFY(std::ranges::none_of(cross.places,
                                 [](const PlaceTally& t) { return t.comparison.BeyondChance(); }));

    const PlaceStatistics single = CountPlaces(journal, SpreadType::Single);
    QCOMPARE(single.readings, 2);
    QCOMPARE(single.places.size(), std::size_t{RuneCount});
    QVERIFY(Near(PlaceOf(single, 1, Fehu).comparison.correctedP, 0.04));
    QVERIFY(PlaceOf(single, 1, Fehu).comparison.BeyondChance());

    const PlaceStatistics norn = CountPlaces(journal, SpreadType::Norn);
    QCOMPARE(norn.readings, 0);
    QVERIFY(std::ranges::all_of(norn.places, [](const PlaceTally& t) {
        return t.comparison.observed == 0 && t.comparison.p == 1;
    }));
}

void JournalStatisticsTest::smallJournalSentences() {
    const std::vector<Reading> journal = SmallJournal();
    const RuneStatistics runes = CountRunes(journal);
    QCOMPARE(RuneSummary(runes),
             std::vector<std::u16string>{
                 u"Fehu came up 4 times in 4 readings; by chance about 0.5; a difference this "
                 u"large happens by chance about once in 625 journals."});
    QCOMPARE(RuneSentence(runes.runes[Dagaz - 1], runes.readings),
             u"Dagaz came up 1 time in 4 readings; by chance about 0.5; that is within what "
             u"chance gives.");
    QCOMPARE(FacingSentence(FacingOf(CountFacings(journal), Fehu, Reversed)),
             u"Fehu lay reversed 3 times of the 4 it came up; by chance about 1.3; that is "
             u"within what chance gives.");
    const PlaceStatistics single = CountPlaces(journal, SpreadType::Single);
    QCOMPARE(PlaceSentence(PlaceOf(single, 1, Fehu), SpreadType::Single, single.readings),
             u"Fehu lay in place 1 of the Single 2 times in 2 readings of the Single; by chance "
             u"about 0.1; a difference this large happens by chance about once in 25 journals.");
}

void JournalStatisticsTest::onceInJournals_data() {
    QTest::addColumn<double>("p");
    QTest::addColumn<qint64>("journals");
    QTest::addColumn<bool>("orRarer");
    QTest::newRow("1/12") << 1.0 / 12 << qint64{12} << false;
    QTest::newRow("rounds to nearest") << 0.0016 << qint64{625} << false;
    QTest::newRow("0.3 is about once in 3") << 0.3 << qint64{3} << false;
    QTest::newRow("certain") << 1.0 << qint64{1} << false;
    QTest::newRow("one in a million exactly") << 1e-6 << qint64{1'000'000} << true;
    QTest::newRow("rarer") << 1e-9 << qint64{1'000'000} << true;
    QTest::newRow("nought") << 0.0 << qint64{1'000'000} << true;
}

void JournalStatisticsTest::onceInJournals() {
    QFETCH(double, p);
    QFETCH(qint64, journals);
    QFETCH(bool, orRarer);
    QCOMPARE(OnceInJournals(p), (OnceIn{journals, orRarer}));
}

void JournalStatisticsTest::noReadings() {
    const RuneStatistics statistics = CountRunes({});
    QCOMPARE(statistics.readings, 0);
    QCOMPARE(Claims(statistics.runes), 0);
    QVERIFY(!statistics.overall);
    QCOMPARE(RuneSummary(statistics),
             std::vector<std::u16string>{u"There are no readings to count."});
    QVERIFY(CountFacings({}).size() == 42);
}

// 10,000 readings cast as the program casts them. A fixed seed makes this deterministic; under
// chance each family below makes a false claim with at most 5% probability, so a seed that did
// would say so, not hide a fault.
void JournalStatisticsTest::uniformJournalClaimsNothing() {
    const std::vector<Reading> journal = CastJournal(10'000, 20261214);
    const RuneStatistics runes = CountRunes(journal);
    QCOMPARE(Claims(runes.runes), 0);
    QVERIFY(runes.overall);
    QCOMPARE(runes.overall->degreesOfFreedom, 24);
    QVERIFY2(!runes.overall->BeyondChance(), qPrintable(QString::number(runes.overall->p)));
    QVERIFY(std::ranges::none_of(CountFacings(journal),
                                 [](const FacingTally& t) { return t.comparison.BeyondChance(); }));
    for (const SpreadType spread : AllSpreadTypes) {
        const PlaceStatistics places = CountPlaces(journal, spread);
        QVERIFY(places.readings > 1500);
        QVERIFY2(
            std::ranges::none_of(places.places,
                                 [](const PlaceTally& t) { return t.comparison.BeyondChance(); }),
            qPrintable(QString::number(ToIndex(spread))));
    }
    const std::vector<std::u16string> summary = RuneSummary(runes);
    QCOMPARE(summary.size(), std::size_t{1});
    QVERIFY(summary[0].find(u"within what chance gives") != std::u16string::npos);
}

// Without the correction about three journals in four of pure chance would show some rune
// "unusual" at 5%; with it, at most one in twenty. 200 seeded journals of 60 readings: the
// bound allows 10 on average, 20 leaves room for the seeds' own scatter.
void JournalStatisticsTest::chanceJournalsRarelyClaim() {
    int journalsClaiming = 0;
    int uncorrectedClaiming = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const RuneStatistics runes = CountRunes(CastJournal(60, seed));
        journalsClaiming += Claims(runes.runes) > 0 ? 1 : 0;
        uncorrectedClaiming +=
            std::ranges::any_of(runes.runes,
                                [](const RuneTally& t) { return t.comparison.p < ChanceLevel; })
                ? 1
                : 0;
    }
    QVERIFY2(journalsClaiming <= 20, qPrintable(QString::number(journalsClaiming)));
    QVERIFY2(uncorrectedClaiming > 60, qPrintable(QString::number(uncorrectedClaiming)));
}

// One reading in ten has Hagalaz put in its first place (when it is not in the reading
// already): chance gives each rune about 256 in 2,000 readings; Hagalaz gets some 170 more,
// each other rune loses about 7, half a standard deviation.
void JournalStatisticsTest::forcedRuneIsTheOnlyClaim() {
    std::vector<Reading> journal = CastJournal(2'000, 7);
    for (std::size_t i = 0; i < journal.size(); i += 10) {
        std::vector<Stone>& stones = journal[i].stones;
        if (std::ranges::none_of(stones, [](const Stone& s) { return s.rune == Hagalaz; }))
            stones.front() = {stones.front().slot, Hagalaz, Upright};
    }
    const RuneStatistics runes = CountRunes(journal);
    QCOMPARE(Claims(runes.runes), 1);
    QVERIFY(runes.runes[Hagalaz - 1].comparison.BeyondChance());
    QVERIFY(runes.overall && runes.overall->BeyondChance());
    const std::vector<std::u16string> summary = RuneSummary(runes);
    QCOMPARE(summary.size(), std::size_t{1});
    QVERIFY(summary[0].starts_with(u"Hagalaz came up "));
    QVERIFY(summary[0].find(u"a difference this large happens by chance") != std::u16string::npos);
}

QTEST_GUILESS_MAIN(JournalStatisticsTest)
#include "test_journalstatistics.moc"
