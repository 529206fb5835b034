#pragma once

#include "reading/journalstatistics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stavemere {

// How rarely chance alone gives a difference: about once in `journals` journals of the same
// readings, or more rarely still when `orRarer` (past MostJournalsSaid).
struct OnceIn {
    std::int64_t journals = 1;
    bool orRarer = false;

    bool operator==(const OnceIn&) const = default;
};
inline constexpr std::int64_t MostJournalsSaid = 1'000'000;

// round(1 / p), at least 1 and at most MostJournalsSaid.
OnceIn OnceInJournals(double p);

// One comparison in plain words. A difference beyond chance is said with how rarely chance
// gives it, from the corrected p-value, so that the comparisons made beside it are counted; any
// other is said to be within what chance gives, and nothing more is claimed for it:
//   "Hagalaz came up 14 times in 60 readings; by chance about 9; a difference this large
//    happens by chance about once in 12 journals."
//   "Hagalaz came up 11 times in 60 readings; by chance about 9; that is within what chance
//    gives."
std::u16string RuneSentence(const RuneTally& tally, int readings);
std::u16string FacingSentence(const FacingTally& tally);
std::u16string PlaceSentence(const PlaceTally& tally, SpreadType spread, int readings);

// What the runes' counts say: a sentence for each rune beyond chance; failing any, the overall
// test's when it is beyond chance; failing that, one sentence that the differences are within
// what chance gives.
std::vector<std::u16string> RuneSummary(const RuneStatistics& statistics);

} // namespace stavemere
