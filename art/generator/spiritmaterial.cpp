/*
 * Describes a rose-pink pebble for the stone renderer. It has an oval outline, a dome of relief
 * and a cloudy pink surface that darkens towards the rim. Two Speckle layers with different cell
 * sizes add red-brown spots, which sit slightly below the surface.
 */
#include "noisefield.h"
#include "stonematerial.h"

#include <cmath>

namespace stavemere::artgen {

namespace {

// A rose-pink pebble speckled with red-brown, like rhodonite.
class SpiritMaterial final : public StoneMaterial {
public:
    QSizeF FrameFill() const override { return {0.84, 0.89}; }

    double Radius(double u, double v) const override { return std::hypot(u, v) / m_wobble(u, v); }

    double Relief(double radius) const override {
        return std::sqrt(std::max(0.0, 1 - std::pow(radius, 2.4)));
    }

    SurfacePoint Surface(QPointF texel, double radius) const override {
        const double cloud = m_noise.Fractal(texel.x() / 20, texel.y() / 20, 4);
        QVector3D colour = MixColour(Rgb(228, 152, 164), Rgb(246, 192, 200), cloud * 1.4 - 0.2);
        colour = MixColour(colour, Rgb(206, 122, 138), SmoothStep(0.6, 1.0, radius) * 0.5);
        const double fine = Speckle(texel, 4.5, 0.55, 0.12, 0.22);
        const double coarse = Speckle(texel + QPointF(100, 100), 11, 0.25, 0.08, 0.18);
        // Where spots of both layers overlap, the stronger one wins instead of the two summing.
        // The height -spots * 0.25 sinks each spot a little.
        const double spots = std::max(fine, coarse);
        colour = MixColour(colour, Rgb(138, 58, 48), spots * 0.85);
        return {colour, -spots * 0.25};
    }

    StoneFinish Finish() const override {
        return {
            .reliefHeight = 24, .ambient = 0.44, .diffuse = 0.86, .specular = 0.3, .shininess = 16};
    }

    QColor GlyphColour() const override { return {186, 98, 116}; }

private:
    // Round spots scattered over cells of `cellSize` texels; `share` of the cells hold one.
    double Speckle(QPointF texel, double cellSize, double share, double minRadius,
                   double radiusRange) const {
        const NoiseField::Cell cell =
            m_noise.NearestCell(texel.x() / cellSize, texel.y() / cellSize);
        // Only cells whose value on channel 3 falls below `share` hold a spot; the rest return 0.
        if (m_noise.CellRandom(cell.x, cell.y, 3) >= share)
            return 0;
        // The radius is in cell units, as cell.nearest is. The fine layer's 0.12..0.34 cells come
        // to about 0.54..1.53 texels at 4.5 texels per cell.
        const double spotRadius = minRadius + radiusRange * m_noise.CellRandom(cell.x, cell.y, 4);
        const double edge = 0.5 / cellSize; // half a texel, for a soft rim
        // The band from spotRadius - edge to spotRadius + edge is one texel wide, which gives the
        // soft rim.
        return SmoothStep(spotRadius + edge, spotRadius - edge, cell.nearest);
    }

    NoiseField m_noise{404};
    OutlineWobble m_wobble{31, 0.03};
};

} // namespace

std::unique_ptr<StoneMaterial> MakeSpiritMaterial() {
    return std::make_unique<SpiritMaterial>();
}

} // namespace stavemere::artgen
