#include "handcursorartist.h"

#include "art/artpaths.h"
#include "supersampler.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

namespace stavemere::artgen {

namespace {

// Outlines are one pixel wide and run along pixel centres, so straight edges stay crisp.
constexpr double OutlineWidth = 1.0;

// A finger or thumb: a capsule from `base` to `tip` of the given width.
QPainterPath Digit(QPointF base, QPointF tip, double width) {
    QPainterPath centreLine(base);
    centreLine.lineTo(tip + (base - tip) * (width / 2 / QLineF(base, tip).length()));
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(centreLine);
}

// The hand in cursor pixels. `tip` is where the outer edge of a digit's round end lies.
QPainterPath HandShape() {
    // The fingertip's outline passes through the middle of the hot spot's pixel row.
    const QPointF fingertip(art::HandHotSpot.x(), art::HandHotSpot.y() + 0.5);
    QPainterPath hand = Digit({fingertip.x(), 18}, fingertip, 5); // index finger, 10.5 .. 15.5
    hand = hand.united(Digit({17.5, 18}, {17.5, 10.5}, 4));       // folded middle finger
    hand = hand.united(Digit({21.5, 18}, {21.5, 11.5}, 4));       // ring finger
    hand = hand.united(Digit({25.5, 19}, {25.5, 13.5}, 4));       // little finger
    hand = hand.united(Digit({12.5, 23}, {4.2, 15.2}, 4.6));      // thumb
    QPainterPath palm;
    palm.moveTo(10.5, 17);
    palm.lineTo(27.5, 17);
    palm.lineTo(27.5, 22.5);
    palm.cubicTo(27.5, 25.5, 26, 26.5, 25.5, 27);
    palm.lineTo(25.5, 30.5);
    palm.lineTo(12.5, 30.5);
    palm.lineTo(12.5, 27);
    palm.cubicTo(11.5, 26, 10.5, 25, 10.5, 22.5);
    palm.closeSubpath();
    return hand.united(palm).simplified();
}

// Short creases between the folded fingers and at the cuff.
QPainterPath Creases() {
    QPainterPath creases;
    // From where each folded finger rises beside its neighbour down into the palm.
    for (const QPointF& top : {QPointF(15.5, 11), QPointF(19.5, 12.5), QPointF(23.5, 14.5)}) {
        creases.moveTo(top);
        creases.lineTo(top.x(), 18.5);
    }
    creases.moveTo(12.5, 27.5);
    creases.lineTo(25.5, 27.5);
    return creases;
}

} // namespace

QImage HandCursorArtist::Draw(int scale) const {
    Supersampler sampler(art::HandCursorSize * scale, Qt::transparent, 8);
    QPainter painter(&sampler.Canvas());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(sampler.Scale() * scale, sampler.Scale() * scale);
    painter.setPen(QPen(Qt::black, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(HandShape());
    painter.setPen(QPen(Qt::black, OutlineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(Creases());
    painter.end();
    return sampler.Result(QImage::Format_ARGB32);
}

} // namespace stavemere::artgen
