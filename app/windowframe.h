#pragma once

#include <QPoint>

class QRect;
class QWidget;

namespace stavemere {

// Takes the maximise box (and with it the window manager's maximise command) off a window;
// the border still resizes it and it can still be minimised.
void FixWindowFrame(QWidget& window);

// Where the frame's outer top-left goes: the top of the free area, centred across it; on an
// area narrower than the frame the left edge goes past the area's by as much as the right.
QPoint FramePlacement(const QRect& available, int frameWidth);

// Places a top-level window at FramePlacement by its outer width, border included: now, and
// again as soon as a window manager has put its border round it.
void PlaceFrame(QWidget& window, const QRect& available);

} // namespace stavemere
