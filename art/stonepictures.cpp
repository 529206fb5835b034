/*
 * Loads stone pictures into a mutable cache indexed by stone type and rune, decoding each file on
 * its first request only.
 */
#include "art/stonepictures.h"

#include "art/artpaths.h"
#include "art/artpictures.h"

#include <QGuiApplication>
#include <cassert>

namespace stavemere {

StonePictures::StonePictures(qreal devicePixelRatio) : m_devicePixelRatio(devicePixelRatio) {}

// Reads qGuiApp, so a QGuiApplication must already exist.
StonePictures::StonePictures() : StonePictures(qGuiApp->devicePixelRatio()) {}

QPixmap StonePictures::StonePicture(StoneType stoneType, RuneIndex rune) const {
    assert(rune >= 1 && rune <= RuneCount);
    // Rune k lives in slot k − 1; at() throws std::out_of_range on a stone type index outside the
    // sets.
    QPixmap& picture = m_pictures.at(static_cast<std::size_t>(ToIndex(stoneType)))
                           .at(static_cast<std::size_t>(rune - 1));
    // A null pixmap marks a slot not yet loaded; if loading gives null again, the slot stays empty
    // and the next call retries.
    if (picture.isNull())
        picture = art::LoadPicture(art::StonePictureFile(stoneType, rune), m_devicePixelRatio);
    // The caller gets a QPixmap that shares the cached data implicitly.
    return picture;
}

int StonePictures::DecodedCount() const {
    int count = 0;
    for (const auto& set : m_pictures)
        for (const QPixmap& picture : set)
            count += picture.isNull() ? 0 : 1;
    return count;
}

} // namespace stavemere
