#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace stavemere {

// Layout is designed in twips; 15 twips make one logical pixel and Qt scales logical pixels
// for high-DPI screens.
inline constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips) {
    return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel;
}
constexpr int Twips(int pixels) {
    return pixels * TwipsPerPixel;
}

inline QPoint PxPoint(int left, int top) {
    return {Px(left), Px(top)};
}
inline QSize PxSize(int width, int height) {
    return {Px(width), Px(height)};
}
inline QRect PxRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

} // namespace stavemere
