#pragma once

#include "lore/lore.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QVector3D>
#include <array>
#include <cstdint>
#include <memory>

namespace stavemere::artgen {

// Texture coordinates are measured so that every stone is 2 * StoneTexelsPerHalfHeight high,
// whatever size it is drawn at: a stone looks the same in a small picture and a large one.
inline constexpr double StoneTexelsPerHalfHeight = 70.0;

// What a material says about one point of its surface.
struct SurfacePoint {
    QVector3D albedo; // RGB, 0..1
    double bump = 0;  // fine relief in texels, added to the stone's overall shape
};

// How the surface answers light.
struct StoneFinish {
    double reliefHeight = 20; // height of the stone's middle above its rim, in texels
    double ambient = 0.45;
    double diffuse = 0.85;
    double specular = 0.3;
    double shininess = 20;
};

// One kind of stone: its outline, its relief and its surface. Coordinates u, v run from -1 to 1
// across the stone's bounding box; texel positions are measured from the stone's centre.
class StoneMaterial {
public:
    virtual ~StoneMaterial() = default;

    // The stone's bounding box in a picture, as fractions of the picture's width and height.
    virtual QSizeF FrameFill() const = 0;
    // Normalised distance from the middle: below 1 is on the stone, 1 is its rim.
    virtual double Radius(double u, double v) const = 0;
    // Height across the stone, 1 in the middle falling to 0 at the rim (radius 1).
    virtual double Relief(double radius) const = 0;
    virtual SurfacePoint Surface(QPointF texel, double radius) const = 0;
    virtual StoneFinish Finish() const = 0;
    // The colour a carved glyph is filled with.
    virtual QColor GlyphColour() const = 0;
};

// A smooth, irregular swelling of a stone's outline: a factor near 1 for every direction
// from the stone's middle. Only a few low harmonics, so it gives lumps and no ripples.
class OutlineWobble {
public:
    OutlineWobble(std::uint32_t seed, double amplitude);

    double operator()(double u, double v) const;

private:
    static constexpr int FirstHarmonic = 2;
    std::array<double, 4> m_phases{};
    double m_amplitude;
};

std::unique_ptr<StoneMaterial> MakeStoneMaterial(StoneType stoneType);

std::unique_ptr<StoneMaterial> MakeGoldMaterial();
std::unique_ptr<StoneMaterial> MakeIceMaterial();
std::unique_ptr<StoneMaterial> MakeJadeMaterial();
std::unique_ptr<StoneMaterial> MakeSpiritMaterial();
std::unique_ptr<StoneMaterial> MakeGraniteMaterial();

// Small helpers shared by the materials.
QVector3D Rgb(int red, int green, int blue);
QVector3D MixColour(const QVector3D& a, const QVector3D& b, double t);
double SmoothStep(double edge0, double edge1, double x);

} // namespace stavemere::artgen
