/*
 * Overrides the proxied style for group boxes and plain frames only, and passes everything else
 * through. For a group box, subControlRect lays out three areas: the caption box at the top left,
 * the frame line starting half a text line down, and the contents below a full text line.
 * drawComplexControl draws the rounded line from those rectangles, then paints the caption box in
 * the window colour over it, so the line breaks behind the text. Instance keeps one style alive
 * under the application object.
 */
#include "widgets/classicframestyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGroupBox>

namespace stavemere {

namespace {
// Pixels from the frame's left edge to the caption's box.
constexpr int CaptionIndent = 6;
// A window-coloured margin on each side of the caption text, so the line stops short of the words.
constexpr int CaptionPadding = 2;
} // namespace

ClassicFrameStyle* ClassicFrameStyle::Instance() {
    // QPointer turns null if the application deletes the style, so a later call builds a new one.
    static QPointer<ClassicFrameStyle> instance;
    if (!instance) {
        instance = new ClassicFrameStyle;
        instance->setParent(QCoreApplication::instance());
    }
    return instance;
}

QRect ClassicFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl subControl, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Anything but a group box, or an option of another type, goes to the proxied style.
    if (control != CC_GroupBox || !frame)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const QFontMetrics& metrics = option->fontMetrics;
    // Half the text height, so the top line runs through the caption's middle: at a 14 px line
    // height it lies 7 px down.
    const int lineY = metrics.height() / 2;
    switch (subControl) {
    case SC_GroupBoxLabel:
        // Measured as shown: "&&" shows one ampersand.
        return {CaptionIndent, 0,
                metrics.size(Qt::TextShowMnemonic, frame->text).width() + 2 * CaptionPadding,
                metrics.height()};
    case SC_GroupBoxFrame:
        return option->rect.adjusted(0, lineY, 0, 0);
    case SC_GroupBoxContents:
        // The contents start a full text line down and one pixel inside the frame on the other
        // three sides.
        return option->rect.adjusted(1, metrics.height(), -1, -1);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void ClassicFrameStyle::drawComplexControl(ComplexControl control,
                                           const QStyleOptionComplex* option, QPainter* painter,
                                           const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !frame) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    const QRect line = subControlRect(control, option, SC_GroupBoxFrame, widget);
    // Drawn antialiased with the rectangle inset by half a pixel, so at scale 1 the one-pixel line
    // falls on whole pixels.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(line).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);

    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    // Painted after the line, the caption's window-coloured box hides the line behind the words.
    painter->fillRect(caption, option->palette.window());
    drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, option->palette,
                 option->state & State_Enabled, frame->text, QPalette::WindowText);
    painter->restore();
}

// Four filled edges rather than a drawn rectangle: a fill covers the pixels whose centres it
// holds, so an edge that falls between two pixels still lands inside the box.
void ClassicFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    // Only the plain frame is redrawn.
    if (element != PE_Frame) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect box = option->rect;
    // The colour the toolkit's own style gives this line.
    const QColor line = option->palette.color(QPalette::Window).darker(140).lighter(108);
    // bottom() and right() are the last pixels inside the box, so all four edges lie within the
    // rectangle.
    painter->fillRect(QRect(box.left(), box.top(), box.width(), 1), line);
    painter->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), line);
    painter->fillRect(QRect(box.left(), box.top(), 1, box.height()), line);
    painter->fillRect(QRect(box.right(), box.top(), 1, box.height()), line);
}

} // namespace stavemere
