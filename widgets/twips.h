#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace stavemere {

// Layout is designed in twips; 15 twips make one logical pixel and Qt scales logical pixels
// for high-DPI screens.
inline constexpr int TwipsPerPixel = 15;

// A place as the design gives it: Left, Top, Width and Height in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr int Px(int twips) {
    return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel;
}
constexpr int Twips(int pixels) {
    return pixels * TwipsPerPixel;
}

inline QRect Px(const TwipsRect& twips) {
    return {Px(twips.left), Px(twips.top), Px(twips.width), Px(twips.height)};
}
inline QPoint PxPoint(int left, int top) {
    return {Px(left), Px(top)};
}
inline QSize PxSize(int width, int height) {
    return {Px(width), Px(height)};
}

} // namespace stavemere
