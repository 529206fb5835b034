#pragma once

#include "lore/lore.h"
#include "runeglyphs.h"
#include "stonematerial.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>

namespace stavemere::artgen {

// Where a stone lies on a canvas, in canvas pixels.
struct StonePlacement {
    QPointF centre;
    QSizeF halfSize;
    double angleDegrees = 0;
};

// The glyph cut into the stone, centred on it and turned with it.
struct StoneCarving {
    RuneIndex rune = BlankRune;
    double unit = 1; // canvas pixels per glyph unit
    double strokeUnits = GlyphStrokeUnits;
};

// The soft shadow a stone casts on what lies under it.
struct StoneShadow {
    QPointF offset;      // canvas pixels
    double softness = 0; // as a fraction of the stone's radius
    double strength = 0; // darkening right under the stone, 0..1
};

// Shades one stone pixel by pixel from its material's outline, relief and surface, cuts its
// glyph as a groove (dark fill, lit far wall, shaded near wall) and lays it over the canvas.
// The canvas is supersampled by the caller; edges are only as smooth as its resolution allows.
class StoneRenderer {
public:
    explicit StoneRenderer(const StoneMaterial& material) : m_material(material) {}

    // `canvas` must be Format_ARGB32_Premultiplied.
    void Paint(QImage& canvas, const StonePlacement& placement, const StoneCarving& carving,
               const StoneShadow& shadow) const;

private:
    const StoneMaterial& m_material;
};

} // namespace stavemere::artgen
