/*
 * Paints the main window's banner as a pile of carved stones, drawn on a supersampled white canvas
 * and reduced to RGB. The pile is laid out once in banner pixels at the banner's nominal width.
 * Scaling by the requested width lets the same layout serve the @2x rendering.
 */
#include "bannerartist.h"

#include "art/artpaths.h"
#include "stonematerial.h"
#include "stonepictureartist.h"
#include "stonerenderer.h"
#include "supersampler.h"

#include <array>

namespace stavemere::artgen {

namespace {

struct PiledStone {
    StoneType stoneType;
    RuneIndex rune;
    QPointF centre; // banner pixels
    double size;    // stone height in banner pixels
    double angle;   // degrees
};

using enum StoneType;

// Back to front. Every material appears at least twice; the outer stones are cut off by the
// picture's edges.
constexpr std::array<PiledStone, 16> Pile{{
    {Spirit, 6, {130, 15}, 150, 30},
    {Stone, 14, {10, 410}, 170, -6},
    {Ice, 19, {20, 720}, 160, 12},
    {Stone, 18, {34, 20}, 190, -18},
    {Ice, 23, {200, 70}, 175, 14},
    {Jade, 9, {70, 170}, 185, 8},
    {Spirit, 25, {205, 250}, 180, -12},
    {Gold, 2, {40, 330}, 170, -24},
    {Stone, 20, {175, 405}, 190, 20},
    {Ice, 17, {30, 490}, 175, 10},
    {Jade, 22, {200, 560}, 185, -8},
    {Spirit, 8, {60, 640}, 170, 16},
    {Gold, 13, {190, 735}, 180, -14},
    {Gold, 11, {120, 120}, 160, -4},
    {Jade, 24, {120, 455}, 160, 6},
    {Spirit, 16, {135, 300}, 150, -6},
}};

} // namespace

QImage BannerArtist::Draw(QSize size) const {
    Supersampler sampler(size, Qt::white);
    // Pile coordinates are in pixels of a banner art::BannerSize.width() wide. A request twice
    // that width doubles every position and size.
    const double scale = sampler.Scale() * size.width() / art::BannerSize.width();
    // Stones are painted in array order, so each one covers those listed before it.
    for (const PiledStone& piled : Pile) {
        const std::unique_ptr<StoneMaterial> material = MakeStoneMaterial(piled.stoneType);
        const QSizeF fill = material->FrameFill();
        // The stone's picture takes the stone picture's aspect ratio. A stone 151 high is 113
        // wide, and one 150 high is about 112.3 wide.
        const double pictureWidth =
            piled.size * art::StonePictureSize.width() / art::StonePictureSize.height();
        // The material's frame fill shrinks the picture to the stone's own extent, and halving it
        // gives the half-size the placement takes.
        const QSizeF halfSize(pictureWidth * fill.width() / 2, piled.size * fill.height() / 2);
        const StonePlacement stone{piled.centre * scale, halfSize * scale, piled.angle};
        // The glyph unit is worked out as for a stone picture of this size, so carvings match the
        // ones on the stone pages.
        const double glyphUnit = GlyphInPicture(QSizeF(pictureWidth, piled.size)).unit;
        const StoneCarving carving{piled.rune, glyphUnit * scale};
        const StoneShadow shadow{QPointF(3, 5) * scale, 0.08, 0.45};
        StoneRenderer(*material).Paint(sampler.Canvas(), stone, carving, shadow);
    }
    return sampler.Result(QImage::Format_RGB888);
}

} // namespace stavemere::artgen
