#pragma once

class QPalette;

namespace stavemere {

// The colours every window is drawn in, whatever the desktop's theme: the pages and pictures
// are designed for a white page with black text, and a dark or high-contrast theme would
// otherwise turn captions white on white. Every role of every group is set, so nothing of
// the theme's palette shows through.
QPalette DesignPalette();

} // namespace stavemere
