/*
 * Describes a golden pebble for the stone renderer. It has an oval outline roughened by m_wobble
 * and a rounded dome of relief. Its surface is cloudy yellow and warms towards the rim, and its
 * lighting and glyph colour are fixed values. MakeGoldMaterial returns a new instance that the
 * caller owns.
 */
#include "noisefield.h"
#include "stonematerial.h"

#include <cmath>

namespace stavemere::artgen {

namespace {

// A golden-yellow pebble, oval and softly lit, with faint clouding.
class GoldMaterial final : public StoneMaterial {
public:
    QSizeF FrameFill() const override { return {0.86, 0.90}; }

    double Radius(double u, double v) const override { return std::hypot(u, v) / m_wobble(u, v); }

    double Relief(double radius) const override {
        // The height is 1 at the centre and falls to 0 at radius 1, and max keeps the root defined
        // past the rim. At radius 0.5, 0.5^2.4 ≈ 0.19, so the height is about 0.90.
        return std::sqrt(std::max(0.0, 1 - std::pow(radius, 2.4)));
    }

    SurfacePoint Surface(QPointF texel, double radius) const override {
        const double cloud = m_noise.Fractal(texel.x() / 22, texel.y() / 22, 4);
        const double grain = m_noise.Fractal(texel.x() / 6, texel.y() / 6, 3);
        QVector3D colour = MixColour(Rgb(214, 150, 28), Rgb(246, 206, 72), cloud * 1.4 - 0.2);
        // Warmer, deeper colour towards the rim, as in a polished pebble.
        colour = MixColour(colour, Rgb(190, 112, 20), SmoothStep(0.55, 1.0, radius) * 0.6);
        return {colour * static_cast<float>(0.96 + 0.08 * grain), (grain - 0.5) * 0.35};
    }

    StoneFinish Finish() const override {
        return {
            .reliefHeight = 26, .ambient = 0.42, .diffuse = 0.9, .specular = 0.35, .shininess = 14};
    }

    QColor GlyphColour() const override { return {92, 30, 14}; }

private:
    NoiseField m_noise{101};
    OutlineWobble m_wobble{11, 0.035};
};

} // namespace

std::unique_ptr<StoneMaterial> MakeGoldMaterial() {
    return std::make_unique<GoldMaterial>();
}

} // namespace stavemere::artgen
