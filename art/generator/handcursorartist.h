#pragma once

#include <QImage>

namespace stavemere::artgen {

// The pointing-hand mouse pointer: index finger up, white with a black outline, on
// transparency, its fingertip at art::HandHotSpot.
class HandCursorArtist {
public:
    // `scale` 1 gives the 32 x 32 cursor, 2 its rendering for dense screens.
    QImage Draw(int scale) const;
};

} // namespace stavemere::artgen
