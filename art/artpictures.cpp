#include "artpictures.h"

#include "artpaths.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace stavemere::art {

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

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : IconSizes)
        icon.addFile(ResourcePath(IconFile(size)), QSize(size, size));
    return icon;
}

QCursor HandCursor() {
    return QCursor(LoadPicture(HandCursorFile()), HandHotSpot.x(), HandHotSpot.y());
}

} // namespace stavemere::art
