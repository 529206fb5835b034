#pragma once

#include "lore/colourvalue.h"

#include <QColor>

class QWidget;

namespace stavemere {

// Colours are kept as 0x00BBGGRR or as a system colour, which is taken from the palette.
QColor ColourFromValue(ColourValue value);

// A control's own text colour, or background colour, whatever role its kind draws it in.
void SetTextColour(QWidget* widget, const QColor& colour);
void SetBackgroundColour(QWidget* widget, const QColor& colour);

namespace colours {
inline constexpr ColourValue White = 0x00FFFFFF;
inline constexpr ColourValue Black = 0x00000000;
inline constexpr ColourValue Navy = 0x00800000;
// The advertisements' red. The design's pure red (0x000000FF) reads at only 4.0 : 1 on white,
// short of the 4.5 : 1 that body text needs; this is the nearest red that reads at 5 : 1.
inline constexpr ColourValue AdvertRed = 0x000000E0;
inline constexpr ColourValue Blue = 0x00FF0000;
} // namespace colours

} // namespace stavemere
