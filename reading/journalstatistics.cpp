/*
 * Counts how the runes, their facings and their places came up in a set of readings, and sets each
 * count against what chance alone gives. Each public function first tallies stones into fixed
 * arrays. It then builds the count's chance distribution: a binomial, or a sum of binomials when
 * readings differ in size. Compare turns each count into a ChanceComparison, and CorrectTogether
 * then corrects the p-values of the whole family at once with Holm's method. CountRunes also adds
 * an overall chi-square test over all runes. Stones whose rune, facing or slot falls outside the
 * known ranges are left out of every tally.
 */
#include "reading/journalstatistics.h"

#include "reading/casting.h"
#include "reading/chisquare.h"
#include "reading/countdistribution.h"
#include "reading/holmcorrection.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

namespace stavemere {

namespace {

// Runes are numbered from 1, so 0 and anything above RuneCount are not counted.
bool IsRune(RuneIndex rune) {
    return rune >= 1 && rune <= RuneCount;
}

// Maps rune 1..RuneCount to array index 0..RuneCount-1. It is valid only once IsRune holds.
std::size_t RuneAt(RuneIndex rune) {
    return static_cast<std::size_t>(rune - 1);
}

// The chance that a given rune is among a reading's stones, since a reading never draws the same
// rune twice. For example, 9 stones give 9/25 = 0.36. The cap keeps an oversized reading at 1
// rather than above it.
double ChanceInReading(std::size_t stones) {
    return static_cast<double>(std::min<std::size_t>(stones, RuneCount)) / RuneCount;
}

// The corrected p-value is left for CorrectTogether, which needs the whole family.
ChanceComparison Compare(int observed, double expected, const CountDistribution& byChance) {
    return {observed, expected, byChance.TwoSidedP(observed), 1};
}

// Sets each comparison's corrected p-value from the p-values of the whole family.
template <typename Tally> void CorrectTogether(std::vector<Tally>& family) {
    // The p-values are gathered in family order, and HolmAdjusted returns them in the order given,
    // so the index lines each corrected value up with its own tally.
    std::vector<double> pValues;
    for (const Tally& tally : family)
        pValues.push_back(tally.comparison.p);
    const std::vector<double> corrected = HolmAdjusted(pValues);
    for (std::size_t i = 0; i < family.size(); ++i)
        family[i].comparison.correctedP = corrected[i];
}

// The readings grouped by their number of stones; a binomial count for each group, summed.
CountDistribution RuneCountByChance(std::span<const Reading> readings) {
    // An ordered map lets readings of equal size share one binomial. For example, 10 readings of 3
    // stones and 4 of 9 stones give Binomial(10, 0.12) summed with Binomial(4, 0.36), instead of
    // 14 separate terms.
    std::map<std::size_t, int> readingsOfSize;
    for (const Reading& reading : readings)
        ++readingsOfSize[reading.stones.size()];
    // With zero trials the count is always 0, which leaves any sum unchanged. With no readings,
    // this is what is returned.
    CountDistribution total = CountDistribution::Binomial(0, 0);
    for (const auto& [stones, count] : readingsOfSize)
        total = CountDistribution::Sum(total,
                                       CountDistribution::Binomial(count, ChanceInReading(stones)));
    return total;
}

// Each reading of k stones contributes q(1 - q) * 25/24 (q = k/25) to every rune's variance,
// and its draws cover the 25 runes with the same negative covariance as a multinomial's; so
// the sum of squared differences over this is chi-square with 24 degrees of freedom.
std::optional<OverallRuneTest> OverallTest(std::span<const Reading> readings,
                                           const std::vector<RuneTally>& runes) {
    // Below this the chi-square approximation is not used. Every rune shares the same expected
    // count, so checking the first rune is enough.
    constexpr double SmallestExpected = 5;
    double scale = 0;
    for (const Reading& reading : readings) {
        const double q = ChanceInReading(reading.stones.size());
        // This is each reading's share of one rune's variance. For example, a reading of 5 stones
        // has q = 0.2 and adds 0.2 * 0.8 * 25/24 ≈ 0.167.
        scale += q * (1 - q) * RuneCount / (RuneCount - 1);
    }
    // When every reading has a q of 0 or 1, scale stays 0, and no test is made rather than
    // dividing by it.
    if (runes.empty() || runes.front().comparison.expected < SmallestExpected || scale <= 0)
        return std::nullopt;
    double statistic = 0;
    for (const RuneTally& tally : runes) {
        const double difference = tally.comparison.observed - tally.comparison.expected;
        statistic += difference * difference / scale;
    }
    const int degreesOfFreedom = RuneCount - 1;
    return OverallRuneTest{statistic, degreesOfFreedom,
                           ChiSquareSurvival(statistic, degreesOfFreedom)};
}

} // namespace

// Every rune gets the same expected count: the sum of each reading's chance. For example, readings
// of 5, 5 and 9 stones give 0.2 + 0.2 + 0.36 = 0.76.
RuneStatistics CountRunes(std::span<const Reading> readings) {
    std::array<int, RuneCount> counts{};
    double expected = 0;
    for (const Reading& reading : readings) {
        expected += ChanceInReading(reading.stones.size());
        // Expected is built from the reading's full size, while only stones with a known rune add
        // to the counts.
        for (const Stone& stone : reading.stones)
            if (IsRune(stone.rune))
                ++counts[RuneAt(stone.rune)];
    }
    // One distribution serves all RuneCount comparisons, because every rune's count follows the
    // same chance law.
    const CountDistribution byChance = RuneCountByChance(readings);
    RuneStatistics statistics;
    statistics.readings = static_cast<int>(readings.size());
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
        const int observed = counts[RuneAt(rune)];
        statistics.runes.push_back({rune, Compare(observed, expected, byChance)});
    }
    CorrectTogether(statistics.runes);
    // OverallTest reads only observed and expected, so the rune family's Holm correction does not
    // involve it.
    statistics.overall = OverallTest(readings, statistics.runes);
    return statistics;
}

