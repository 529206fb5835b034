#pragma once

#include "lore/lore.h"
#include "lore/spreadslots.h"
#include "reading/reading.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace stavemere {

class RandomSource;

FacingGroup FacingGroupOf(RuneIndex rune);

// The rune cast into each slot so far; 0 = nothing cast there yet.
using DrawnRunes = std::array<std::int32_t, GridSlotCount>;

bool IsDrawn(std::int32_t value, std::span<const std::int32_t> values);

// A rune not yet in `drawn`, drawn again until one is free.
RuneIndex DrawRune(RandomSource& random, const DrawnRunes& drawn);
// How the rune falls, by its facing group; the Blank draws nothing.
Facing DrawFacing(RandomSource& random, RuneIndex rune);
// The stones of a spread, one per slot in ascending slot order. Empty for a spread outside 0..4.
std::vector<Stone> CastSpread(RandomSource& random, SpreadType spread);

} // namespace stavemere
