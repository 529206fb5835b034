#include "iconartist.h"

#include "stonematerial.h"
#include "stonerenderer.h"
#include "supersampler.h"

#include <algorithm>

namespace stavemere::artgen {

namespace {

constexpr RuneIndex Fehu = 8; // the rune of wealth, on the gold stone

} // namespace

QImage IconArtist::Draw(int size) const {
    // Small icons get a relatively bolder glyph so that it survives the few pixels.
    const double strokeUnits = std::clamp(1.5 - size / 64.0, 0.9, 1.4);
    Supersampler sampler(QSize(size, size), Qt::transparent, size < 48 ? 8 : SupersamplingFactor);
    const double scale = sampler.Scale() * size;
    const std::unique_ptr<StoneMaterial> gold = MakeStoneMaterial(stonetypes::Gold);
    const StonePlacement stone{QPointF(0.48, 0.48) * scale, QSizeF(0.37, 0.46) * scale};
    const StoneCarving carving{Fehu, 0.066 * scale, strokeUnits};
    const StoneShadow shadow{QPointF(0.015, 0.025) * scale, 0.06, 0.35};
    StoneRenderer(*gold).Paint(sampler.Canvas(), stone, carving, shadow);
    return sampler.Result(QImage::Format_ARGB32);
}

} // namespace stavemere::artgen
