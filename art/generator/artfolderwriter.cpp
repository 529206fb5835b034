/*
 * Draws every picture the program uses and writes each one into the art folder under the name
 * artpaths.h gives it. Pictures shown in windows are written as JPEG in a plain and an @2x
 * rendering from one drawing function. Icons and the hand cursor are written as PNG. Each file
 * name is printed to standard output as it is written.
 */
#include "artfolderwriter.h"

#include "art/artpaths.h"
#include "bannerartist.h"
#include "categoryartist.h"
#include "handcursorartist.h"
#include "iconartist.h"
#include "jpegfile.h"
#include "stonepictureartist.h"

#include <QFileInfo>
#include <cstdio>

namespace stavemere::artgen {

bool ArtFolderWriter::WriteAll() {
    bool ok = true;
    for (const StoneType stoneType : AllStoneTypes) {
        const StonePictureArtist artist(stoneType);
        // Runes are numbered from 1 to RuneCount inclusive. Rune 1 of the gold set, for example,
        // goes to "stones/gold/01.jpg".
        for (RuneIndex rune = 1; rune <= RuneCount; ++rune) {
            ok &= WriteJpegWithHiDpi(art::StonePictureFile(stoneType, rune), art::StonePictureSize,
                                     [&](QSize size) { return artist.Draw(rune, size); });
        }
    }
    const CategoryArtist categories;
    for (const StoneType stoneType : AllStoneTypes) {
        ok &= WriteJpegWithHiDpi(
            art::StoneCategoryFile(stoneType), art::CategoryPictureSize,
            [&](QSize size) { return categories.DrawStoneType(stoneType, size); });
    }
    for (const SpreadType spreadType : AllSpreadTypes) {
        ok &=
            WriteJpegWithHiDpi(art::SpreadCategoryFile(spreadType), art::CategoryPictureSize,
                               [&](QSize size) { return categories.DrawSpread(spreadType, size); });
    }
    ok &= WriteJpegWithHiDpi(art::BannerFile(), art::BannerSize,
                             [](QSize size) { return BannerArtist().Draw(size); });
    // The blank card is plain white at the stone picture's size.
    ok &= WriteJpegWithHiDpi(art::BlankCardFile(), art::StonePictureSize, [](QSize size) {
        QImage card(size, QImage::Format_RGB888);
        card.fill(Qt::white);
        return card;
    });
    const IconArtist icons;
    // Each icon size is drawn separately at its own pixel size, so icons get no @2x file.
    for (int size : art::IconSizes) {
        ok &= WritePng(art::IconFile(size), icons.Draw(size));
        ok &= WritePng(art::ReadingFileIconFile(size), icons.DrawReadingFile(size));
    }
    const HandCursorArtist hand;
    ok &= WritePng(art::HandCursorFile(), hand.Draw(1));
    // The cursor's @2x file is drawn at factor 2, which lets LoadImage pick it on dense screens.
    ok &= WritePng(art::HiDpiFile(art::HandCursorFile()), hand.Draw(2));
    return ok;
}

bool ArtFolderWriter::WriteJpeg(const QString& file, QSize size, const Drawing& draw) {
    const QString path = m_folder.filePath(file);
    // Creates the file's subfolder, such as "stones/gold", under the art folder. A failure here
    // shows up as a failed write.
    m_folder.mkpath(QFileInfo(file).path());
    std::printf("%s\n", qPrintable(file));
    return JpegFile::Write(draw(size), path);
}

bool ArtFolderWriter::WriteJpegWithHiDpi(const QString& file, QSize size, const Drawing& draw) {
    const bool plain = WriteJpeg(file, size, draw);
    // The @2x call comes first in the condition, so it still runs when the plain file failed.
    return WriteJpeg(art::HiDpiFile(file), size * 2, draw) && plain;
}

bool ArtFolderWriter::WritePng(const QString& file, const QImage& image) {
    m_folder.mkpath(QFileInfo(file).path());
    std::printf("%s\n", qPrintable(file));
    // An unwritable file is reported on standard error and turns the result false.
    if (image.save(m_folder.filePath(file), "png"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

} // namespace stavemere::artgen
