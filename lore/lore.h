#pragma once

#include "lore/colourvalue.h"
#include "lore/indexedtable.h"
#include "lore/kinds.h"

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

using RuneTexts = IndexedTable<std::u16string_view, 1, RuneCount>;
using SpreadTexts = IndexedTable<std::u16string_view, 0, SpreadCount, SpreadType>;

// The compiled-in knowledge. The views point at static storage, so a text that two tables
// share is the very same object (same data pointer), not a copy.
struct Lore {
    RuneTexts RuneNames;
    RuneTexts RuneMeanings;
    RuneTexts ReversedMeanings;  // empty where the rune has none
    RuneTexts MerkstaveMeanings; // empty where the rune has none
    IndexedTable<ColourValue, 0, StoneTypeCount, StoneType> HoverColours;
    SpreadTexts SpreadNames; // the kinds' own names (lore/kinds.h)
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
