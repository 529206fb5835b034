/*
 * Shades one stone pixel by pixel over a clipped area of the canvas, in two passes. The first pass
 * maps each pixel into the stone's frame through StoneFrame, asks the material for the radius,
 * surface and relief there, and subtracts the blurred groove from CarveDepth. It stores height,
 * radius and albedo in rasters of the same area. The second pass takes a normal from the height
 * differences, lights it with ambient, diffuse and specular terms, and composites the stone and
 * its cast shadow over the existing premultiplied canvas.
 */
#include "stonerenderer.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace stavemere::artgen {

namespace {

// Light falls from the upper left, in front of the picture.
const QVector3D LightDirection = QVector3D(-0.45f, -0.6f, 0.66f).normalized();
// The half vector lies between the light and a viewer looking along +z, and it drives the specular
// highlight.
const QVector3D HalfVector = (LightDirection + QVector3D(0, 0, 1)).normalized();

// The depth of a fully covered groove, in texels, subtracted from the relief height.
constexpr double CarveDepthTexels = 3.2;
// Width of a groove's wall on either side of the stroke edge, in glyph units.
constexpr double CarveWallUnits = 0.16;

// A float raster over a rectangle of the canvas.
class Field {
public:
    // Values start at zero, so pixels the first pass skips keep a height of 0.
    explicit Field(QRect area) : m_area(area), m_values(Size(area), 0.0f) {}

    float& At(int x, int y) { return m_values[Index(x, y)]; }
    float At(int x, int y) const { return m_values[Index(x, y)]; }
    // Reads outside the area repeat its border.
    float Clamped(int x, int y) const {
        return At(std::clamp(x, m_area.left(), m_area.right()),
                  std::clamp(y, m_area.top(), m_area.bottom()));
    }
    const QRect& Area() const { return m_area; }

    // Two passes of a separable box blur approximate a soft tent.
    void Blur(int radius) {
        // Each pass blurs the rows and then the columns. Two box passes of width 2·radius+1 make a
        // tent 4·radius+1 wide; radius 2 gives boxes 5 wide and a tent 9 wide.
        for (int pass = 0; pass < 2; ++pass) {
            BlurLine(radius, true);
            BlurLine(radius, false);
        }
    }

private:
    static std::size_t Size(QRect area) {
        return static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height());
    }
    std::size_t Index(int x, int y) const {
        // The point must lie inside the area; reads near the border go through Clamped.
        assert(m_area.contains(x, y));
        return static_cast<std::size_t>(y - m_area.top()) *
                   static_cast<std::size_t>(m_area.width()) +
               static_cast<std::size_t>(x - m_area.left());
    }

    void BlurLine(int radius, bool horizontal) {
        // The blur reads from a copy, so every output uses neighbours not yet blurred in this
        // pass.
        const std::vector<float> source = m_values;
        const int length = horizontal ? m_area.width() : m_area.height();
        const int lines = horizontal ? m_area.height() : m_area.width();
        const float scale = 1.0f / static_cast<float>(2 * radius + 1);
        for (int line = 0; line < lines; ++line) {
            auto sample = [&](int position) {
                // Positions beyond the line repeat its end value, as Clamped does.
                position = std::clamp(position, 0, length - 1);
                const int x = horizontal ? position : line;
                const int y = horizontal ? line : position;
                return source[static_cast<std::size_t>(y) *
                                  static_cast<std::size_t>(m_area.width()) +
                              static_cast<std::size_t>(x)];
            };
            float sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum += sample(i);
            for (int position = 0; position < length; ++position) {
                const int x = horizontal ? position : line;
                const int y = horizontal ? line : position;
                m_values[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_area.width()) +
                         static_cast<std::size_t>(x)] = sum * scale;
                // Slides the window one step: it adds the sample entering on the right and drops
                // the one leaving on the left, so each line costs time proportional to its length
                // whatever the radius.
                sum += sample(position + radius + 1) - sample(position - radius);
            }
        }
    }

    QRect m_area;
    std::vector<float> m_values;
};

// Maps canvas pixels into the stone's own frame, where (u, v) span -1..1 over its box.
class StoneFrame {
public:
    explicit StoneFrame(const StonePlacement& placement) : m_placement(placement) {
        // QTransform applies the operation added last first, so a point is moved to the stone's
        // centre and then turned back by the stone's angle, the inverse of PaintArea's transform.
        m_toStone.rotate(-placement.angleDegrees);
        m_toStone.translate(-placement.centre.x(), -placement.centre.y());
    }

