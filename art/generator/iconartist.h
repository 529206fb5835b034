#pragma once

#include <QImage>

namespace stavemere::artgen {

// The application icon: a golden rune stone bearing a dark glyph, on transparency; and the
// icon of a kept reading file: a sheet of paper with the same stone on it.
class IconArtist {
public:
    QImage Draw(int size) const;
    QImage DrawReadingFile(int size) const;
};

} // namespace stavemere::artgen
