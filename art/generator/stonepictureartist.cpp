/*
 * Sets out one stone picture in output pixels: the stone's centre and half-size from the
 * material's FrameFill, the glyph's unit and the cast shadow. Paint multiplies all of them by the
 * supersampler's scale and hands them to StoneRenderer, and Draw then averages the canvas down to
 * the requested size.
 */
#include "stonepictureartist.h"

#include "supersampler.h"

namespace stavemere::artgen {

namespace {

// The stone sits a little above the middle to leave room for its shadow below.
QPointF StoneCentre(QSizeF pictureSize) {
    return {pictureSize.width() / 2, pictureSize.height() * 0.49};
}

} // namespace

GlyphPlacement GlyphInPicture(QSizeF pictureSize) {
    // The glyph unit is 4.5% of the picture's height; a 64-pixel picture gets 2.88 pixels per
    // glyph unit.
    return {StoneCentre(pictureSize), pictureSize.height() * 0.045};
}

StonePictureArtist::StonePictureArtist(StoneType stoneType)
    : m_material(MakeStoneMaterial(stoneType)) {}

QImage StonePictureArtist::Draw(RuneIndex rune, QSize size) const {
    Supersampler sampler(size, Qt::white);
    Paint(sampler.Canvas(), sampler.Scale(), size, rune);
    return sampler.Result(QImage::Format_RGB888);
}

void StonePictureArtist::Paint(QImage& canvas, double scale, QSizeF pictureSize,
                               RuneIndex rune) const {
    const QSizeF fill = m_material->FrameFill();
    const GlyphPlacement glyph = GlyphInPicture(pictureSize);
    const StonePlacement stone{
        StoneCentre(pictureSize) * scale,
        QSizeF(pictureSize.width() * fill.width() / 2, pictureSize.height() * fill.height() / 2) *
            scale};
    // The offset grows with the picture's height and points down and to the right, away from the
    // upper-left light.
    const StoneShadow shadow{QPointF(0.012, 0.016) * pictureSize.height() * scale, 0.05, 0.28};
    StoneRenderer(*m_material).Paint(canvas, stone, {rune, glyph.unit * scale}, shadow);
}

} // namespace stavemere::artgen
