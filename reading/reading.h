#pragma once

#include "lore/lore.h"
#include "lore/spreadslots.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace stavemere {

// How a cast stone lies.
enum Facing : std::int32_t { Upright = 0, Merkstave = 1, Reversed = 2 };
inline constexpr int FacingCount = 3;

// One cast stone: where it lies, which rune, and how it fell.
struct Stone {
    GridSlot slot = 0;
    RuneIndex rune = 0;
    Facing facing = Upright;

    bool operator==(const Stone&) const = default;
};

// Who cast the stones: the program at random, or the person from their own bag, laid into the
// program stone by stone.
enum class CastBy { Program, Hand };

// A whole reading, as a person was told it: who asked what, the stones and the spread they were
// cast in, and when. A fresh cast and one kept in a file are the same value; showing it draws
// nothing at random.
struct Reading {
    std::u16string userName;      // as typed, nothing trimmed
    std::u16string userBirthDate; // as the entry page wrote it
    std::u16string userQuestion;  // as typed
    StoneType stoneType = StoneType::Gold;
    SpreadType spread = SpreadType::Cross;
    std::vector<Stone> stones; // one per slot of the spread, in ascending slot order
    std::chrono::sys_seconds castAt{};
    std::string programVersion; // the version that cast it
    CastBy castBy = CastBy::Program;

    bool operator==(const Reading&) const = default;
};

} // namespace stavemere
