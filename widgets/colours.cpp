/*
 * Turns stored colour values into QColors, reading system colours from the application palette at
 * each call. It also sets a widget's text or background colour across every palette role its kind
 * might draw with.
 */
#include "widgets/colours.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace stavemere {

namespace {
QColor SystemColour(ColourValue colour) {
    const QPalette palette = QGuiApplication::palette();
    switch (colour) {
    case systemcolours::ScrollBars:
        // Scroll bars take a shade just darker than the window colour.
        return palette.color(QPalette::Window).darker(104);
    case systemcolours::WindowBackground:
        return palette.color(QPalette::Base);
    case systemcolours::WindowText:
        return palette.color(QPalette::Text);
    case systemcolours::GreyText:
        return palette.color(QPalette::Disabled, QPalette::Text);
    // A system colour not named here falls back to the window colour.
    default:
        return palette.color(QPalette::Window);
    }
}
} // namespace

QColor ColourFromValue(ColourValue value) {
    if (value & SystemColourFlag)
        return SystemColour(SystemColourFlag | (value & 0xFFu));
    // The low byte is red, so Navy, 0x00800000, gives red 0, green 0 and blue 128.
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void SetBackgroundColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
}

} // namespace stavemere
