#pragma once

#include <QPoint>

class QWidget;

namespace stavemere {

// Takes the maximise box (and with it the window manager's maximise command) off a window;
// the border still resizes it and it can still be minimised.
void FixWindowFrame(QWidget& window);

// Top of the screen, centred across it; the left edge goes negative on a narrow screen.
QPoint FramePlacement(int screenWidth, int frameWidth);

} // namespace stavemere
