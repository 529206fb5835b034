#pragma once

#include <QImage>
#include <QString>

namespace stavemere::artgen {

// Writes baseline JPEGs with full-resolution colour (4:4:4). Qt's own writer always halves the
// colour resolution, which leaves coloured fringes along the thin glyph strokes.
class JpegFile {
public:
    static constexpr int Quality = 95;

    // Returns false, with a message on stderr, if the file cannot be written.
    static bool Write(const QImage& image, const QString& path);
};

} // namespace stavemere::artgen
