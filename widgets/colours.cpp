#include "widgets/colours.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace stavemere {

namespace {
QColor SystemColour(unsigned index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x00: // scroll bars
        return palette.color(QPalette::Window).darker(104);
    case 0x05: // window background
        return palette.color(QPalette::Base);
    case 0x08: // window text
        return palette.color(QPalette::Text);
    case 0x11: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    default:
        return palette.color(QPalette::Window);
    }
}
} // namespace

QColor ColourFromValue(ColourValue value) {
    if (value & 0x80000000u)
        return SystemColour(value & 0xFFu);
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
