#pragma once

#include <QPoint>

class QRect;
class QWidget;

namespace stavemere {

// Takes the maximise box (and with it the window manager's maximise command) off a window;
// the border still resizes it and it can still be minimised. Where a window manager maximises
// it (or makes it full screen) all the same, as a Wayland compositor's keys do, it asks for the
// normal state back at once, and the window system gives it back its size.
void FixWindowFrame(QWidget& window);

// Where a window manager minimises a dialog all the same (KWin offers minimise for every dialog,
// and takes a modal dialog's owner along), it comes back at once with its owner, so that a
// person is never left without a window.
void FixDialogFrame(QWidget& dialog);

// Where the frame's outer top-left goes: the top of the free area, centred across it; on an
// area narrower than the frame the left edge goes past the area's by as much as the right.
QPoint FramePlacement(const QRect& available, int frameWidth);

// Places a top-level window at FramePlacement by its outer width, border included: now, and
// again as soon as a window manager has put its border round it.
void PlaceFrame(QWidget& window, const QRect& available);

} // namespace stavemere