std::vector<FacingTally> CountFacings(std::span<const Reading> readings) {
    // Indexed [rune - 1][facing]. A stone with an unknown facing is dropped entirely, so it is not
    // part of its rune's cast either.
    std::array<std::array<int, FacingCount>, RuneCount> counts{};
    for (const Reading& reading : readings)
        for (const Stone& stone : reading.stones)
            if (IsRune(stone.rune) && stone.facing >= 0 && stone.facing < FacingCount)
                ++counts[RuneAt(stone.rune)][static_cast<std::size_t>(stone.facing)];
    std::vector<FacingTally> family;
    for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
        const auto& byFacing = counts[RuneAt(rune)];
        // For two-way runes too, cast is the sum of all three facings.
        const int cast = byFacing[Upright] + byFacing[Merkstave] + byFacing[Reversed];
        std::vector<Facing> facings;
        double chance = 0;
        // The group decides which facings are compared and each facing's chance. The Blank
        // continues before anything is pushed, so it adds nothing to the family.
        switch (FacingGroupOf(rune)) {
        case FacingGroup::Blank:
            continue;
        case FacingGroup::TwoWay:
            facings = {Merkstave};
            chance = 1.0 / 2;
            break;
        case FacingGroup::ThreeWay:
            facings = {Merkstave, Reversed};
            chance = 1.0 / 3;
            break;
        }
        // For example, a three-way rune cast 12 times gives Binomial(12, 1/3), with an expected 4
        // for each of Merkstave and Reversed. Upright is never compared.
        const CountDistribution byChance = CountDistribution::Binomial(cast, chance);
        for (const Facing facing : facings) {
            const int observed = byFacing[static_cast<std::size_t>(facing)];
            family.push_back({rune, facing, cast, Compare(observed, cast * chance, byChance)});
        }
    }
    // The family holds one tally per two-way rune and two per three-way rune, all corrected
    // together.
    CorrectTogether(family);
    return family;
}

PlaceStatistics CountPlaces(std::span<const Reading> readings, SpreadType spread) {
    const std::span<const GridSlot> slots = SpreadSlots(spread);
    std::vector<std::array<int, RuneCount>> counts(slots.size());
    PlaceStatistics statistics;
    statistics.spread = spread;
    for (const Reading& reading : readings) {
        // Readings of any other spread are left out, and so are their count towards readings.
        if (reading.spread != spread)
            continue;
        ++statistics.readings;
        for (const Stone& stone : reading.stones) {
            // A stone's place is the position of its slot in the spread's slot list. Slots the
            // spread does not have are skipped.
            const auto place = std::ranges::find(slots, stone.slot);
            if (place != slots.end() && IsRune(stone.rune))
                ++counts[static_cast<std::size_t>(place - slots.begin())][RuneAt(stone.rune)];
        }
    }
    const double chance = 1.0 / RuneCount;
    // For example, 50 readings of this spread give an expected 2 for each rune in each place.
    const CountDistribution byChance = CountDistribution::Binomial(statistics.readings, chance);
    for (std::size_t place = 0; place < slots.size(); ++place) {
        for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
            const int observed = counts[place][RuneAt(rune)];
            statistics.places.push_back(
                {static_cast<int>(place + 1), slots[place], rune,
                 Compare(observed, statistics.readings * chance, byChance)});
        }
    }
    // Every rune in every place is corrected as one family. For example, 10 slots give 250
    // comparisons.
    CorrectTogether(statistics.places);
    return statistics;
}

} // namespace stavemere
