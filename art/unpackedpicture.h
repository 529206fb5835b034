#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstring>

// A picture decoded at build time: a small header, then the pixels as QImage holds them in one
// of its 32-bit formats. Compiled in uncompressed, it is shown straight from the program's
// read-only data, so showing it costs neither a decoder's run nor a heap copy.
namespace stavemere::art {

struct UnpackedHeader {
    // Written and checked in the machine's own byte order: a picture unpacked on a machine of
    // the other order fails the check instead of showing swapped colours.
    static constexpr std::uint32_t Signature = 0x34524d53; // "SMR4" read little-endian
    std::uint32_t signature = Signature;
    std::uint32_t format = 0; // a QImage::Format
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bytesPerLine = 0;
};

// Formats the raster engine draws without converting.
inline bool IsUnpackedFormat(std::uint32_t format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

inline QByteArray Unpacked(const QImage& picture) {
    QImage pixels = picture;
    if (!IsUnpackedFormat(pixels.format()))
        pixels.convertTo(pixels.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const UnpackedHeader header{UnpackedHeader::Signature, std::uint32_t(pixels.format()),
                                std::uint32_t(pixels.width()), std::uint32_t(pixels.height()),
                                std::uint32_t(pixels.bytesPerLine())};
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    return bytes;
}

// The picture over `data`, which must outlive it; a null image when `data` is not one. The
// pixels are used in place when aligned for 32-bit access, else copied.
inline QImage FromUnpacked(const uchar* data, qint64 size) {
    UnpackedHeader header;
    if (size < qint64(sizeof header))
        return {};
    std::memcpy(&header, data, sizeof header);
    const qint64 pixelBytes = qint64(header.bytesPerLine) * header.height;
    if (header.signature != UnpackedHeader::Signature || !IsUnpackedFormat(header.format) ||
        header.width == 0 || header.bytesPerLine < header.width * 4 ||
        size != qint64(sizeof header) + pixelBytes)
        return {};
    const uchar* pixels = data + sizeof header;
    const QImage picture(pixels, int(header.width), int(header.height),
                         qsizetype(header.bytesPerLine), QImage::Format(header.format));
    const bool aligned = reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0;
    return aligned ? picture : picture.copy();
}

} // namespace stavemere::art
