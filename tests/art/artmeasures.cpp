/*
 * Shared measuring helpers for the picture tests. They decode compiled-in art to one pixel format,
 * paint glyph outlines into grey masks, and compare colours per pixel, per 8×8 block or as a
 * masked average. They also walk the segments of a JPEG file to read its frame header. Every image
 * comparison assumes both images have the same size, and every mask has at least the image's size.
 */
#include "artmeasures.h"

#include "art/artpaths.h"
#include "art/generator/runeglyphs.h"
#include "art/generator/stonepictureartist.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace stavemere::arttest {

QImage LoadArt(const QString& file) {
    // A file that is not in the resources reads as a null image; converting keeps it null, so
    // callers see an empty picture rather than an error.
    return QImageReader(art::ResourcePath(file)).read().convertToFormat(QImage::Format_RGB32);
}

// The mask starts black and the filled path is drawn white. With grow above zero the outline is
// also stroked with a pen 2*grow wide, which reaches grow pixels past the edge on each side. For
// example, grow 1.5 gives a 3-pixel pen, 1.5 pixels outside. Round caps and joins keep corners
// grown by the same distance.
QImage PaintedMask(const QPainterPath& area, QSize size, double grow) {
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    if (grow > 0)
        painter.setPen(QPen(Qt::white, 2 * grow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.drawPath(area);
    return mask;
}

bool InMask(const QImage& mask, int x, int y) {
    // Antialiased edge pixels count as inside only when they are more than half white (grey above
    // 127).
    return qGray(mask.pixel(x, y)) > 127;
}

QPainterPath GlyphArea(RuneIndex rune, QSize size) {
    return artgen::RuneGlyphOutline(rune, artgen::GlyphInPicture(size));
}

QPainterPath GlyphCore(RuneIndex rune, QSize size) {
    // Same glyph placement as GlyphArea, with the stroke argument halved to give the middle part
    // the header describes.
    return artgen::RuneGlyphOutline(rune, artgen::GlyphInPicture(size),
                                    artgen::GlyphStrokeUnits / 2);
}

int Luma(QRgb colour) {
    // Integer luma weighted 299/587/114 out of 1000, so white (255,255,255) gives 255 and black
    // gives 0.
    return (qRed(colour) * 299 + qGreen(colour) * 587 + qBlue(colour) * 114) / 1000;
}

// The single largest channel gap, from 0 to 255. For example, (10,200,30) against (20,190,30)
// gives 10.
int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

double ColourDistance(QRgb a, QRgb b) {
    // Straight-line distance in RGB space, from 0 up to about 441.7 for black against white.
    return std::hypot(std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b)), qBlue(a) - qBlue(b));
}

double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += ChannelDifference(a.pixel(x, y), b.pixel(x, y));
    // Divides by the pixel count of a; b is read at the same coordinates, so it must be at least
    // as large.
    return sum / (a.width() * a.height());
}

double WorstBlockDifference(const QImage& a, const QImage& b) {
    constexpr int Block = 8;
    double worst = 0;
    // Blocks are aligned to the top left corner, so edge blocks may be smaller. For example, a
    // 20-pixel width gives blocks at 0, 8 and 16, the last only 4 wide. Each block is averaged
    // over its own count, so small edge blocks weigh as much as full ones.
    for (int top = 0; top < a.height(); top += Block) {
        for (int left = 0; left < a.width(); left += Block) {
            double sum = 0;
            int count = 0;
            for (int y = top; y < std::min(top + Block, a.height()); ++y) {
                for (int x = left; x < std::min(left + Block, a.width()); ++x) {
                    sum += ChannelDifference(a.pixel(x, y), b.pixel(x, y));
                    ++count;
                }
            }
            worst = std::max(worst, sum / count);
        }
    }
    return worst;
}

QRgb MeanColour(const QImage& image, const QImage& mask) {
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!InMask(mask, x, y))
                continue;
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
            ++count;
        }
    }
    // An empty mask has nothing to average and gives black.
    if (count == 0)
        return qRgb(0, 0, 0);
    return qRgb(static_cast<int>(red / count), static_cast<int>(green / count),
                static_cast<int>(blue / count));
}

std::optional<JpegFrame> ReadJpegFrame(const QByteArray& data) {
    // Reads a byte as unsigned so markers like 0xFF are not negative.
    auto byte = [&](qsizetype at) { return static_cast<unsigned char>(data.at(at)); };
    // A JPEG must begin with the 0xFF 0xD8 start-of-image marker.
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return std::nullopt;
    qsizetype at = 2;
    // Walks marker segments; each needs four bytes (marker and big-endian length) to be read.
    while (at + 4 <= data.size()) {
        if (byte(at) != 0xFF)
            return std::nullopt;
        const int marker = byte(at + 1);
        const int length = byte(at + 2) << 8 | byte(at + 3);
        // The frame-header markers lie in 0xC0 to 0xCF; 0xC4, 0xC8 and 0xCC fall in that range but
        // are not frame headers, so they are skipped like any other segment.
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The length counts itself but not the two marker bytes, hence the added 2; a frame cut
        // off by the end of the data is not read.
        if (isFrame && at + 2 + length <= data.size()) {
            JpegFrame frame;
            frame.marker = marker;
            frame.precision = byte(at + 4);
            // The header stores height before width, so the bytes are swapped into QSize's
            // width-then-height order.
            frame.size = QSize(byte(at + 7) << 8 | byte(at + 8), byte(at + 5) << 8 | byte(at + 6));
            const int components = byte(at + 9);
            for (int i = 0; i < components; ++i)
                frame.samplingFactors.push_back(byte(at + 11 + 3 * i));
            return frame;
        }
        if (marker == 0xDA) // start of scan: no frame header before it
            return std::nullopt;
        // Skips the whole segment. For example, a segment at offset 2 with length 16 moves the
        // walk to offset 20.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace stavemere::arttest
