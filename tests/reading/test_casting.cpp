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

constexpr float JustBelowOne = 0.99999994f;

struct StoneSeen {
    GridSlot slot;
    RuneIndex rune;
    Facing facing;
    bool storedBeforeNotice;
    friend bool operator==(const StoneSeen&, const StoneSeen&) = default;
};

class RecordingObserver final : public CastObserver {
public:
    explicit RecordingObserver(const CastRecord& record) : m_record(record) {}
    void StoneCast(GridSlot slot, RuneIndex rune, Facing facing) override {
        const bool stored = m_record.DrawnRunes[static_cast<std::size_t>(slot)] == rune;
        stones.push_back({slot, rune, facing, stored});
    }
    std::vector<StoneSeen> stones;

private:
    const CastRecord& m_record;
};

bool AlwaysGoOn() {
    return true;
}

using DrawnRunes = std::array<std::int32_t, GridSlotCount>;

// A Cross whose script holds a repeated rune, the Blank, a two-way rune, an Ingwaz falling
// Reversed and a three-way rune; 10 numbers, 6 rune attempts.
const std::vector<float> CrossScript{
    0.02f, 0.0f,         // slot 1: Algiz, Upright
    0.02f, 0.139f,       // slot 3: Algiz again is redrawn, then the Blank with no facing number
    0.5f,  JustBelowOne, // slot 4: Jera, Merkstave
    0.42f, JustBelowOne, // slot 5: Ingwaz, Reversed
    0.98f, 0.5f};        // slot 7: Wunjo, Merkstave
const std::vector<int> CrossYieldPoints{0, 2, 3, 4, 6, 8}; // numbers drawn at each yield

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
    void crossYieldsBeforeEveryDrawAndCastsInSlotOrder();
    void falseYieldStopsTheCastAtOnce_data();
    void falseYieldStopsTheCastAtOnce();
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
    QTest::newRow("Blank") << 0.139f << 4;
    QTest::newRow("half") << 0.5f << 13;
    QTest::newRow("middle of the last rune") << 0.98f << 25;
    QTest::newRow("just below one") << JustBelowOne << 25;
}

void CastingTest::drawRuneMapsNumberToRune() {
    QFETCH(float, r);
    QFETCH(int, rune);
    ScriptedRandom random({r});
    Caster caster(random, AlwaysGoOn);
    CastRecord record;
    QVERIFY(caster.DrawRune(record));
    QCOMPARE(record.CurrentRune, rune);
    QCOMPARE(random.Drawn(), 1);
}

void CastingTest::drawFacingFollowsGroup_data() {
    // The highest facing a rune reaches with r just below 1, and the numbers the facing costs.
    QTest::addColumn<int>("rune");
    QTest::addColumn<int>("highestFacing");
    QTest::addColumn<int>("numbersDrawn");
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
    Caster caster(random, AlwaysGoOn);
    CastRecord record;
    record.CurrentRune = rune;
    record.CurrentFacing = Reversed;
    caster.DrawFacing(record);
    QCOMPARE(record.CurrentFacing, highestFacing);
    QCOMPARE(random.Drawn(), numbersDrawn);
}

void CastingTest::facingTakesIntegerPart_data() {
    QTest::addColumn<int>("rune");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("facing");
    QTest::newRow("two-way at zero") << 9 << 0.0f << int(Upright);
    QTest::newRow("two-way just below half") << 9 << 0.49f << int(Upright);
    QTest::newRow("two-way at half") << 9 << 0.5f << int(Merkstave);
    QTest::newRow("three-way below a third") << 1 << 0.3f << int(Upright);
    QTest::newRow("three-way at a third") << 1 << 0.33333334f << int(Merkstave);
    QTest::newRow("three-way below two thirds") << 1 << 0.6f << int(Merkstave);
    QTest::newRow("three-way above two thirds") << 1 << 0.67f << int(Reversed);
    QTest::newRow("Ingwaz falls Reversed") << 11 << 0.9f << int(Reversed);
}

void CastingTest::facingTakesIntegerPart() {
    QFETCH(int, rune);
    QFETCH(float, r);
    QFETCH(int, facing);
    ScriptedRandom random({r});
    Caster caster(random, AlwaysGoOn);
    CastRecord record;
    record.CurrentRune = rune;
    caster.DrawFacing(record);
    QCOMPARE(record.CurrentFacing, facing);
    QCOMPARE(random.Drawn(), 1);
}

void CastingTest::repeatedRuneIsDrawnAgain() {
    ScriptedRandom random({0.02f, 0.5f, 0.139f});
    std::vector<int> drawnAtYield;
    Caster caster(random, [&] {
        drawnAtYield.push_back(random.Drawn());
        return true;
    });
    CastRecord record;
    record.DrawnRunes[0] = 1;
    record.DrawnRunes[8] = 13;

    QVERIFY(caster.DrawRune(record));
    QCOMPARE(record.CurrentRune, BlankRune);
    QCOMPARE(random.Drawn(), 3);
    QCOMPARE(drawnAtYield, (std::vector<int>{0, 1, 2}));
    QCOMPARE(record.DrawnRunes, (DrawnRunes{1, 0, 0, 0, 0, 0, 0, 0, 13}));
}

