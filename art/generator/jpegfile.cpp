/*
 * Encodes a QImage as a JPEG through libjpeg. The image is converted to packed 8-bit RGB, and the
 * encoder takes its defaults, the fixed Quality and one-to-one sampling on every component. Rows
 * are then fed one at a time before the file is closed.
 */
#include "jpegfile.h"

#include <QFile>
#include <cstdio>
#include <jpeglib.h>

namespace stavemere::artgen {

bool JpegFile::Write(const QImage& image, const QString& path) {
    // RGB888 rows hold three bytes per pixel, which matches input_components and JCS_RGB below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    // jpeg_set_defaults subsamples the colour components, so setting every factor back to 1 after
    // it gives full-resolution colour.
    for (int component = 0; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE; // smaller Huffman tables; the file stays baseline
    info.write_JFIF_header = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // A failed flush of buffered data shows up only at fclose, so its result decides the return
    // value.
    const bool closed = std::fclose(file) == 0;
    if (!closed)
        std::fprintf(stderr, "cannot finish %s\n", qPrintable(path));
    return closed;
}

} // namespace stavemere::artgen
