#include "noisefield.h"
#include "stonematerial.h"

#include <cmath>

namespace stavemere::artgen {

namespace {

// A block of ice: squarish with rounded corners, white and pale grey, made of a few large
// crystals that each catch the light a little differently, with frost and fine fractures.
class IceMaterial final : public StoneMaterial {
public:
    QSizeF FrameFill() const override { return {0.86, 0.80}; }

    double Radius(double u, double v) const override {
        return std::pow(std::pow(std::abs(u), 4) + std::pow(std::abs(v), 4), 0.25) / m_wobble(u, v);
    }

    double Relief(double radius) const override {
        return std::sqrt(std::max(0.0, 1 - std::pow(radius, 7)));
    }

    SurfacePoint Surface(QPointF texel, double radius) const override {
        const double cellSize = 34;
        const NoiseField::Cell cell =
            m_noise.NearestCell(texel.x() / cellSize, texel.y() / cellSize);
        const double tiltX = m_noise.CellRandom(cell.x, cell.y, 3) - 0.5;
        const double tiltY = m_noise.CellRandom(cell.x, cell.y, 4) - 0.5;
        const double facet = 0.25 * (tiltX * (texel.x() - cell.pointX * cellSize) +
                                     tiltY * (texel.y() - cell.pointY * cellSize));

        const double frost = m_noise.Fractal(texel.x() / 14, texel.y() / 14, 5);
        QVector3D colour = MixColour(Rgb(226, 231, 236), Rgb(253, 254, 255),
                                     m_noise.CellRandom(cell.x, cell.y, 5) * 0.6 + frost * 0.6);
        // Milky grey clouds inside the block, deepening towards the rim.
        colour = MixColour(colour, Rgb(198, 205, 213), SmoothStep(0.5, 0.75, frost) * 0.55);
        colour = MixColour(colour, Rgb(186, 194, 204), SmoothStep(0.75, 1.0, radius) * 0.5);
        // Fractures: thin, wandering lines where a ridged noise peaks.
        const double ridge =
            std::abs(m_noise.Fractal(texel.x() / 55 + 9, texel.y() / 55 - 4, 3) - 0.5);
        const double fracture = SmoothStep(0.009, 0.0, ridge);
        colour = MixColour(colour, Rgb(250, 252, 255), fracture * 0.8);
        return {colour, facet + fracture * 0.6};
    }

    StoneFinish Finish() const override {
        return {
            .reliefHeight = 16, .ambient = 0.5, .diffuse = 0.76, .specular = 0.55, .shininess = 40};
    }

    QColor GlyphColour() const override { return {118, 124, 132}; }

private:
    NoiseField m_noise{202};
    OutlineWobble m_wobble{23, 0.02};
};

} // namespace

std::unique_ptr<StoneMaterial> MakeIceMaterial() {
    return std::make_unique<IceMaterial>();
}

} // namespace stavemere::artgen
