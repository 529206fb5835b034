#pragma once

class QWidget;

namespace stavemere {

// On Wayland, Qt draws a window's title bar itself unless the window asks for none, and its
// title bar offers minimise and maximise whatever the window's flags say; under KDE on X11 KWin's
// title bar does the same. There the window gets a title bar and border of its own instead,
// inside it: the title bar has only the buttons the flags ask for, and the border resizes the
// window unless its size is fixed. Elsewhere the window system's own title bar follows the
// flags, and this does nothing. Call it once the window has its flags, size and controls; it
// grows the window by the title bar and border.
void UseOwnTitleBarWhereNeeded(QWidget& window);

} // namespace stavemere
