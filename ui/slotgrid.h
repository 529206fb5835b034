#pragma once

#include "lore/spreadslots.h"
#include "reading/reading.h"
#include "widgets/twips.h"

#include <QRect>
#include <array>
#include <cstddef>

class QLabel;
class QPixmap;
class QWidget;

namespace stavemere {

// The grid's box on the result page, which the laying page lays its places in too.
inline constexpr TwipsRect SlotGridPlace{240, 30, 5085, 6825};

// The result page's three-by-three grid of slots: in each a stone's picture with its name and,
// when it does not lie upright, its facing over it; a slot with no stone shows the blank card.
// The laying page lays its places out the same way.
class SlotGrid {
public:
    // Builds the nine slots inside `container`, hidden, each with its blank card.
    explicit SlotGrid(QWidget* container);

    // Shows the slots of `spread` and hides the others; the Fork is laid higher than the grid.
    // Once per grid.
    void ShowSpread(SpreadType spread);
    // Lays `stone` in its slot: `upright` is its stone picture, mirrored top to bottom when the
    // stone is reversed; its name and facing are captioned over it, and the picture is named
    // for a screen reader ("Fehu Reversed").
    void ShowStone(const QPixmap& upright, const Stone& stone);
    // The slot's blank card again, with nothing over it.
    void ClearSlot(GridSlot slot);

    QLabel* picture(GridSlot slot) const { return m_slots[std::size_t(slot)].picture; }
    QLabel* name(GridSlot slot) const { return m_slots[std::size_t(slot)].name; }
    QLabel* facing(GridSlot slot) const { return m_slots[std::size_t(slot)].facing; }
    // Where the spread's slots lie in the container.
    QRect SpreadArea() const;

private:
    struct Slot {
        QLabel* picture = nullptr;
        QLabel* name = nullptr;
        QLabel* facing = nullptr;
    };

    std::array<Slot, GridSlotCount> m_slots;
};

} // namespace stavemere
