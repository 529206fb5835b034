#pragma once

#include <QFont>

class QLabel;

namespace stavemere {

enum class Face {
    Verdana,
    MsSansSerif,
    // MS Sans Serif where the desktop has it (Windows), else Verdana: elsewhere a second face's
    // files and engines are not worth loading at start-up for a few small captions.
    MsSansSerifWhereNative,
};

// The windows are designed in Verdana and MS Sans Serif. Where those are missing the
// closest installed faces stand in, registered once before any window is made. Each platform
// has its own file for these two.
void RegisterFontSubstitutes();
// The name a design face goes by on this platform.
QString FaceName(Face face);

struct FontSpec {
    double points = 8.25;
    bool bold = false;
    bool underline = false;
    Face face = Face::Verdana;
};

// The toolkit's default dialog font of the design: MS Sans Serif 8.25 pt.
inline constexpr FontSpec DialogFont{8.25, false, false, Face::MsSansSerif};

QFont DesignFont(FontSpec design);

// The stand-in faces run wider than the designed ones: a one-line caption that would run into
// its neighbour steps its size down until it fits, keeping the control's place.
void ShrinkToWidth(QLabel& label, int width);

// Captions that belong together share one size: the largest, up to `designPoints`, at which
// each fits the box its label has now (wrapped, if the label wraps). No box has to grow.
void FitCommonSize(const QList<QLabel*>& labels, double designPoints);

} // namespace stavemere
