#pragma once

#include "lore/lore.h"

#include <span>

namespace stavemere {

// 0..8, row by row from the top left of the result window's three-by-three grid.
using GridSlot = int;
inline constexpr int GridSlotCount = 9;

// The Fork is laid this many twips higher than the grid.
inline constexpr int ForkShiftTwips = 1000;

// The slots a spread uses, in casting order (ascending). Empty for a value that names no spread.
std::span<const GridSlot> SpreadSlots(SpreadType spread);

bool SlotInSpread(SpreadType spread, GridSlot slot);

} // namespace stavemere
