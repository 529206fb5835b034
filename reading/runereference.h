#pragma once

namespace stavemere {

class RichText;
struct Lore;

// The reference page: every rune with its five stone pictures and all its meanings.
void BuildAllRunesText(RichText& box, const Lore& lore);

} // namespace stavemere
