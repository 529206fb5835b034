#pragma once

#include <QProxyStyle>

namespace stavemere {

// Draws frames the way the pages were designed for. A captioned frame has its caption on its top
// line rather than above it, and the inside keeps the frame's own background: controls placed
// at their design offsets below the caption then clear the line as intended. A text box's
// one-pixel frame stays whole at fractional scale factors (1.25, 1.5), where the toolkit's
// line fell on a pixel that the box's own clipping cut away.
class ClassicFrameStyle : public QProxyStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClassicFrameStyle)

public:
    // One shared instance, owned by the application.
    static ClassicFrameStyle* Instance();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    ClassicFrameStyle() = default;
};

} // namespace stavemere
