/*
 * Holds a hand-made stroke table of rune glyphs and turns it into paths. RuneGlyphStrokes looks up
 * a rune's polylines, and RuneGlyphPath joins them into one centre line centred on the origin.
 * RuneGlyphOutline then widens that line into a filled shape placed in picture pixels. The table
 * is built once, on first use, and shared by every later call.
 */
#include "runeglyphs.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <array>
#include <cassert>

namespace stavemere::artgen {

namespace {

using Glyph = std::vector<GlyphStroke>;

GlyphStroke Line(std::initializer_list<QPointF> points) {
    return {points, false};
}
GlyphStroke Loop(std::initializer_list<QPointF> points) {
    return {points, true};
}

// Index 0 is unused so that the table is addressed by rune number.
std::array<Glyph, RuneCount + 1> BuildTable() {
    // Points are in glyph units, with x to the right and y running from 0 at the top to 10 at the
    // bottom. Entries left unset, such as index 0 and the Blank, stay empty vectors.
    std::array<Glyph, RuneCount + 1> table;
    table[1] = {Line({{3, 0}, {3, 10}}), Line({{0.4, 0.6}, {3, 4.2}, {5.6, 0.6}})}; // Algiz
    table[2] = {Line({{1, 0}, {1, 10}}), Line({{1, 0.3}, {4.8, 2.9}}),
                Line({{1, 3.6}, {4.8, 6.2}})}; // Ansuz
    table[3] = {Line({{1, 0}, {1, 10}}),
                Line({{1, 0}, {4.8, 2.6}, {1, 5}, {4.8, 7.4}, {1, 10}})}; // Berkano
    table[4] = {};                                                        // Blank
    // The stroke is closed, so the last point joins back to the first and the two crossing
    // diagonals form a bow-tie.
    table[5] = {Loop({{0, 0}, {6.4, 10}, {6.4, 0}, {0, 10}})};            // Dagaz
    table[6] = {Line({{0, 10}, {0, 0}, {3, 3.4}, {6, 0}, {6, 10}})};      // Ehwas
    table[7] = {Line({{5.2, 2.4}, {2.6, 0}, {2.6, 10}, {0, 7.6}})};       // Eihwas
    table[8] = {Line({{1, 0}, {1, 10}}), Line({{1, 3}, {5, 0.3}}),
                Line({{1, 6.2}, {5, 3.5}})};                       // Fehu
    table[9] = {Line({{0, 0}, {6, 10}}), Line({{6, 0}, {0, 10}})}; // Gebo
    table[10] = {Line({{0, 0}, {0, 10}}), Line({{5.6, 0}, {5.6, 10}}),
                 Line({{0, 3.5}, {5.6, 6.5}})};               // Hagalaz
    table[11] = {Loop({{3, 1.2}, {6, 5}, {3, 8.8}, {0, 5}})}; // Ingwaz
    table[12] = {Line({{0, 0}, {0, 10}})};                    // Isa
    table[13] = {Line({{2.8, 0}, {0, 2.8}, {2.8, 5.6}}),
                 Line({{3.6, 4.3}, {6.4, 7.15}, {3.6, 10}})}; // Jera
    table[14] = {Line({{4.4, 1.2}, {0.4, 5}, {4.4, 8.8}})};   // Kenaz
    table[15] = {Line({{0.5, 10}, {0.5, 0}, {4.6, 3.4}})};    // Laguz
    table[16] = {Line({{0, 10}, {0, 0}}), Line({{6, 10}, {6, 0}}), Line({{0, 0}, {6, 4.6}}),
                 Line({{6, 0}, {0, 4.6}})};                                       // Mannaz
    table[17] = {Line({{3, 0}, {3, 10}}), Line({{0.6, 3.1}, {5.4, 6.5}})};        // Nauthiz
    table[18] = {Line({{0.5, 10}, {5.5, 3.5}, {3, 0.5}, {0.5, 3.5}, {5.5, 10}})}; // Othala
    table[19] = {
        Line({{5.4, 0.4}, {3.3, 2.6}, {1, 0}, {1, 10}, {3.3, 7.4}, {5.4, 9.6}})}; // Perthro
    table[20] = {Line({{1, 10}, {1, 0}, {4.8, 2.5}, {1, 5}, {4.8, 10}})};         // Raidho
    table[21] = {Line({{4.6, 0.3}, {1.2, 3.6}, {4.8, 6.4}, {1.4, 9.7}})};         // Sowilo
    table[22] = {Line({{1, 0}, {1, 10}}), Line({{1, 2.4}, {4.8, 5}, {1, 7.6}})};  // Thurisaz
    table[23] = {Line({{3, 0}, {3, 10}}), Line({{0.2, 3}, {3, 0}, {5.8, 3}})};    // Tiwas
    table[24] = {Line({{0.5, 10}, {0.5, 0}, {5, 3.2}, {5, 10}})};                 // Uruz
    table[25] = {Line({{1, 10}, {1, 0}, {4.6, 2.6}, {1, 5.2}})};                  // Wunjo
    return table;
}

} // namespace

const std::vector<GlyphStroke>& RuneGlyphStrokes(RuneIndex rune) {
    static const std::array<Glyph, RuneCount + 1> table = BuildTable();
    // Callers must pass a rune from 1 to RuneCount; the assert checks this only when NDEBUG is not
    // defined.
    assert(rune >= 1 && rune <= RuneCount);
    return table[static_cast<std::size_t>(rune)];
}

QPainterPath RuneGlyphPath(RuneIndex rune) {
    QPainterPath path;
    for (const GlyphStroke& stroke : RuneGlyphStrokes(rune)) {
        // Every stroke in the table has at least one point, which front() requires.
        path.moveTo(stroke.points.front());
        for (std::size_t i = 1; i < stroke.points.size(); ++i)
            path.lineTo(stroke.points[i]);
        if (stroke.closed)
            path.closeSubpath();
    }
    // Centre horizontally on the glyph's own extent; vertically every glyph spans the full height.
    const QRectF bounds = path.boundingRect();
    // For example, Fehu spans x from 1 to 5, so it shifts left by 3. The fixed vertical shift of 5
    // maps the 0..10 box to -5..5 and leaves shorter glyphs where the table placed them.
    return QTransform::fromTranslate(-bounds.center().x(), -GlyphHeightUnits / 2).map(path);
}

QPainterPath RuneGlyphOutline(RuneIndex rune, const GlyphPlacement& placement, double strokeUnits) {
    QPainterPathStroker stroker;
    stroker.setWidth(strokeUnits);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Widening happens in glyph units, before scaling, so the stroke width grows with
    // placement.unit: 0.85 units at 4 px per unit gives 3.4 px.
    const QPainterPath outline = stroker.createStroke(RuneGlyphPath(rune));
    QTransform toPicture;
    toPicture.translate(placement.centre.x(), placement.centre.y());
    toPicture.scale(placement.unit, placement.unit);
    // simplified() merges the overlapping pieces of the stroke outline into one non-overlapping
    // shape.
    return toPicture.map(outline).simplified();
}

} // namespace stavemere::artgen
