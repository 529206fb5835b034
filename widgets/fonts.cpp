#include "widgets/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <algorithm>

namespace stavemere {

QFont DesignFont(FontSpec design) {
    QFont font(FaceName(design.face));
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    font.setUnderline(design.underline);
    return font;
}

namespace {
constexpr double SmallestReadable = 6.5;
constexpr double PointStep = 0.25;

// The text is laid out as wide as the label's contents and unbounded in height, so wrapping
// follows the real width. A single word wider than the box still fails the width test.
bool Fits(const QLabel& label, double points) {
    QFont font = label.font();
    font.setPointSizeF(points);
    const QRect room = label.contentsRect();
    const int flags = Qt::AlignLeft | Qt::AlignTop | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX),
                                                         flags, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}
} // namespace

void ShrinkToWidth(QLabel& label, int width) {
    QFont font = label.font();
    // From 8.25 the loop tries 8.0, 7.75 and so on, and stops at 6.5, because 6.25 is below the
    // floor, even if the text is still too wide.
    while (QFontMetrics(font).horizontalAdvance(label.text()) > width &&
           font.pointSizeF() - PointStep >= SmallestReadable)
        font.setPointSizeF(font.pointSizeF() - PointStep);
    label.setFont(font);
    // The label is resized to suit its new font.
    label.adjustSize();
}

void FitCommonSize(const QList<QLabel*>& labels, double designPoints) {
    const auto allFit = [&labels](double points) {
        return std::all_of(labels.begin(), labels.end(),
                           [points](const QLabel* label) { return Fits(*label, points); });
    };
    double points = designPoints;
    // With a design size of 8.25 and a first fit at 7.75, it tests 8.25, 8.0 and then 7.75. An
    // empty list keeps the design size, and with no fit every label is set to 6.5.
    while (points - PointStep >= SmallestReadable && !allFit(points))
        points -= PointStep;
    for (QLabel* label : labels) {
        QFont font = label->font();
        font.setPointSizeF(points);
        label->setFont(font);
    }
}

} // namespace stavemere
