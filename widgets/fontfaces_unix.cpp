#include "widgets/fonts.h"

#include <QStringList>

namespace stavemere {

void RegisterFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"),
                                                           QStringLiteral("Bitstream Vera Sans")});
    // MS Sans Serif is a narrow face; the condensed cut comes closest to its widths.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("DejaVu Sans")});
}

QString FaceName(Face face) {
    return face == Face::MsSansSerif ? QStringLiteral("MS Sans Serif") : QStringLiteral("Verdana");
}

} // namespace stavemere
