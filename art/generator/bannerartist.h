#pragma once

#include <QImage>
#include <QSize>

namespace stavemere::artgen {

// The tall banner of the main window: a pile of large rune stones of all five materials,
// overlapping one another and running off the picture's edges.
class BannerArtist {
public:
    QImage Draw(QSize size) const;
};

} // namespace stavemere::artgen
