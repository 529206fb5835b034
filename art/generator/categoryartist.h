#pragma once

#include "lore/lore.h"

#include <QImage>
#include <QSize>

namespace stavemere::artgen {

// The rune each stone-type picture carries, by stone type.
RuneIndex StoneCategoryRune(StoneType stoneType);

// The pictures of the two selection steps: a small stone per stone type, and a diagram per
// spread of lavender squares, each holding a small green stone, laid out as the spread.
class CategoryArtist {
public:
    QImage DrawStoneType(StoneType stoneType, QSize size) const;
    QImage DrawSpread(SpreadType spreadType, QSize size) const;
};

} // namespace stavemere::artgen
