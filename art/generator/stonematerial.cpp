/*
 * Supplies what the stone materials share: an outline wobble drawn from a seed, a factory that
 * maps each stone type to its material, and small colour and easing helpers. OutlineWobble picks
 * its four phases once, when it is built, and afterwards only evaluates a sum of sine harmonics
 * over the direction of (u, v).
 */
#include "stonematerial.h"

#include "noisefield.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace stavemere::artgen {

OutlineWobble::OutlineWobble(std::uint32_t seed, double amplitude) : m_amplitude(amplitude) {
    const NoiseField noise(seed);
    for (std::size_t i = 0; i < m_phases.size(); ++i)
        m_phases[i] = noise.CellRandom(static_cast<int>(i), 0, 7) * 2 * std::numbers::pi;
}

double OutlineWobble::operator()(double u, double v) const {
    const double angle = std::atan2(v, u);
    double wobble = 0;
    for (std::size_t i = 0; i < m_phases.size(); ++i) {
        const double harmonic = FirstHarmonic + static_cast<double>(i);
        // Harmonics 2 to 5 are each weighted by 1/harmonic, so the higher lumps are smaller. The
        // sum can reach at most 1/2+1/3+1/4+1/5 ≈ 1.28, so the result stays within 1 ±
        // 1.28·amplitude.
        wobble += std::sin(harmonic * angle + m_phases[i]) / harmonic;
    }
    return 1.0 + m_amplitude * wobble;
}

std::unique_ptr<StoneMaterial> MakeStoneMaterial(StoneType stoneType) {
    switch (stoneType) {
    case StoneType::Gold:
        return MakeGoldMaterial();
    case StoneType::Ice:
        return MakeIceMaterial();
    case StoneType::Jade:
        return MakeJadeMaterial();
    case StoneType::Spirit:
        return MakeSpiritMaterial();
    case StoneType::Stone:
        return MakeGraniteMaterial();
    }
    // Reached only if stoneType holds a value outside the listed cases; release builds then return
    // null.
    assert(false && "stone type out of range");
    return nullptr;
}

QVector3D Rgb(int red, int green, int blue) {
    return QVector3D(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue)) /
           255.0f;
}

QVector3D MixColour(const QVector3D& a, const QVector3D& b, double t) {
    return a + (b - a) * static_cast<float>(std::clamp(t, 0.0, 1.0));
}

double SmoothStep(double edge0, double edge1, double x) {
    // The edges may be given in reverse order (edge0 > edge1) so the curve falls from 1 to 0. For
    // example, SmoothStep(0.35, 0.8, 0.575) gives t = 0.5 and returns 0.5.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace stavemere::artgen
