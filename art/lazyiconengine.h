#pragma once

#include <QIcon>
#include <QIconEngine>

namespace stavemere::art {

// An icon whose pictures are made only when first drawn or measured: it hands every request to
// the icon that serves the size asked for, which the subclass makes on first use.
class LazyIconEngine : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;

protected:
    LazyIconEngine() = default;
    LazyIconEngine(const LazyIconEngine&) = default;

    // The icon for pictures of `size` device pixels, made the first time it is needed.
    virtual QIcon& Serving(const QSize& size) = 0;
};

} // namespace stavemere::art
