/*
 * Builds the fixed palette the windows are drawn in from a table of twenty roles. Each role has
 * one colour for active and inactive windows and another for disabled ones.
 */
#include "widgets/designpalette.h"

#include <QPalette>
#include <array>

namespace stavemere {

namespace {
// Colours are ARGB values with alpha in the top byte.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal; // active and inactive windows
    QRgb disabled;
};

// Qt's own light palette, but for the selection: white on navy, as the step bar, reads at 16 : 1
// where the usual light blue reads at 3.5 : 1.
constexpr std::array<RoleColours, 20> Roles{{
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff000080, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
}};
} // namespace

// Starts from a default palette and overwrites each listed role in all three groups, so the Active
// and Inactive groups of every listed role always match.
QPalette DesignPalette() {
    QPalette palette;
    for (const RoleColours& colours : Roles) {
        // fromRgba takes the top byte as alpha, which matters only for entries whose top byte is
        // not ff.
        palette.setColor(QPalette::Active, colours.role, QColor::fromRgba(colours.normal));
        palette.setColor(QPalette::Inactive, colours.role, QColor::fromRgba(colours.normal));
        // Disabled takes the table's second colour, which for some roles is the same as the first.
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

} // namespace stavemere
