#pragma once

#include "lore/lore.h"
#include "lore/spreadslots.h"
#include "reading/reading.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace stavemere {

class RandomSource;

FacingGroup FacingGroupOf(RuneIndex rune);

// The cast's part of the wizard state.
struct CastRecord {
    std::int32_t CurrentFacing = Upright;
    std::int32_t CurrentRune = 0;
    std::array<std::int32_t, GridSlotCount> DrawnRunes{}; // rune per slot, 0 = none yet
};

bool IsDrawn(std::int32_t value, std::span<const std::int32_t> values);

// Told about each stone as it is cast: the slot display and the written block.
class CastObserver {
public:
    virtual ~CastObserver() = default;
    virtual void StoneCast(GridSlot slot, RuneIndex rune, Facing facing) = 0;
};

// Lets pending window events run before every rune draw. Returns false when the cast must
// stop at once: the window it was drawing into is going away. After a false the caster
// touches nothing again, not even the record.
using CastYield = std::function<bool()>;

class Caster {
public:
    Caster(RandomSource& random, CastYield yield);

    // Each returns false when the yield stopped the cast.
    bool CastSpread(CastRecord& record, SpreadType spread, CastObserver& observer);
    bool CastStone(CastRecord& record, GridSlot slot, CastObserver& observer);
    bool DrawRune(CastRecord& record);
    void DrawFacing(CastRecord& record);

private:
    RandomSource& m_random;
    CastYield m_yield;
};

} // namespace stavemere
