/*
 * Tests the casting functions by feeding them fixed numbers from ScriptedRandom and checking
 * Drawn(), the count of numbers each call used up. The checks cover the mapping from a number to a
 * rune, the facing by rune group, redrawing a rune already cast, slot order in a Cross, spreads
 * outside the catalogue and how many numbers a Single uses. Seeded runs check that no rune repeats
 * and that runes and facings are uniform, and the last test checks that UniformFrom32Bits stays
 * below 1.
 */
#include "reading/casting.h"
#include "reading/randomsource.h"
#include "scriptedrandom.h"

#include <QtTest>
#include <algorithm>
#include <set>
#include <vector>

using namespace stavemere;
using stavemere::test::ScriptedRandom;

namespace {

// The largest float below 1, which is 1 - 2^-24.
constexpr float JustBelowOne = 0.99999994f;

// A Cross whose script holds a repeated rune, the Blank, a two-way rune, an Ingwaz falling
// Reversed and a three-way rune; 10 numbers, 6 rune attempts.
const std::vector<float> CrossScript{
    0.02f, 0.0f,         // slot 1: Algiz, Upright
    0.02f, 0.139f,       // slot 3: Algiz again is redrawn, then the Blank with no facing number
    0.5f,  JustBelowOne, // slot 4: Jera, Merkstave
    0.42f, JustBelowOne, // slot 5: Ingwaz, Reversed
    0.98f, 0.5f};        // slot 7: Wunjo, Merkstave

// Pearson's statistic against equal expected counts. For example, {6, 4} expects 5 each and gives
// (1 + 1) / 5 = 0.4.
double ChiSquare(const std::vector<int>& counts) {
    double total = 0;
    for (const int count : counts) {
        total += count;
    }
    const double expected = total / static_cast<double>(counts.size());
    double sum = 0;
    for (const int count : counts) {
        sum += (count - expected) * (count - expected) / expected;
    }
    return sum;
}

} // namespace

class CastingTest : public QObject {
    Q_OBJECT

private slots:
    void uniformStaysBelowOne_data();
    void uniformStaysBelowOne();
    void drawRuneMapsNumberToRune_data();
    void drawRuneMapsNumberToRune();
    void drawFacingFollowsGroup_data();
    void drawFacingFollowsGroup();
    void facingTakesIntegerPart_data();
    void facingTakesIntegerPart();
    void repeatedRuneIsDrawnAgain();
    void crossCastsInSlotOrder();
    void spreadOutsideTheCatalogueCastsNothing();
    void singleConsumesOneOrTwoNumbers_data();
    void singleConsumesOneOrTwoNumbers();
    void seededCrossesNeverRepeatARune();
    void runesAndFacingsAreUniform();
};

void CastingTest::drawRuneMapsNumberToRune_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("rune");
    QTest::newRow("zero") << 0.0f << 1;
    QTest::newRow("middle of the first rune") << 0.02f << 1;
    // The rows fit rune = floor(r * 25) + 1. For example, 0.139 * 25 = 3.475 gives rune 4, and
    // 0.98 * 25 = 24.5 gives rune 25.
    QTest::newRow("Blank") << 0.139f << 4;
    QTest::newRow("half") << 0.5f << 13;
    QTest::newRow("middle of the last rune") << 0.98f << 25;
    QTest::newRow("just below one") << JustBelowOne << 25;
}

void CastingTest::drawRuneMapsNumberToRune() {
    QFETCH(float, r);
    QFETCH(int, rune);
    ScriptedRandom random({r});
    // With nothing drawn yet no redraw can happen, so exactly one number is used.
    QCOMPARE(DrawRune(random, DrawnRunes{}), rune);
    QCOMPARE(random.Drawn(), 1);
}

void CastingTest::drawFacingFollowsGroup_data() {
    // The highest facing a rune reaches with r just below 1, and the numbers the facing costs.
    QTest::addColumn<int>("rune");
    QTest::addColumn<int>("highestFacing");
    QTest::addColumn<int>("numbersDrawn");
    // In these runes the highest facing is Merkstave. The Blank is always Upright and uses no
    // number, and every other rune reaches Reversed.
    const std::set<int> twoWay{5, 9, 10, 12, 13, 21};
    for (int rune = 1; rune <= RuneCount; ++rune) {
        const int highest = rune == BlankRune       ? Upright
                            : twoWay.contains(rune) ? Merkstave
                                                    : Reversed;
        QTest::addRow("rune %d", rune) << rune << highest << (rune == BlankRune ? 0 : 1);
    }
}

