#pragma once

#include "lore/lore.h"

#include <QPixmap>
#include <array>

namespace stavemere {

// The five stone picture sets of the frame window (its image lists imlStones(0..4)): set s
// belongs to stone type s, and picture k of every set shows rune k. Pictures are decoded on
// first request and kept, so start-up pays only for what it shows.
class StonePictures {
public:
    // Takes the @2x renderings when `devicePixelRatio` is above 1.
    explicit StonePictures(qreal devicePixelRatio);
    // For the application's own device pixel ratio.
    StonePictures();

    // Picture `rune` (1..25) of set `stoneType`, as stored.
    QPixmap StonePicture(StoneType stoneType, RuneIndex rune) const;

    // How many pictures have been decoded so far.
    int DecodedCount() const;

private:
    qreal m_devicePixelRatio;
    mutable std::array<std::array<QPixmap, RuneCount>, StoneTypeCount> m_pictures;
};

} // namespace stavemere
