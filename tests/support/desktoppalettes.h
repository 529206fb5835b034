#pragma once

#include <QPalette>

namespace stavemere::test {

// What a GNOME desktop's dark style hands Qt (Adwaita-dark through the GTK platform theme).
inline QPalette DarkDesktopPalette() {
    QPalette dark(QColor(0xf0, 0xf0, 0xf0), QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Mid, QColor(0x26, 0x26, 0x26));
    dark.setColor(QPalette::Dark, QColor(0x21, 0x21, 0x21));
    return dark;
}

// White and yellow on black, as the inverse high-contrast themes draw.
inline QPalette HighContrastDesktopPalette() {
    QPalette high(Qt::white, Qt::black);
    high.setColor(QPalette::Base, Qt::black);
    high.setColor(QPalette::Text, Qt::white);
    high.setColor(QPalette::ButtonText, Qt::white);
    high.setColor(QPalette::Highlight, Qt::yellow);
    high.setColor(QPalette::HighlightedText, Qt::black);
    return high;
}

} // namespace stavemere::test
