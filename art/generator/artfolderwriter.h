#pragma once

#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

namespace stavemere::artgen {

// Draws every picture of the program into the art folder under its name from artpaths.h,
// with an @2x rendering next to each picture the windows show.
class ArtFolderWriter {
public:
    explicit ArtFolderWriter(const QDir& folder) : m_folder(folder) {}

    // False if any file could not be written; the others are still written.
    bool WriteAll();

private:
    using Drawing = std::function<QImage(QSize)>;

    bool WriteJpeg(const QString& file, QSize size, const Drawing& draw);
    bool WriteJpegWithHiDpi(const QString& file, QSize size, const Drawing& draw);
    bool WritePng(const QString& file, const QImage& image);

    QDir m_folder;
};

} // namespace stavemere::artgen
