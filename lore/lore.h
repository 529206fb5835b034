#pragma once

#include "lore/indexedtable.h"

#include <cstdint>
#include <string_view>

namespace stavemere {

// 1..25, alphabetical by name; also the number of the rune's picture in every stone set.
using RuneIndex = std::int32_t;
inline constexpr int RuneCount = 25;
inline constexpr RuneIndex BlankRune = 4;

// 0 Gold, 1 Ice, 2 Jade, 3 Spirit, 4 Stone; 5 = not chosen yet.
using StoneType = std::int16_t;
inline constexpr int StoneTypeCount = 5;
inline constexpr StoneType StoneNotChosen = 5;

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

// Colours as 0x00BBGGRR; with SystemColourFlag set, the low byte numbers one of the desktop's
// own colours instead.
using ColourValue = std::uint32_t;
inline constexpr ColourValue SystemColourFlag = 0x80000000;
// The desktop's colours that the design uses.
namespace systemcolours {
inline constexpr ColourValue ScrollBars = SystemColourFlag | 0x00;
inline constexpr ColourValue WindowBackground = SystemColourFlag | 0x05;
inline constexpr ColourValue WindowText = SystemColourFlag | 0x08;
inline constexpr ColourValue GreyText = SystemColourFlag | 0x11;
} // namespace systemcolours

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
