#include "app/fonts.h"

#include <QStringList>

namespace stavemere {

void RegisterFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"),
                                                           QStringLiteral("Bitstream Vera Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

namespace {
QFont MakeFont(const QString& family, FontSpec spec) {
    QFont font(family);
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}
} // namespace

QFont Verdana(FontSpec spec) {
    return MakeFont(QStringLiteral("Verdana"), spec);
}
QFont MsSansSerif(FontSpec spec) {
    return MakeFont(QStringLiteral("MS Sans Serif"), spec);
}

} // namespace stavemere
