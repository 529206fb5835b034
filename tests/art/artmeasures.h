#pragma once

#include "lore/lore.h"

#include <QByteArray>
#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace stavemere::arttest {

// A compiled-in picture by its art file name, decoded to 32-bit colour.
QImage LoadArt(const QString& file);

// An antialiased mask of `area` (grown by `grow` pixels on every side), white inside.
QImage PaintedMask(const QPainterPath& area, QSize size, double grow = 0);
bool InMask(const QImage& mask, int x, int y);

// Where glyph `rune` is cut in a stone picture of `size`: the whole stroke, and its middle half.
QPainterPath GlyphArea(RuneIndex rune, QSize size);
QPainterPath GlyphCore(RuneIndex rune, QSize size);

int Luma(QRgb colour);
int ChannelDifference(QRgb a, QRgb b);
double ColourDistance(QRgb a, QRgb b);
// Mean of the largest channel difference over all pixels of two same-sized images.
double MeanDifference(const QImage& a, const QImage& b);

// The largest mean difference over the 8 x 8 blocks JPEG codes separately: compression spreads
// its small errors evenly, while a real change piles up in a few blocks.
double WorstBlockDifference(const QImage& a, const QImage& b);

// Colour values averaged over the pixels of `mask`.
QRgb MeanColour(const QImage& image, const QImage& mask);

// The frame header of a JPEG file.
struct JpegFrame {
    int marker = 0;    // 0xC0 baseline, 0xC2 progressive, ...
    int precision = 0; // bits per sample
    QSize size;
    std::vector<int> samplingFactors; // per component, horizontal << 4 | vertical
};
std::optional<JpegFrame> ReadJpegFrame(const QByteArray& data);

} // namespace stavemere::arttest
