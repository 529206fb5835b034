#include "supersampler.h"

namespace stavemere::artgen {

Supersampler::Supersampler(QSize outputSize, QColor background, int factor)
    : m_outputSize(outputSize), m_factor(factor),
      m_canvas(outputSize * factor, QImage::Format_ARGB32_Premultiplied) {
    m_canvas.fill(background);
}

QImage Supersampler::Result(QImage::Format format) const {
    // Qt's smooth scaling averages whole source areas when shrinking, so every output pixel is
    // the mean of its factor x factor block.
    return m_canvas.scaled(m_outputSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(format);
}

} // namespace stavemere::artgen
