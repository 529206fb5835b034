#pragma once

#include "lore/lore.h"

#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace stavemere::artgen {

// Glyphs are drawn in glyph units: every glyph is GlyphHeightUnits high, y grows downwards.
inline constexpr double GlyphHeightUnits = 10.0;
// Width of a carved stroke, in glyph units.
inline constexpr double GlyphStrokeUnits = 0.85;

struct GlyphStroke {
    std::vector<QPointF> points;
    bool closed = false;
};

// Our own stroke table of the Elder Futhark glyphs, by rune number; the Blank has no strokes.
const std::vector<GlyphStroke>& RuneGlyphStrokes(RuneIndex rune);

// The glyph's centre line, centred on (0, 0) in glyph units.
QPainterPath RuneGlyphPath(RuneIndex rune);

// Where a glyph lands in a picture: its centre and the size of one glyph unit in pixels.
struct GlyphPlacement {
    QPointF centre;
    double unit = 1.0;
};

// The filled area of the carved strokes of `rune`, in picture coordinates.
QPainterPath RuneGlyphOutline(RuneIndex rune, const GlyphPlacement& placement,
                              double strokeUnits = GlyphStrokeUnits);

} // namespace stavemere::artgen
