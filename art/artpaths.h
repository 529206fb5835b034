#pragma once

#include "lore/lore.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>

// Names of the program's pictures. Files are named relative to the art folder; the same names
// are the pictures' resource paths below ":/art/". The generator writes to these names too.
namespace stavemere::art {

inline constexpr QSize StonePictureSize{113, 151};
inline constexpr QSize CategoryPictureSize{63, 84};
inline constexpr QSize BannerSize{241, 748};
inline constexpr QSize HandCursorSize{32, 32};
// The sizes the icon is drawn in, smallest first, as the build lists them.
inline constexpr std::array IconSizes{STAVEMERE_ICON_SIZES};

// The fingertip of the pointing hand, in the cursor picture's logical pixels.
inline constexpr QPoint HandHotSpot{13, 1};

// A kind's pictures are named after it in lower case: "gold", "cross".
inline QString FileStem(std::u16string_view kindName) {
    return QString::fromUtf16(kindName.data(), static_cast<qsizetype>(kindName.size())).toLower();
}

// The folder of a stone set: "gold", "ice", ...
inline QString StoneFolder(StoneType stoneType) {
    return FileStem(Name(stoneType));
}

inline QString StonePictureFile(StoneType stoneType, RuneIndex rune) {
    return QStringLiteral("stones/%1/%2.jpg")
        .arg(StoneFolder(stoneType))
        .arg(rune, 2, 10, QLatin1Char('0'));
}

inline QString StoneCategoryFile(StoneType stoneType) {
    return QStringLiteral("categories/stones/%1.jpg").arg(StoneFolder(stoneType));
}

inline QString SpreadCategoryFile(SpreadType spreadType) {
    return QStringLiteral("categories/spreads/%1.jpg").arg(FileStem(Name(spreadType)));
}

inline QString BannerFile() {
    return QStringLiteral("banner.jpg");
}
inline QString BlankCardFile() {
    return QStringLiteral("blankcard.jpg");
}
inline QString HandCursorFile() {
    return QStringLiteral("hand.png");
}
inline QString IconFile(int size) {
    return QStringLiteral("icon/stavemere-%1.png").arg(size);
}
// The icon of a kept reading's file type, in the icon's sizes. The packages install it for the
// desktop; the program does not compile it in.
inline QString ReadingFileIconFile(int size) {
    return QStringLiteral("icon/stavemere-reading-%1.png").arg(size);
}

// The rendering for screens with twice the pixel density: "banner.jpg" -> "banner@2x.jpg".
inline QString HiDpiFile(const QString& file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

// Where a picture unpacked at build time is compiled in: "banner.jpg" -> "banner.pixels".
inline QString UnpackedFile(const QString& file) {
    return file.left(file.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".pixels");
}

inline QString ResourcePath(const QString& file) {
    return QStringLiteral(":/art/") + file;
}

} // namespace stavemere::art