void CastingTest::crossYieldsBeforeEveryDrawAndCastsInSlotOrder() {
    ScriptedRandom random(CrossScript);
    std::vector<int> drawnAtYield;
    Caster caster(random, [&] {
        drawnAtYield.push_back(random.Drawn());
        return true;
    });
    CastRecord record;
    RecordingObserver observer(record);

    QVERIFY(caster.CastSpread(record, 0, observer));

    QCOMPARE(drawnAtYield, CrossYieldPoints);
    QCOMPARE(random.Drawn(), int(CrossScript.size()));
    QCOMPARE(record.DrawnRunes, (DrawnRunes{0, 1, 0, 4, 13, 11, 0, 25, 0}));
    const std::vector<StoneSeen> expected{{1, 1, Upright, true},
                                          {3, 4, Upright, true},
                                          {4, 13, Merkstave, true},
                                          {5, 11, Reversed, true},
                                          {7, 25, Merkstave, true}};
    QVERIFY(observer.stones == expected);
    QCOMPARE(record.CurrentRune, 25);
    QCOMPARE(record.CurrentFacing, int(Merkstave));
}

void CastingTest::falseYieldStopsTheCastAtOnce_data() {
    QTest::addColumn<int>("stopAtYield");
    QTest::addColumn<int>("stonesCast");
    QTest::newRow("before the first stone") << 1 << 0;
    QTest::newRow("before a redraw") << 3 << 1;
    QTest::newRow("before the last stone") << 6 << 4;
}

void CastingTest::falseYieldStopsTheCastAtOnce() {
    QFETCH(int, stopAtYield);
    QFETCH(int, stonesCast);
    ScriptedRandom random(CrossScript);
    CastRecord record;
    record.CurrentRune = -1; // marks a record the cast never wrote
    CastRecord recordAtStop;
    int yields = 0;
    Caster caster(random, [&] {
        if (++yields < stopAtYield) {
            return true;
        }
        recordAtStop = record;
        return false;
    });
    RecordingObserver observer(record);

    QVERIFY(!caster.CastSpread(record, 0, observer));

    QCOMPARE(yields, stopAtYield);
    QCOMPARE(random.Drawn(), CrossYieldPoints[static_cast<std::size_t>(stopAtYield - 1)]);
    QCOMPARE(int(observer.stones.size()), stonesCast);
    QCOMPARE(record.DrawnRunes, recordAtStop.DrawnRunes);
    QCOMPARE(record.CurrentRune, recordAtStop.CurrentRune);
    QCOMPARE(record.CurrentFacing, recordAtStop.CurrentFacing);
    if (stopAtYield == 1) {
        QCOMPARE(record.CurrentRune, -1);
    }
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
    ScriptedRandom random({r, 0.0f});
    Caster caster(random, AlwaysGoOn);
    CastRecord record;
    RecordingObserver observer(record);

    QVERIFY(caster.CastSpread(record, 4, observer));

    QCOMPARE(random.Drawn(), numbersDrawn);
    DrawnRunes expected{};
    expected[4] = rune;
    QCOMPARE(record.DrawnRunes, expected);
    QCOMPARE(int(observer.stones.size()), 1);
}

void CastingTest::seededCrossesNeverRepeatARune() {
    ScriptedRandom random({}, 20240611);
    Caster caster(random, AlwaysGoOn);
    for (int reading = 0; reading < 2000; ++reading) {
        CastRecord record;
        RecordingObserver observer(record);
        QVERIFY(caster.CastSpread(record, 0, observer));
        std::set<int> runes;
        for (const StoneSeen& stone : observer.stones) {
            runes.insert(stone.rune);
        }
        QCOMPARE(int(runes.size()), 5);
        for (GridSlot slot = 0; slot < GridSlotCount; ++slot) {
            const bool used = slot == 1 || slot == 3 || slot == 4 || slot == 5 || slot == 7;
            QCOMPARE(record.DrawnRunes[static_cast<std::size_t>(slot)] != 0, used);
        }
    }
}

void CastingTest::runesAndFacingsAreUniform() {
    // Critical chi-square values at 99.9% for 24, 1 and 2 degrees of freedom.
    constexpr double RuneLimit = 51.18;
    constexpr double TwoWayLimit = 10.83;
    constexpr double ThreeWayLimit = 13.82;
    constexpr int Casts = 100000;

    ScriptedRandom random({}, 7321);
    Caster caster(random, AlwaysGoOn);
    std::vector<int> runes(RuneCount);
    std::vector<int> twoWayFacings(2);
    std::vector<int> threeWayFacings(3);
    int blanksNotUpright = 0;
    for (int cast = 0; cast < Casts; ++cast) {
        CastRecord record;
        RecordingObserver observer(record);
        QVERIFY(caster.CastSpread(record, 4, observer));
        const StoneSeen& stone = observer.stones.at(0);
        ++runes[static_cast<std::size_t>(stone.rune - 1)];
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
    QTest::newRow("low bits are dropped") << quint32(0x800000FFu) << 0.5f;
    QTest::newRow("largest") << quint32(0xFFFFFFFFu) << JustBelowOne;
}

void CastingTest::uniformStaysBelowOne() {
    QFETCH(quint32, draw);
    QFETCH(float, uniform);
    QCOMPARE(UniformFrom32Bits(draw), uniform);
    QVERIFY(UniformFrom32Bits(draw) < 1.0f);
}

QTEST_GUILESS_MAIN(CastingTest)
#include "test_casting.moc"