void CastingTest::drawFacingFollowsGroup() {
    QFETCH(int, rune);
    QFETCH(int, highestFacing);
    QFETCH(int, numbersDrawn);
    ScriptedRandom random({JustBelowOne});
    QCOMPARE(int(DrawFacing(random, rune)), highestFacing);
    QCOMPARE(random.Drawn(), numbersDrawn);
}

void CastingTest::facingTakesIntegerPart_data() {
    QTest::addColumn<int>("rune");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("facing");
    // The rows fit facing = floor(r * n) with n = 2 for two-way runes and 3 for three-way runes.
    // For example, 0.49 * 2 = 0.98 gives Upright and 0.5 * 2 = 1 gives Merkstave.
    QTest::newRow("two-way at zero") << 9 << 0.0f << int(Upright);
    QTest::newRow("two-way just below half") << 9 << 0.49f << int(Upright);
    QTest::newRow("two-way at half") << 9 << 0.5f << int(Merkstave);
    QTest::newRow("three-way below a third") << 1 << 0.3f << int(Upright);
    QTest::newRow("three-way at a third") << 1 << 0.33333334f << int(Merkstave);
    QTest::newRow("three-way below two thirds") << 1 << 0.6f << int(Merkstave);
    QTest::newRow("three-way above two thirds") << 1 << 0.67f << int(Reversed);
    // Rune 11 is not in twoWay, so 0.9 * 3 = 2.7 gives Reversed.
    QTest::newRow("Ingwaz falls Reversed") << 11 << 0.9f << int(Reversed);
}

void CastingTest::facingTakesIntegerPart() {
    QFETCH(int, rune);
    QFETCH(float, r);
    QFETCH(int, facing);
    ScriptedRandom random({r});
    QCOMPARE(int(DrawFacing(random, rune)), facing);
    QCOMPARE(random.Drawn(), 1);
}

void CastingTest::repeatedRuneIsDrawnAgain() {
    // 0.02 gives rune 1 and 0.5 gives rune 13, and both are already in drawn, so they are redrawn
    // until 0.139 gives the Blank. That uses three numbers in all.
    ScriptedRandom random({0.02f, 0.5f, 0.139f});
    const DrawnRunes drawn{1, 0, 0, 0, 0, 0, 0, 0, 13};
    QCOMPARE(DrawRune(random, drawn), BlankRune);
    QCOMPARE(random.Drawn(), 3);
}

void CastingTest::crossCastsInSlotOrder() {
    ScriptedRandom random(CrossScript);
    const std::vector<Stone> expected{{1, 1, Upright},
                                      {3, 4, Upright},
                                      {4, 13, Merkstave},
                                      {5, 11, Reversed},
                                      {7, 25, Merkstave}};
    QVERIFY(CastSpread(random, SpreadType::Cross) == expected);
    // Five runes plus four facings plus one redraw make 10: the Blank uses no facing number.
    QCOMPARE(random.Drawn(), int(CrossScript.size()));
}

void CastingTest::spreadOutsideTheCatalogueCastsNothing() {
    ScriptedRandom random({0.5f});
    // 5 is one past the last spread, and casting it must not use any number.
    QVERIFY(CastSpread(random, static_cast<SpreadType>(5)).empty());
    QCOMPARE(random.Drawn(), 0);
}

void CastingTest::singleConsumesOneOrTwoNumbers_data() {
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("rune");
    QTest::addColumn<int>("numbersDrawn");
    QTest::newRow("Blank") << 0.139f << 4 << 1;
    QTest::newRow("three-way rune") << 0.02f << 1 << 2;
    QTest::newRow("two-way rune") << 0.5f << 13 << 2;
}

void CastingTest::singleConsumesOneOrTwoNumbers() {
    QFETCH(float, r);
    QFETCH(int, rune);
    QFETCH(int, numbersDrawn);
    // The second number is the facing, used only when the rune has one.
    ScriptedRandom random({r, 0.0f});
    const std::vector<Stone> stones = CastSpread(random, SpreadType::Single);
    QCOMPARE(random.Drawn(), numbersDrawn);
    QCOMPARE(int(stones.size()), 1);
    QCOMPARE(stones[0].slot, 4);
    QCOMPARE(stones[0].rune, rune);
}

