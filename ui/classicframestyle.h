#pragma once

#include <QProxyStyle>

namespace stavemere {

// Draws a frame the way the pages were designed for: the caption sits on the frame's top
// line rather than above it, and the inside keeps the frame's own background. Controls placed
// at their design offsets below the caption then clear the line as intended.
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

private:
    ClassicFrameStyle() = default;
};

} // namespace stavemere