    QPointF Local(QPointF canvasPoint) const { return m_toStone.map(canvasPoint); }
    // U and V divide by the half-size, so the box's edges fall at ±1 for a stone of any aspect
    // ratio.
    double U(QPointF local) const { return local.x() / m_placement.halfSize.width(); }
    double V(QPointF local) const { return local.y() / m_placement.halfSize.height(); }
    QPointF Texel(QPointF local) const {
        return local * (StoneTexelsPerHalfHeight / m_placement.halfSize.height());
    }
    double TexelsPerPixel() const {
        // With 70 texels per half-height, a stone 35 pixels half-high gives 2 texels per pixel.
        return StoneTexelsPerHalfHeight / m_placement.halfSize.height();
    }
    // Change of the normalised radius across one canvas pixel, roughly.
    double RadiusPerPixel() const {
        // Uses the shorter half-side, the axis along which the radius changes fastest.
        return 1.0 / std::min(m_placement.halfSize.width(), m_placement.halfSize.height());
    }

private:
    // Held by reference, so the placement must outlive the frame, which Paint keeps only as a
    // local.
    const StonePlacement& m_placement;
    QTransform m_toStone;
};

// Takes the box of the turned stone, widens it to also cover its offset shadow plus a margin, and
// clips it to the canvas.
QRect PaintArea(const QImage& canvas, const StonePlacement& placement, const StoneShadow& shadow) {
    QTransform toCanvas;
    toCanvas.translate(placement.centre.x(), placement.centre.y());
    toCanvas.rotate(placement.angleDegrees);
    const QSizeF half = placement.halfSize;
    QRectF box = toCanvas.mapRect(
        QRectF(-half.width(), -half.height(), 2 * half.width(), 2 * half.height()));
    box |= box.translated(shadow.offset);
    // With softness 0.05 and half-sizes 100 by 120, the margin is 0.05·120+4 = 10 pixels.
    const double margin = shadow.softness * std::max(half.width(), half.height()) + 4;
    return box.adjusted(-margin, -margin, margin, margin).toAlignedRect() & canvas.rect();
}

// Coverage of the groove, blurred so that its walls slope: 1 along the stroke, 0 off it.
Field CarveDepth(QRect area, const StonePlacement& placement, const StoneCarving& carving) {
    // Paints the glyph outline, built in glyph units around the origin, into an 8-bit mask of
    // `area`, copies the mask into a Field and blurs it.
    Field depth(area);
    const QPainterPath outline =
        RuneGlyphOutline(carving.rune, {QPointF(0, 0), carving.unit}, carving.strokeUnits);
    // An empty outline leaves the depth all zero, so nothing is carved.
    if (outline.isEmpty())
        return depth;
    QImage mask(area.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    // Steps run in this order: canvas coordinates are shifted into the mask, moved to the stone's
    // centre and turned with the stone, so the glyph lines up with StoneFrame.
    painter.translate(-area.topLeft());
    painter.translate(placement.centre);
    painter.rotate(placement.angleDegrees);
    painter.fillPath(outline, Qt::white);
    painter.end();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = mask.constScanLine(y - area.top());
        for (int x = area.left(); x <= area.right(); ++x)
            depth.At(x, y) = row[x - area.left()] / 255.0f;
    }
    // The blur radius is the wall width in pixels, at least 1. For example, 2.88·4 = 11.52 pixels
    // per unit times 0.16 gives 1.84, which rounds to 2.
    depth.Blur(std::max(1, static_cast<int>(std::lround(carving.unit * CarveWallUnits))));
    return depth;
}

float Clamp01(double value) {
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

} // namespace

