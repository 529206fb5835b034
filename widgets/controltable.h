#pragma once

#include "widgets/fonts.h"
#include "widgets/twips.h"

#include <optional>

class QWidget;

namespace stavemere {

// What a design table says a control is.
enum class ControlKind { Label, Link, Frame, TextBox, List, Option, Button, Picture, Box, Line };

// One row of a window's control table, as the design gives it. The place is relative to the
// control's parent; a control without a font or caption keeps its parent's or has none. A row
// has no default, so a table that leaves out one of its controls does not compile.
struct ControlDesign {
    constexpr ControlDesign(const char* designName, ControlKind designKind, TwipsRect designPlace,
                            std::optional<FontSpec> designFont = std::nullopt,
                            const char* designCaption = nullptr)
        : name(designName), kind(designKind), place(designPlace), font(designFont),
          caption(designCaption) {}

    const char* name;
    ControlKind kind;
    TwipsRect place;
    std::optional<FontSpec> font;
    const char* caption;
};

// Gives `widget` its row: its name, its place in pixels, its font and caption. The widget must
// be of the row's kind.
void PlaceControl(QWidget& widget, const ControlDesign& design);

template <typename Widget> Widget* Place(Widget* widget, const ControlDesign& design) {
    PlaceControl(*widget, design);
    return widget;
}

} // namespace stavemere
