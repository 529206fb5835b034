#pragma once

#include "lore/lore.h"
#include "reading/reading.h"

#include <optional>
#include <span>
#include <vector>

namespace stavemere {

// Whether `rune` can lie as `facing`: the Blank only upright, a two-way rune never reversed.
bool CanLie(RuneIndex rune, Facing facing);

// The stones a person laid by hand into `spread`, as a reading holds them: one per slot of the
// spread, in ascending slot order. None when they are not a cast the program could have made:
// a slot of the spread left empty or laid twice, a slot outside it, a rune outside 1..25 or laid
// twice, or a facing the rune cannot have.
std::optional<std::vector<Stone>> HandLaidStones(SpreadType spread, std::span<const Stone> laid);

} // namespace stavemere
