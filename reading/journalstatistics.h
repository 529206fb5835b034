#pragma once

#include "lore/lore.h"
#include "lore/spreadslots.h"
#include "reading/reading.h"

#include <optional>
#include <span>
#include <vector>

namespace stavemere {

// A difference is more than chance gives when its p-value, corrected for the comparisons made
// beside it, is below this.
inline constexpr double ChanceLevel = 0.05;

// A count set against what chance alone gives.
struct ChanceComparison {
    int observed = 0;
    double expected = 0;
    double p = 1;          // two-sided, for this comparison alone
    double correctedP = 1; // Holm's, over the comparisons made with it
    bool BeyondChance() const { return correctedP < ChanceLevel; }
};

// How often a rune came up in the readings. The runes are compared together: 25 comparisons.
struct RuneTally {
    RuneIndex rune = 0;
    ChanceComparison comparison;
};

// The runes' counts taken together: a chi-square test with 24 degrees of freedom of the counts'
// distance from chance, scaled to how a reading draws (never the same rune twice), so it holds
// for readings of any size. Made only when chance gives every rune 5 or more.
struct OverallRuneTest {
    double statistic = 0;
    int degreesOfFreedom = 0;
    double p = 1;
    bool BeyondChance() const { return p < ChanceLevel; }
};

struct RuneStatistics {
    int readings = 0;
    std::vector<RuneTally> runes; // every rune, in order
    std::optional<OverallRuneTest> overall;
};

// How often a rune lay Merkstave or Reversed out of the times it came up. Compared together:
// each three-way rune's Merkstave and Reversed, each two-way rune's Merkstave.
struct FacingTally {
    RuneIndex rune = 0;
    Facing facing = Merkstave;
    int cast = 0; // times the rune came up
    ChanceComparison comparison;
};

// How often a rune lay in one place of a spread. Compared together: every rune in every place.
struct PlaceTally {
    int place = 0; // 1 for the spread's first slot in casting order
    GridSlot slot = 0;
    RuneIndex rune = 0;
    ChanceComparison comparison;
};

struct PlaceStatistics {
    SpreadType spread = SpreadType::Cross;
    int readings = 0;               // of this spread
    std::vector<PlaceTally> places; // by place, then by rune
};

// Each rune lies in a reading of k stones with chance k/25, so its count is a sum of
// independent trials whose distribution all runes share: it is worked out once, exactly.
RuneStatistics CountRunes(std::span<const Reading> readings);

// A two-way rune lies Merkstave with chance 1/2; a three-way rune Merkstave or Reversed with
// chance 1/3 each; the Blank only Upright, so it has no comparison.
std::vector<FacingTally> CountFacings(std::span<const Reading> readings);

// In each reading of `spread`, each place holds each rune with chance 1/25.
PlaceStatistics CountPlaces(std::span<const Reading> readings, SpreadType spread);

} // namespace stavemere
