/*
 * Supplies the program's fonts. It makes Verdana and MS Sans Serif fonts from a FontSpec,
 * registers installed faces to stand in where those are missing, and shrinks a label's font until
 * its caption fits a width.
 */
#include "app/fonts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace stavemere {

void RegisterFontSubstitutes() {
    // Qt tries these substitutes in list order when the named family is not installed.
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"),
                                                           QStringLiteral("Bitstream Vera Sans")});
    // MS Sans Serif is a narrow face; the condensed cut comes closest to its widths.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("DejaVu Sans")});
}

namespace {
QFont MakeFont(const QString& family, FontSpec style) {
    QFont font(family);
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}
} // namespace

QFont Verdana(FontSpec style) {
    return MakeFont(QStringLiteral("Verdana"), style);
}
QFont MsSansSerif(FontSpec style) {
    return MakeFont(QStringLiteral("MS Sans Serif"), style);
}

void ShrinkToWidth(QLabel& label, int width) {
    constexpr double smallestReadable = 6.5;
    QFont font = label.font();
    // Steps down a quarter point at a time and never goes below 6.5 points, so the text may still
    // overflow. For example, 8.25 points can drop at most seven steps, to 6.5.
    while (QFontMetrics(font).horizontalAdvance(label.text()) > width &&
           font.pointSizeF() - 0.25 >= smallestReadable)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label.setFont(font);
    label.adjustSize();
}

} // namespace stavemere
