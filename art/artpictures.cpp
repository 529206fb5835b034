#include "artpictures.h"

#include "artpaths.h"
#include "unpackedpicture.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <algorithm>

namespace stavemere::art {

namespace {
// Tells its sizes without decoding them, and decodes each size the first time a pixmap is asked
// for that needs it. Start-up wants only the 16 x 16 one (for the page windows' menus), and
// decoding all six, up to 256 x 256, took a tenth of the start-up.
class LazyIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new LazyIconEngine; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : IconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Fitting(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Fitting(size).pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Fitting(rect.size() * painter->device()->devicePixelRatio())
            .paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    // The smallest size that covers `size` (else the largest), decoded on first use.
    QIcon& Fitting(const QSize& size) {
        const int side = std::max(size.width(), size.height());
        std::size_t i = 0;
        while (i + 1 < IconSizes.size() && IconSizes[i] < side)
            ++i;
        if (m_icons[i].isNull())
            m_icons[i].addFile(ResourcePath(IconFile(IconSizes[i])),
                               QSize(IconSizes[i], IconSizes[i]));
        return m_icons[i];
    }

    std::array<QIcon, IconSizes.size()> m_icons;
};
} // namespace

QPixmap LoadPicture(const QString& file, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        const QString denser = ResourcePath(HiDpiFile(file));
        if (QFile::exists(denser)) {
            QImage image = QImageReader(denser).read();
            image.setDevicePixelRatio(2.0);
            return QPixmap::fromImage(std::move(image));
        }
    }
    return QPixmap::fromImage(QImageReader(ResourcePath(file)).read());
}

QPixmap LoadPicture(const QString& file) {
    return LoadPicture(file, qGuiApp->devicePixelRatio());
}

QImage LoadUnpackedPicture(const QString& file, qreal devicePixelRatio) {
    const bool dense = devicePixelRatio > 1.0;
    const QResource resource(ResourcePath(UnpackedFile(dense ? HiDpiFile(file) : file)));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    QImage picture = FromUnpacked(resource.data(), resource.size());
    if (dense)
        picture.setDevicePixelRatio(2.0);
    return picture;
}

QIcon ApplicationIcon() {
    return QIcon(new LazyIconEngine);
}

QCursor HandCursor() {
    return QCursor(LoadPicture(HandCursorFile()), HandHotSpot.x(), HandHotSpot.y());
}

} // namespace stavemere::art