void StoneRenderer::Paint(QImage& canvas, const StonePlacement& placement,
                          const StoneCarving& carving, const StoneShadow& shadow) const {
    // The compositing below reads and writes raw premultiplied QRgb words.
    assert(canvas.format() == QImage::Format_ARGB32_Premultiplied);
    const QRect area = PaintArea(canvas, placement, shadow);
    // An empty area means the stone and its shadow lie wholly off the canvas.
    if (area.isEmpty())
        return;
    const StoneFrame frame(placement);
    const StoneFinish finish = m_material.Finish();
    const Field carve = CarveDepth(area, placement, carving);

    // First pass: height and colour of every pixel on the stone.
    Field height(area);
    Field radius(area);
    std::vector<QVector3D> albedo(static_cast<std::size_t>(area.width()) *
                                  static_cast<std::size_t>(area.height()));
    const QVector3D glyphColour(static_cast<float>(m_material.GlyphColour().redF()),
                                static_cast<float>(m_material.GlyphColour().greenF()),
                                static_cast<float>(m_material.GlyphColour().blueF()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPointF local = frame.Local(QPointF(x + 0.5, y + 0.5));
            const double r = m_material.Radius(frame.U(local), frame.V(local));
            radius.At(x, y) = static_cast<float>(r);
            // Pixels more than about four pixels past the rim are skipped and keep height 0 and a
            // zero albedo. The band that is kept gives the slope at the rim real heights to
            // difference.
            if (r >= 1.0 + 4 * frame.RadiusPerPixel())
                continue;
            // The radius is capped at 1, so the material sees only values on the stone and the
            // band past the rim takes the rim's values.
            const SurfacePoint surface = m_material.Surface(frame.Texel(local), std::min(r, 1.0));
            const double groove = carve.At(x, y);
            // Height in texels is the relief profile times reliefHeight, plus the bump, minus the
            // groove. In the middle, relief 1 with height 20 under a full groove gives 20 − 3.2 =
            // 16.8.
            height.At(x, y) =
                static_cast<float>(m_material.Relief(std::min(r, 1.0)) * finish.reliefHeight +
                                   surface.bump - groove * CarveDepthTexels);
            // The glyph colour shows only well inside the groove: below 0.35 coverage the surface
            // colour shows, and above 0.8 only the glyph colour.
            const double ink = SmoothStep(0.35, 0.8, groove);
            albedo[static_cast<std::size_t>(y - area.top()) *
                       static_cast<std::size_t>(area.width()) +
                   static_cast<std::size_t>(x - area.left())] =
                MixColour(surface.albedo, glyphColour, ink) *
                static_cast<float>(1.0 - 0.15 * groove); // the groove's floor gets less light
        }
    }

    // Second pass: light the surface and lay stone and shadow over the canvas.
    const double slopeScale = 1.0 / (2.0 * frame.TexelsPerPixel());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double r = radius.At(x, y);
            // Coverage makes an edge one pixel wide: 0.5 exactly on the rim, 1 half a pixel inside
            // it, 0 half a pixel outside.
            const float coverage = Clamp01(0.5 + (1.0 - r) / frame.RadiusPerPixel());

            float shade = 0;
            // The shadow is worked out only where the stone leaves part of the pixel uncovered,
            // since the stone hides it elsewhere.
            if (shadow.strength > 0 && coverage < 1) {
                // Sampling the outline at the pixel minus the offset moves the shadow by `offset`.
                const QPointF shadowLocal = frame.Local(QPointF(x + 0.5, y + 0.5) - shadow.offset);
                const double shadowRadius =
                    m_material.Radius(frame.U(shadowLocal), frame.V(shadowLocal));
                // The edges are given in reverse order, so the shadow is at full strength below
                // radius 1 − softness and fades to 0 at 1 + softness.
                shade = static_cast<float>(shadow.strength * SmoothStep(1 + shadow.softness,
                                                                        1 - shadow.softness,
                                                                        shadowRadius));
            }

            QVector3D colour;
            if (coverage > 0) {
                // Central differences over two pixels, divided by 2·texels per pixel, give the
                // height change per texel; Clamped repeats the area's border.
                const double dx =
                    (height.Clamped(x + 1, y) - height.Clamped(x - 1, y)) * slopeScale;
                const double dy =
                    (height.Clamped(x, y + 1) - height.Clamped(x, y - 1)) * slopeScale;
                // The slope is limited to 6 each way, so steep groove walls cannot turn the normal
                // nearly flat into the picture.
                const QVector3D normal =
                    QVector3D(static_cast<float>(-std::clamp(dx, -6.0, 6.0)),
                              static_cast<float>(-std::clamp(dy, -6.0, 6.0)), 1.0f)
                        .normalized();
                const double diffuse =
                    std::max(0.0f, QVector3D::dotProduct(normal, LightDirection));
                // The highlight depends on how closely the normal follows the half vector,
                // sharpened by shininess.
                const double specular = std::pow(
                    std::max(0.0f, QVector3D::dotProduct(normal, HalfVector)), finish.shininess);
                const QVector3D& base = albedo[static_cast<std::size_t>(y - area.top()) *
                                                   static_cast<std::size_t>(area.width()) +
                                               static_cast<std::size_t>(x - area.left())];
                // Specular light is added as white whatever the albedo; channels above 1 are
                // capped when written.
                colour = base * static_cast<float>(finish.ambient + finish.diffuse * diffuse) +
                         QVector3D(1, 1, 1) * static_cast<float>(finish.specular * specular);
            }

            // Shadow over the canvas, then the stone over both, in premultiplied colour.
            const QRgb under = row[x];
            // keep is the share of the canvas that shows through the shadow; shade 0.28 leaves
            // 0.72.
            const float keep = 1.0f - shade;
            const float underAlpha = qAlpha(under) / 255.0f;
            // The shadow is laid over the canvas as black with alpha `shade`.
            const float shadedAlpha = shade + underAlpha * keep;
            // Each premultiplied channel is the stone's colour weighted by coverage, plus the
            // darkened canvas weighted by the uncovered share. The black shadow adds no colour of
            // its own.
            auto channel = [&](float stone, int underChannel) {
                const float value =
                    stone * coverage + underChannel / 255.0f * keep * (1 - coverage);
                return static_cast<int>(std::lround(Clamp01(value) * 255));
            };
            // Alpha is composed the same way, with the stone opaque over the shadowed canvas.
            const float alpha = coverage + shadedAlpha * (1 - coverage);
            row[x] = qRgba(channel(std::min(colour.x(), 1.0f), qRed(under)),
                           channel(std::min(colour.y(), 1.0f), qGreen(under)),
                           channel(std::min(colour.z(), 1.0f), qBlue(under)),
                           static_cast<int>(std::lround(Clamp01(alpha) * 255)));
        }
    }
}

} // namespace stavemere::artgen
