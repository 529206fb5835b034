/*
 * Fills a Lore: this file sets each stone type's hover colour, the other tables come from their
 * own loaders, and CompiledLore keeps one loaded Lore for the whole program.
 */
#include "lore/lore.h"

namespace stavemere {

void LoadHoverColours(Lore& lore) {
    using enum StoneType;
    lore.HoverColours[Gold] = 0x0000FFFF; // yellow
    // Ice alone takes a desktop colour, flagged with SystemColourFlag.
    lore.HoverColours[Ice] = systemcolours::GreyText;
    lore.HoverColours[Jade] = 0x0000FF00;   // green
    lore.HoverColours[Spirit] = 0x000000FF; // red
    lore.HoverColours[Stone] = 0x00000000;  // black
}

void LoadLore(Lore& lore) {
    LoadRuneNames(lore);
    LoadRuneMeanings(lore);
    LoadReversedMeanings(lore);
    LoadMerkstaveMeanings(lore);
    LoadHoverColours(lore);
    LoadSpreadNames(lore);
    LoadSpreadDescriptions(lore);
}

const Lore& CompiledLore() {
    static const Lore lore = [] {
        Lore loaded;
        LoadLore(loaded);
        return loaded;
    }();
    return lore;
}

} // namespace stavemere
