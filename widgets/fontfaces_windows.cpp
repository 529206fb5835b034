#include "widgets/fonts.h"

#include <QStringList>

namespace stavemere {

void RegisterFontSubstitutes() {
    // Windows has both faces. Where it does not (Wine, a stripped-down install), the faces
    // that stand in on Linux come first, as Wine shows the host's faces, then Wine's own.
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Tahoma")});
    QFont::insertSubstitutions(FaceName(Face::MsSansSerif),
                               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Tahoma")});
}

QString FaceName(Face face) {
    // MS Sans Serif is a bitmap face in a few fixed sizes; Windows ships its outline twin,
    // which scales with the screen, under this name.
    return face == Face::Verdana ? QStringLiteral("Verdana")
                                 : QStringLiteral("Microsoft Sans Serif");
}

} // namespace stavemere
