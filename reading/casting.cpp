/*
 * Casts a spread by drawing, for each of its slots in ascending order, a rune not yet cast and
 * then a facing that the rune's facing group allows. Both come from uniform draws taken from a
 * RandomSource. DrawnRunes records what has been cast so far, so DrawRune can draw again until it
 * gets a new rune.
 */
#include "reading/casting.h"

#include "reading/randomsource.h"

#include <algorithm>
#include <cmath>

namespace stavemere {

namespace {

// Arithmetic on a draw is done in double and rounded toward minus infinity, never to nearest,
// so an r just below 1 can never reach the next integer.
double Widen(float r) {
    return static_cast<double>(r);
}
std::int32_t IntegerPart(double value) {
    return static_cast<std::int32_t>(std::floor(value));
}

} // namespace

FacingGroup FacingGroupOf(RuneIndex rune) {
    return RuneFacingGroup(rune);
}

bool IsDrawn(std::int32_t value, std::span<const std::int32_t> values) {
    return std::ranges::find(values, value) != values.end();
}

RuneIndex DrawRune(RandomSource& random, const DrawnRunes& drawn) {
    RuneIndex rune = 0;
    do {
        // An r in [0, 1) maps to 1..RuneCount by flooring r * RuneCount + 1. If RuneCount is 25, r
        // = 0.5 gives floor(13.5) = 13.
        rune = IntegerPart(Widen(random.NextUniform()) * RuneCount + 1);
    } while (IsDrawn(rune, drawn));
    return rune;
}

Facing DrawFacing(RandomSource& random, RuneIndex rune) {
    switch (FacingGroupOf(rune)) {
    case FacingGroup::Blank:
        return Upright;
    case FacingGroup::TwoWay:
        // The floor of 2r is 0 or 1, and that integer is cast to Facing.
        return static_cast<Facing>(IntegerPart(Widen(random.NextUniform()) * 2));
    case FacingGroup::ThreeWay:
        return static_cast<Facing>(IntegerPart(Widen(random.NextUniform()) * 3));
    }
    return Upright;
}

std::vector<Stone> CastSpread(RandomSource& random, SpreadType spread) {
    // Starts as all zeros, and a rune drawn into a slot is stored at that slot's index.
    DrawnRunes drawn{};
    std::vector<Stone> stones;
    for (const GridSlot slot : SpreadSlots(spread)) {
        const RuneIndex rune = DrawRune(random, drawn);
        drawn[static_cast<std::size_t>(slot)] = rune;
        stones.push_back({slot, rune, DrawFacing(random, rune)});
    }
    return stones;
}

} // namespace stavemere
