#include "reading/casting.h"

#include "reading/randomsource.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

Caster::Caster(RandomSource& random, CastYield yield)
    : m_random(random), m_yield(std::move(yield)) {}

bool Caster::CastSpread(CastRecord& record, SpreadType spread, CastObserver& observer) {
    for (GridSlot slot = 0; slot < GridSlotCount; ++slot) {
        if (SlotInSpread(spread, slot) && !CastStone(record, slot, observer)) {
            return false;
        }
    }
    return true;
}

bool Caster::CastStone(CastRecord& record, GridSlot slot, CastObserver& observer) {
    if (!DrawRune(record)) {
        return false;
    }
    DrawFacing(record);
    record.DrawnRunes[static_cast<std::size_t>(slot)] = record.CurrentRune;
    observer.StoneCast(slot, record.CurrentRune, static_cast<Facing>(record.CurrentFacing));
    return true;
}

bool Caster::DrawRune(CastRecord& record) {
    do {
        if (!m_yield()) {
            return false;
        }
        record.CurrentRune = IntegerPart(Widen(m_random.NextUniform()) * RuneCount + 1);
    } while (IsDrawn(record.CurrentRune, record.DrawnRunes));
    return true;
}

void Caster::DrawFacing(CastRecord& record) {
    switch (FacingGroupOf(record.CurrentRune)) {
    case FacingGroup::Blank:
        record.CurrentFacing = Upright;
        break;
    case FacingGroup::TwoWay:
        record.CurrentFacing = IntegerPart(Widen(m_random.NextUniform()) * 2);
        break;
    case FacingGroup::ThreeWay:
        record.CurrentFacing = IntegerPart(Widen(m_random.NextUniform()) * 3);
        break;
    }
}

} // namespace stavemere
