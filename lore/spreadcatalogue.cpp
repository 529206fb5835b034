/*
 * Holds the fixed catalogue of the spreads Cross, Diamond, Fork, Norn and Single: a description
 * text for each, and the grid slots each one uses. LoadSpreadNames and LoadSpreadDescriptions fill
 * a Lore's per-spread tables by walking AllSpreadTypes. SpreadSlots maps a spread to its slot
 * array, and SlotInSpread searches that array. The slot arrays are static, so each span that is
 * returned points into storage that lasts for the whole program.
 */
#include "lore/lore.h"
#include "lore/spreadslots.h"
#include "lore/statictext.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace stavemere {
namespace {

using statictext::text;

// Each description names the positions in the order the querent reads the layout, which is not
// the casting order below; the report quotes it as written.
constexpr char16_t CrossDescription[] =
    u"The Cross helps you find the forces that act upon your life. It is a popular spread "
    u"that gives you deep insight into your situation. The stone on the left shows an "
    u"important event in your past that still affects you. The stone in the middle shows a "
    u"deciding element of your present. The stone at the top is a force that works for you. "
    u"The stone at the bottom is a force that works against you. The stone on the right "
    u"reveals the final outcome.";
// The text's length is pinned where it is written, so any change to the wording must also change
// this count or the build stops.
static_assert(text(CrossDescription).size() == 443);
constexpr char16_t DiamondDescription[] =
    u"The Diamond helps you understand a conflict that is hidden. The stone at the bottom "
    u"shows the basis of the issue. The stone on the left is one force acting on the "
    u"conflict. The stone on the right is another force acting upon it. The stone at the top "
    u"reveals the outcome of the conflict.";
static_assert(text(DiamondDescription).size() == 286);
constexpr char16_t ForkDescription[] =
    u"The Fork is for when you stand at a critical point of decision. The stone on the left "
    u"shows the first possible outcome. The stone on the right shows the second possible "
    u"outcome. The stone at the bottom is the critical factor that decides which outcome will "
    u"come.";
static_assert(text(ForkDescription).size() == 262);
constexpr char16_t NornDescription[] =
    u"The stone on the far left is the first Norn and names the subject of your question. It "
    u"also shows the past events that have brought about your present situation. The stone in "
    u"the middle is the second Norn, which shows the present situation and the course that "
    u"you should take. The stone on the right is the third Norn, which reveals the outcome "
    u"that awaits you if you follow that course.";
static_assert(text(NornDescription).size() == 387);
constexpr char16_t SingleDescription[] =
    u"The Single is used for daily casts. It gives a precise answer to a conflict or problem. "
    u"It shows the general outlook for the coming day, or answers a specific question you "
    u"have.";
static_assert(text(SingleDescription).size() == 177);

// Read by ToIndex(spread), so the entries must stay in the order in which ToIndex numbers the
// spreads: Cross, Diamond, Fork, Norn, Single.
constexpr std::array<std::u16string_view, SpreadCount> Descriptions{
    text(CrossDescription), text(DiamondDescription), text(ForkDescription),
    text(NornDescription),  text(SingleDescription),
};

// Slots in casting order, which is ascending slot order: the cast walks the grid row by row.
constexpr std::array<GridSlot, 5> CrossSlots{1, 3, 4, 5, 7};
// On the three-by-three grid, 1 is the top, 3 the left, 4 the centre, 5 the right and 7 the
// bottom. The Cross is all five as a plus, and the Diamond is that plus without its centre.
constexpr std::array<GridSlot, 4> DiamondSlots{1, 3, 5, 7};
// The Fork takes the left, right and bottom slots: the two outcomes side by side, above the
// deciding stone.
constexpr std::array<GridSlot, 3> ForkSlots{3, 5, 7};
// The Norn fills the middle row from left to right, and the Single is the centre alone.
constexpr std::array<GridSlot, 3> NornSlots{3, 4, 5};
constexpr std::array<GridSlot, 1> SingleSlots{4};

} // namespace

void LoadSpreadNames(Lore& lore) {
    for (const SpreadType spread : AllSpreadTypes)
        lore.SpreadNames[spread] = Name(spread);
}

// Each spread in AllSpreadTypes gets the view held in Descriptions at its ToIndex position.
void LoadSpreadDescriptions(Lore& lore) {
    for (const SpreadType spread : AllSpreadTypes)
        lore.SpreadDescriptions[spread] = Descriptions[static_cast<std::size_t>(ToIndex(spread))];
}

// Returns a span over one of the static arrays above, so its size is that spread's stone count: 5,
// 4, 3, 3 or 1.
std::span<const GridSlot> SpreadSlots(SpreadType spread) {
    switch (spread) {
    case SpreadType::Cross:
        return CrossSlots;
    case SpreadType::Diamond:
        return DiamondSlots;
    case SpreadType::Fork:
        return ForkSlots;
    case SpreadType::Norn:
        return NornSlots;
    case SpreadType::Single:
        return SingleSlots;
    // A value outside the named spreads yields an empty span. CastSpread then casts no stones, and
    // HandLaidStones rejects every laying.
    default:
        return {};
    }
}

// Linear search over at most five slots. For example, the Fork's slots are 3, 5 and 7, so slot 4
// gives false, and any slot of an unknown spread gives false because its span is empty.
bool SlotInSpread(SpreadType spread, GridSlot slot) {
    const auto slots = SpreadSlots(spread);
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

} // namespace stavemere
