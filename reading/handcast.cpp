/*
 * Checks a hand-laid cast against the rules that a program cast keeps. Each slot of the spread
 * must be filled once, every rune must be in 1..RuneCount with none repeated, and every facing
 * must be one the rune's group allows. CanLie gives the facing rule, and HandLaidStones applies
 * all of the rules.
 */
#include "reading/handcast.h"

#include <algorithm>

namespace stavemere {

bool CanLie(RuneIndex rune, Facing facing) {
    switch (RuneFacingGroup(rune)) {
    case FacingGroup::Blank:
        return facing == Upright;
    case FacingGroup::TwoWay:
        return facing == Upright || facing == Merkstave;
    case FacingGroup::ThreeWay:
        return facing == Upright || facing == Merkstave || facing == Reversed;
    }
    // A facing group outside the three cases allows no facing.
    return false;
}

std::optional<std::vector<Stone>> HandLaidStones(SpreadType spread, std::span<const Stone> laid) {
    const std::span<const GridSlot> slots = SpreadSlots(spread);
    if (slots.empty() || laid.size() != slots.size())
        return std::nullopt;
    std::vector<Stone> stones(laid.begin(), laid.end());
    // Because the spread's slots are ascending, matching slots[i] position by position after this
    // sort catches a missing, doubled or foreign slot.
    std::ranges::sort(stones, {}, &Stone::slot);
    for (std::size_t i = 0; i < stones.size(); ++i) {
        const Stone& stone = stones[i];
        if (stone.slot != slots[i] || stone.rune < 1 || stone.rune > RuneCount ||
            !CanLie(stone.rune, stone.facing))
            return std::nullopt;
        // Pairwise checking of earlier stones, over at most five stones.
        for (std::size_t earlier = 0; earlier < i; ++earlier)
            if (stones[earlier].rune == stone.rune)
                return std::nullopt;
    }
    return stones;
}

} // namespace stavemere
