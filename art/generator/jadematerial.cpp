/*
 * Describes a jade egg for the stone renderer. Its outline is narrower on one side and its relief
 * is a rounded dome. Its green, clouded surface has pale veins and a lighter centre under a glossy
 * finish. The surface height stays 0, so only the dome shapes the light.
 */
#include "noisefield.h"
#include "stonematerial.h"

#include <cmath>

namespace stavemere::artgen {

namespace {

// A polished jade egg, broader below: deep green clouded with lighter veins, glossy, and
// glowing a little from within.
class JadeMaterial final : public StoneMaterial {
public:
    QSizeF FrameFill() const override { return {0.90, 0.91}; }

    double Radius(double u, double v) const override {
        // The horizontal extent scales with v: it is 1 at v = 1 and 0.78 at v = -1, so the egg
        // widens towards positive v.
        const double width = 0.89 + 0.11 * v;
        return std::hypot(u / width, v) / m_wobble(u, v);
    }

    double Relief(double radius) const override {
        return std::sqrt(std::max(0.0, 1 - std::pow(radius, 2.2)));
    }

    SurfacePoint Surface(QPointF texel, double radius) const override {
        const double cloud = m_noise.Fractal(texel.x() / 20, texel.y() / 20, 5);
        const double vein =
            1 - std::abs(m_noise.Fractal(texel.x() / 34 + 5, texel.y() / 34, 4) - 0.5) * 2;
        QVector3D colour = MixColour(Rgb(24, 92, 52), Rgb(92, 166, 100), cloud * 1.5 - 0.25);
        colour = MixColour(colour, Rgb(168, 214, 166), SmoothStep(0.82, 0.97, vein) * 0.45);
        colour = MixColour(colour, Rgb(112, 196, 122), (1 - radius * radius) * 0.25);
        return {colour, 0};
    }

    StoneFinish Finish() const override {
        return {
            .reliefHeight = 30, .ambient = 0.42, .diffuse = 0.85, .specular = 0.7, .shininess = 45};
    }

    QColor GlyphColour() const override { return {14, 18, 14}; }

private:
    NoiseField m_noise{303};
    OutlineWobble m_wobble{37, 0.015};
};

} // namespace

std::unique_ptr<StoneMaterial> MakeJadeMaterial() {
    return std::make_unique<JadeMaterial>();
}

} // namespace stavemere::artgen
