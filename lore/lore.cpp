#include "lore/lore.h"

namespace stavemere {

void LoadHoverColours(Lore& lore) {
    // Gold yellow, Ice the system grey-text colour, Jade green, Spirit red, Stone black.
    lore.HoverColours[0] = 0x0000FFFF;
    lore.HoverColours[1] = systemcolours::GreyText;
    lore.HoverColours[2] = 0x0000FF00;
    lore.HoverColours[3] = 0x000000FF;
    lore.HoverColours[4] = 0x00000000;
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
