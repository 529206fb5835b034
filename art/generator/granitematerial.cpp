/*
 * Describes a granite slab for the stone renderer. It has a squarish outline and a flat top that
 * drops steeply at the rim. Its grey face is flecked with dark and light grains, which also raise
 * or sink the surface height.
 */
#include "noisefield.h"
#include "stonematerial.h"

#include <cmath>

namespace stavemere::artgen {

namespace {

// A grey granite slab, flat-topped and irregular, with dark and light grains and a rim
// weathered darker than its face.
class GraniteMaterial final : public StoneMaterial {
public:
    QSizeF FrameFill() const override { return {0.88, 0.88}; }

    double Radius(double u, double v) const override {
        // A superellipse norm with exponent 2.7, which lies between a circle and a square. At u =
        // v = 0.5 it gives about 0.65 where a circle would give 0.71, so the corners reach further
        // out.
        return std::pow(std::pow(std::abs(u), 2.7) + std::pow(std::abs(v), 2.7), 1 / 2.7) /
               m_wobble(u, v);
    }

    double Relief(double radius) const override {
        return std::sqrt(std::max(0.0, 1 - std::pow(radius, 6)));
    }

    SurfacePoint Surface(QPointF texel, double radius) const override {
        const double cloud = m_noise.Fractal(texel.x() / 16, texel.y() / 16, 4);
        const double dark = m_noise.Value(texel.x() / 1.4, texel.y() / 1.4);
        // The offset of 50 samples the lattice elsewhere, so light grains do not sit on the dark
        // ones. Lattice cells of only 1.2 to 1.4 texels keep the grains tiny.
        const double light = m_noise.Value(texel.x() / 1.2 + 50, texel.y() / 1.2 + 50);
        QVector3D colour = MixColour(Rgb(122, 122, 120), Rgb(168, 167, 162), cloud * 1.4 - 0.2);
        colour = MixColour(colour, Rgb(54, 54, 56), SmoothStep(0.68, 0.82, dark));
        colour = MixColour(colour, Rgb(214, 212, 206), SmoothStep(0.72, 0.85, light));
        colour = MixColour(colour, Rgb(78, 78, 80), SmoothStep(0.80, 0.96, radius) * 0.6);
        return {colour, (dark - light) * 0.5};
    }

    StoneFinish Finish() const override {
        return {
            .reliefHeight = 16, .ambient = 0.46, .diffuse = 0.82, .specular = 0.1, .shininess = 8};
    }

    QColor GlyphColour() const override { return {12, 12, 12}; }

private:
    NoiseField m_noise{505};
    OutlineWobble m_wobble{41, 0.05};
};

} // namespace

std::unique_ptr<StoneMaterial> MakeGraniteMaterial() {
    return std::make_unique<GraniteMaterial>();
}

} // namespace stavemere::artgen
