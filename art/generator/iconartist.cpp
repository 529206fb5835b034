#include "iconartist.h"

#include "stonematerial.h"
#include "stonerenderer.h"
#include "supersampler.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace stavemere::artgen {

namespace {

constexpr RuneIndex Fehu = 8; // the rune of wealth, on the gold stone

// Below this size the supersampler takes more samples, so that the glyph keeps its shape.
constexpr int SmallIconSize = 48;

Supersampler IconCanvas(int size) {
    return Supersampler(QSize(size, size), Qt::transparent,
                        size < SmallIconSize ? 8 : SupersamplingFactor);
}

// The application icon's stone fills its picture; the glyph's size and weight are set for it.
constexpr QSizeF IconStoneHalfSize{0.37, 0.46};

// The gold stone with Fehu, its centre and half size as fractions of the icon's side.
void PaintStone(Supersampler& sampler, int size, QPointF centre, QSizeF halfSize) {
    // The glyph keeps its proportion to the stone; small stones get a relatively bolder glyph
    // so that it survives the few pixels.
    const double shrink = halfSize.height() / IconStoneHalfSize.height();
    const double strokeUnits = std::clamp(1.5 - size * shrink / 64.0, 0.9, 1.4);
    const double scale = sampler.Scale() * size;
    const std::unique_ptr<StoneMaterial> gold = MakeStoneMaterial(StoneType::Gold);
    const StonePlacement stone{centre * scale, halfSize * scale};
    const StoneCarving carving{Fehu, 0.066 * shrink * scale, strokeUnits};
    const StoneShadow shadow{QPointF(0.015, 0.025) * scale, 0.06, 0.35};
    StoneRenderer(*gold).Paint(sampler.Canvas(), stone, carving, shadow);
}

// An edge of the sheet in output pixels: on a pixel centre, so that a one-pixel outline
// stays one crisp pixel wide.
double PixelCentre(double fraction, int size) {
    return std::floor(fraction * size) + 0.5;
}

// A portrait sheet with its top right corner folded down, and a few lines of writing above
// where the stone lies, as file managers draw a document.
void PaintSheet(Supersampler& sampler, int size) {
    const double left = PixelCentre(0.16, size);
    const double right = PixelCentre(0.84, size) - 1;
    const double top = PixelCentre(0.03, size);
    const double bottom = PixelCentre(0.97, size) - 1;
    const double fold = std::round(0.2 * size);

    QPainter painter(&sampler.Canvas());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(sampler.Scale(), sampler.Scale());
    const double outline = std::max(1.0, size / 64.0);
    QPainterPath sheet;
    sheet.moveTo(left, top);
    sheet.lineTo(right - fold, top);
    sheet.lineTo(right, top + fold);
    sheet.lineTo(right, bottom);
    sheet.lineTo(left, bottom);
    sheet.closeSubpath();
    painter.setPen(
        QPen(QColor(118, 110, 96), outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(252, 249, 240));
    painter.drawPath(sheet);

    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    corner.closeSubpath();
    painter.setBrush(QColor(222, 214, 196));
    painter.drawPath(corner);

    // Writing only where there are pixels enough to tell it from noise.
    if (size < 32)
        return;
    painter.setPen(
        QPen(QColor(170, 160, 140), std::max(1.0, size / 40.0), Qt::SolidLine, Qt::FlatCap));
    const double margin = 0.1 * size;
    const double lineGap = 0.07 * size;
    for (int line = 0; line < 3; ++line) {
        const double y = top + 0.09 * size + line * lineGap;
        // The first line stops short of the folded corner.
        const double end = line == 0 ? right - fold - margin / 2 : right - margin;
        painter.drawLine(QPointF(left + margin, y), QPointF(end, y));
    }
}

} // namespace

QImage IconArtist::Draw(int size) const {
    Supersampler sampler = IconCanvas(size);
    PaintStone(sampler, size, QPointF(0.48, 0.48), IconStoneHalfSize);
    return sampler.Result(QImage::Format_ARGB32);
}

QImage IconArtist::DrawReadingFile(int size) const {
    Supersampler sampler = IconCanvas(size);
    PaintSheet(sampler, size);
    PaintStone(sampler, size, QPointF(0.5, 0.61), QSizeF(0.24, 0.3));
    return sampler.Result(QImage::Format_ARGB32);
}

} // namespace stavemere::artgen
