/*
 * Draws the category pictures. A stone-type picture is that material's stone picture carved with
 * one fixed rune. A spread picture is a three-by-three grid of squares, each spread's cells framed
 * and holding an uncarved jade stone. Spread pictures are drawn on a supersampled white canvas,
 * with coordinates laid out for the nominal 63 by 84 category size and scaled to the requested
 * size.
 */
#include "categoryartist.h"

#include "stonepictureartist.h"
#include "stonerenderer.h"
#include "supersampler.h"

#include <QPainter>
#include <cassert>
#include <vector>

namespace stavemere::artgen {

namespace {

// Squares on a three-by-three grid, as (column, row); rows may be fractional.
using GridCells = std::vector<QPointF>;

GridCells SpreadCells(SpreadType spreadType) {
    switch (spreadType) {
    case SpreadType::Cross: // a plus
        return {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}};
    case SpreadType::Diamond: // top, left, right, bottom
        return {{1, 0}, {0, 1}, {2, 1}, {1, 2}};
    case SpreadType::Fork: // two above, one centred below
        return {{0, 0.5}, {2, 0.5}, {1, 1.5}};
    case SpreadType::Norn: // three in a row
        return {{0, 1}, {1, 1}, {2, 1}};
    case SpreadType::Single:
        return {{1, 1}};
    }
    // A value outside the enumeration leaves the switch. Here it gives no cells, so the picture
    // stays blank.
    assert(false && "spread out of range");
    return {};
}

} // namespace

RuneIndex StoneCategoryRune(StoneType stoneType) {
    switch (stoneType) {
    case StoneType::Gold:
        return 1; // Algiz
    case StoneType::Ice:
        return 8; // Fehu
    case StoneType::Jade:
        return 3; // Berkano
    case StoneType::Spirit:
        return 10; // Hagalaz
    case StoneType::Stone:
        return 5; // Dagaz
    }
    assert(false && "stone type out of range");
    return 0;
}

QImage CategoryArtist::DrawStoneType(StoneType stoneType, QSize size) const {
    return StonePictureArtist(stoneType).Draw(StoneCategoryRune(stoneType), size);
}

QImage CategoryArtist::DrawSpread(SpreadType spreadType, QSize size) const {
    Supersampler sampler(size, Qt::white);
    QImage& canvas = sampler.Canvas();
    // Everything below is in output pixels of a picture `size` large, scaled to the canvas.
    const double scale = sampler.Scale() * size.width() / 63.0;
    const double cell = 20.5;
    const double square = 18.5;
    // The grid is centred in the picture. With 3 × 20.5 = 61.5, the origin is (0.75, 11.25), so
    // the middle cell (1, 1) has its centre at (31.5, 42), the middle of a 63 by 84 picture.
    const QPointF gridOrigin((63 - 3 * cell) / 2, (84 - 3 * cell) / 2);

    const std::unique_ptr<StoneMaterial> jade = MakeStoneMaterial(StoneType::Jade);
    const StoneRenderer stoneRenderer(*jade);
    // Every spread uses jade stones and no carving. Only the set of cells tells one spread from
    // another.
    for (const QPointF& at : SpreadCells(spreadType)) {
        const QPointF centre = gridOrigin + (at + QPointF(0.5, 0.5)) * cell;
        const QRectF box(centre - QPointF(square / 2, square / 2), QSizeF(square, square));
        {
            // The painter lives only in this block, so it is finished before the renderer paints
            // the stone over the square on the same canvas.
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            painter.setPen(QPen(QColor(150, 134, 206), 1.0));
            painter.setBrush(QColor(214, 204, 244));
            // Insetting by half the 1-pixel pen keeps the stroke's outer edge on the 18.5 square,
            // leaving 1 pixel of gap on each side within the 20.5 cell.
            painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        // The size is a half-size, as in the banner, so each stone spans 11.2 by 14.4 inside its
        // 18.5 square.
        const StonePlacement stone{centre * scale, QSizeF(5.6, 7.2) * scale};
        const StoneShadow shadow{QPointF(0.6, 0.8) * scale, 0.08, 0.3};
        stoneRenderer.Paint(canvas, stone, {}, shadow);
    }
    return sampler.Result(QImage::Format_RGB888);
}

} // namespace stavemere::artgen
