/*
 * Passes every size query, pixmap request and paint call on to the QIcon that the subclass's
 * Serving returns for that size in device pixels.
 */
#include "art/lazyiconengine.h"

#include <QPainter>

namespace stavemere::art {

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Serving(size).actualSize(size, mode, state);
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return Serving(size).pixmap(size, mode, state);
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
    // The rect is in logical pixels, so it is scaled by the device's pixel ratio to pick the icon
    // made for the pixels actually drawn.
    Serving(rect.size() * painter->device()->devicePixelRatio())
        .paint(painter, rect, Qt::AlignCenter, mode, state);
}

} // namespace stavemere::art
