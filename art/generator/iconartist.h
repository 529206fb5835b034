#pragma once

#include <QImage>

namespace stavemere::artgen {

// The application icon: a golden rune stone bearing a dark glyph, on transparency.
class IconArtist {
public:
    QImage Draw(int size) const;
};

} // namespace stavemere::artgen
