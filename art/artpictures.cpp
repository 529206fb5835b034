#include "artpictures.h"

#include "artpaths.h"
#include "lazyiconengine.h"
#include "unpackedpicture.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <algorithm>

namespace stavemere::art {

namespace {
// Tells its sizes without decoding them, and decodes each size the first time a pixmap is asked
// for that needs it. Start-up wants only the smallest (for the page windows' menus), and
// decoding every size, up to the largest, would slow it.
class ApplicationIconEngine final : public LazyIconEngine {
public:
    QIconEngine* clone() const override { return new ApplicationIconEngine; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : IconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

private:
    // The smallest size that covers `size` (else the largest).
    QIcon& Serving(const QSize& size) override {
        const int side = std::max(size.width(), size.height());
        std::size_t i = 0;
        while (i + 1 < IconSizes.size() && IconSizes[i] < side)
            ++i;
        if (m_icons[i].isNull())
            m_icons[i].addPixmap(LoadPicture(IconFile(IconSizes[i]), 1.0));
        return m_icons[i];
    }

    std::array<QIcon, IconSizes.size()> m_icons;
};
} // namespace

namespace {
QImage ReadPicture(const QString& file) {
    const QResource unpacked(ResourcePath(UnpackedFile(file)));
    if (unpacked.isValid() && unpacked.compressionAlgorithm() == QResource::NoCompression)
        return FromUnpacked(unpacked.data(), unpacked.size());
    return QImageReader(ResourcePath(file)).read();
}

bool IsCompiledIn(const QString& file) {
    return QResource(ResourcePath(UnpackedFile(file))).isValid() ||
           QResource(ResourcePath(file)).isValid();
}
} // namespace

QImage LoadImage(const QString& file, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0 && IsCompiledIn(HiDpiFile(file))) {
        QImage image = ReadPicture(HiDpiFile(file));
        image.setDevicePixelRatio(2.0);
        return image;
    }
    return ReadPicture(file);
}

QPixmap LoadPicture(const QString& file, qreal devicePixelRatio) {
    return QPixmap::fromImage(LoadImage(file, devicePixelRatio));
}

QPixmap LoadPicture(const QString& file) {
    return LoadPicture(file, qGuiApp->devicePixelRatio());
}

QIcon ApplicationIcon() {
    return QIcon(new ApplicationIconEngine);
}

QCursor HandCursor() {
    return QCursor(LoadPicture(HandCursorFile()), HandHotSpot.x(), HandHotSpot.y());
}

} // namespace stavemere::art
