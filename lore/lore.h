#pragma once

#include "lore/colourvalue.h"
#include "lore/indexedtable.h"

#include <cstdint>
#include <string_view>

namespace stavemere {

// 1..25, alphabetical by name; also the number of the rune's picture in every stone set.
using RuneIndex = std::int32_t;
inline constexpr int RuneCount = 25;
inline constexpr RuneIndex BlankRune = 4;

// How many ways up a rune can fall: the blank one only one, a rune that reads the same turned
// over two (upright or merkstave), any other three (upright, reversed or merkstave).
enum class FacingGroup { Blank, TwoWay, ThreeWay };
FacingGroup RuneFacingGroup(RuneIndex rune);

// 0 Gold, 1 Ice, 2 Jade, 3 Spirit, 4 Stone; 5 = not chosen yet.
using StoneType = std::int16_t;
inline constexpr int StoneTypeCount = 5;
inline constexpr StoneType StoneNotChosen = 5;
namespace stonetypes {
inline constexpr StoneType Gold = 0;
inline constexpr StoneType Ice = 1;
inline constexpr StoneType Jade = 2;
inline constexpr StoneType Spirit = 3;
inline constexpr StoneType Stone = 4;
} // namespace stonetypes

// 0 Cross, 1 Diamond, 2 Fork, 3 Norn, 4 Single; 5 = not chosen yet.
using SpreadType = std::int32_t;
inline constexpr int SpreadCount = 5;
inline constexpr SpreadType SpreadNotChosen = 5;
namespace spreads {
inline constexpr SpreadType Cross = 0;
inline constexpr SpreadType Diamond = 1;
inline constexpr SpreadType Fork = 2;
inline constexpr SpreadType Norn = 3;
inline constexpr SpreadType Single = 4;
} // namespace spreads

using RuneTexts = IndexedTable<std::u16string_view, 1, RuneCount>;
using SpreadTexts = IndexedTable<std::u16string_view, 0, SpreadCount>;

// The compiled-in knowledge. The views point at static storage, so a text that two tables
// share is the very same object (same data pointer), not a copy.
struct Lore {
    RuneTexts RuneNames;
    RuneTexts RuneMeanings;
    RuneTexts ReversedMeanings;  // empty where the rune has none
    RuneTexts MerkstaveMeanings; // empty where the rune has none
    IndexedTable<ColourValue, 0, StoneTypeCount> HoverColours;
    SpreadTexts SpreadNames;
    SpreadTexts SpreadDescriptions;
};

// Fills every table, in this order: names, upright, reversed, merkstave meanings, hover
// colours, spread names, spread descriptions. Safe to run more than once.
void LoadLore(Lore& lore);

// The whole lore, loaded on first use and shared by everything that only reads it.
const Lore& CompiledLore();

void LoadRuneNames(Lore& lore);
void LoadRuneMeanings(Lore& lore);
void LoadReversedMeanings(Lore& lore);
void LoadMerkstaveMeanings(Lore& lore);
void LoadHoverColours(Lore& lore);
void LoadSpreadNames(Lore& lore);
void LoadSpreadDescriptions(Lore& lore);

} // namespace stavemere
