#pragma once

#include "lore/lore.h"
#include "reading/casting.h"

#include <string_view>

namespace stavemere {

class RichText;

struct Querent {
    std::u16string_view name;
    std::u16string_view birthDate;
    std::u16string_view question;
};

// The written reading: header before the cast, one block per stone, then one font for all.
void WriteReportHeader(RichText& box, const Lore& lore, const Querent& querent, SpreadType spread);
void AppendStoneBlock(RichText& box, const Lore& lore, RuneIndex rune, Facing facing);
void FinishReport(RichText& box);

} // namespace stavemere
