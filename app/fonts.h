#pragma once

#include <QFont>

namespace stavemere {

// The windows are designed in Verdana and MS Sans Serif. Where those are missing the
// closest installed faces stand in, registered once before any window is made.
void RegisterFontSubstitutes();

struct FontSpec {
    double points = 8.25;
    bool bold = false;
    bool underline = false;
};

QFont Verdana(FontSpec spec);
QFont MsSansSerif(FontSpec spec);

} // namespace stavemere
