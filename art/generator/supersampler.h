#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace stavemere::artgen {

// Pictures are drawn this many times larger than they are stored and then scaled down, which
// gives smooth edges without relying on any one painter's antialiasing.
inline constexpr int SupersamplingFactor = 4;

// A canvas drawn at a multiple of the output size and averaged down to it.
class Supersampler {
public:
    Supersampler(QSize outputSize, QColor background, int factor = SupersamplingFactor);

    QImage& Canvas() { return m_canvas; }
    // Canvas pixels per output pixel.
    double Scale() const { return m_factor; }
    QImage Result(QImage::Format format) const;

private:
    QSize m_outputSize;
    int m_factor;
    QImage m_canvas;
};

} // namespace stavemere::artgen
