#pragma once

#include "lore/lore.h"
#include "runeglyphs.h"
#include "stonematerial.h"
#include "stonerenderer.h"

#include <QImage>
#include <QSize>
#include <memory>

namespace stavemere::artgen {

// Where the glyph lies in a stone picture of the given size, in that picture's pixels. It is
// the same for every material, so a rune looks alike in every set.
GlyphPlacement GlyphInPicture(QSizeF pictureSize);

// Draws the upright stone pictures of one material: the stone fills most of the frame on
// white, its rune carved in the middle.
class StonePictureArtist {
public:
    explicit StonePictureArtist(StoneType stoneType);

    // A 24-bit picture of `rune` on this stone, `size` pixels large.
    QImage Draw(RuneIndex rune, QSize size) const;
    // Draws onto a supersampled canvas whose picture is `pictureSize` output pixels.
    void Paint(QImage& canvas, double scale, QSizeF pictureSize, RuneIndex rune) const;

    const StoneMaterial& Material() const { return *m_material; }

private:
    std::unique_ptr<StoneMaterial> m_material;
};

} // namespace stavemere::artgen