void CastingTest::seededCrossesNeverRepeatARune() {
    // With an empty script and a seed the numbers follow the seed, so the 2000 casts repeat on
    // every run.
    ScriptedRandom random({}, 20240611);
    for (int reading = 0; reading < 2000; ++reading) {
        const std::vector<Stone> stones = CastSpread(random, SpreadType::Cross);
        std::set<int> runes;
        std::vector<GridSlot> castSlots;
        for (const Stone& stone : stones) {
            runes.insert(stone.rune);
            castSlots.push_back(stone.slot);
        }
        // Five different runes in every Cross, in the fixed slots 1, 3, 4, 5, 7.
        QCOMPARE(int(runes.size()), 5);
        QCOMPARE(castSlots, (std::vector<GridSlot>{1, 3, 4, 5, 7}));
    }
}

void CastingTest::runesAndFacingsAreUniform() {
    // Critical chi-square values at 99.9% for 24, 1 and 2 degrees of freedom.
    constexpr double RuneLimit = 51.18;
    constexpr double TwoWayLimit = 10.83;
    constexpr double ThreeWayLimit = 13.82;
    constexpr int Casts = 100000;

    ScriptedRandom random({}, 7321);
    std::vector<int> runes(RuneCount);
    std::vector<int> twoWayFacings(2);
    std::vector<int> threeWayFacings(3);
    int blanksNotUpright = 0;
    for (int cast = 0; cast < Casts; ++cast) {
        const Stone stone = CastSpread(random, SpreadType::Single).at(0);
        // Runes start at 1, so rune - 1 is the counter's index.
        ++runes[static_cast<std::size_t>(stone.rune - 1)];
        // at() makes a facing outside 0..1 for two-way runes, or 0..2 for three-way runes, throw
        // instead of writing past the end.
        switch (FacingGroupOf(stone.rune)) {
        case FacingGroup::Blank:
            blanksNotUpright += stone.facing != Upright;
            break;
        case FacingGroup::TwoWay:
            ++twoWayFacings.at(static_cast<std::size_t>(stone.facing));
            break;
        case FacingGroup::ThreeWay:
            ++threeWayFacings.at(static_cast<std::size_t>(stone.facing));
            break;
        }
    }
    // The Blank must never come up in any facing other than Upright.
    QCOMPARE(blanksNotUpright, 0);
    QVERIFY2(ChiSquare(runes) < RuneLimit, qPrintable(QString::number(ChiSquare(runes))));
    QVERIFY2(ChiSquare(twoWayFacings) < TwoWayLimit,
             qPrintable(QString::number(ChiSquare(twoWayFacings))));
    QVERIFY2(ChiSquare(threeWayFacings) < ThreeWayLimit,
             qPrintable(QString::number(ChiSquare(threeWayFacings))));
}

// The generator's value from a 32-bit draw: the largest draw must stay below 1 (a rounded
// conversion gave exactly 1.0f, which would be rune 26).
void CastingTest::uniformStaysBelowOne_data() {
    QTest::addColumn<quint32>("draw");
    QTest::addColumn<float>("uniform");
    QTest::newRow("smallest") << quint32(0) << 0.0f;
    QTest::newRow("middle") << quint32(0x80000000u) << 0.5f;
    // The rows fit (draw >> 8) * 2^-24: the low 8 bits are dropped, and 0xFFFFFFFF gives 0xFFFFFF
    // * 2^-24 = 1 - 2^-24.
    QTest::newRow("low bits are dropped") << quint32(0x800000FFu) << 0.5f;
    QTest::newRow("largest") << quint32(0xFFFFFFFFu) << JustBelowOne;
}

void CastingTest::uniformStaysBelowOne() {
    QFETCH(quint32, draw);
    QFETCH(float, uniform);
    QCOMPARE(UniformFrom32Bits(draw), uniform);
    // Staying strictly below 1 keeps floor(r * 25) + 1 at 25 or less.
    QVERIFY(UniformFrom32Bits(draw) < 1.0f);
}

QTEST_GUILESS_MAIN(CastingTest)
#include "test_casting.moc"
