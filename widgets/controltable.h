#pragma once

#include "widgets/fonts.h"
#include "widgets/twips.h"

#include <optional>

class QWidget;

namespace stavemere {

// What a design table says a control is.
enum class ControlKind { Label, Link, Frame, TextBox, List, Option, Button, Picture, Box };

// One row of a window's control table, as the design gives it. The place is relative to the
// control's parent; a control without a font or caption keeps its parent's or has none.
struct ControlDesign {
    const char* name;
    ControlKind kind;
    TwipsRect place;
    std::optional<FontSpec> font = std::nullopt;
    const char* caption = nullptr;
};

// Gives `widget` its row: its name, its place in pixels, its font and caption. The widget must
// be of the row's kind.
void PlaceControl(QWidget& widget, const ControlDesign& design);

template <typename Widget> Widget* Place(Widget* widget, const ControlDesign& design) {
    PlaceControl(*widget, design);
    return widget;
}

} // namespace stavemere
