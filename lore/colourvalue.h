#pragma once

#include <cstdint>

namespace stavemere {

// Colours as 0x00BBGGRR; with SystemColourFlag set, the low byte numbers one of the desktop's
// own colours instead.
using ColourValue = std::uint32_t;
inline constexpr ColourValue SystemColourFlag = 0x80000000;
// The desktop's colours that the design uses.
namespace systemcolours {
inline constexpr ColourValue ScrollBars = SystemColourFlag | 0x00;
inline constexpr ColourValue WindowBackground = SystemColourFlag | 0x05;
inline constexpr ColourValue WindowText = SystemColourFlag | 0x08;
inline constexpr ColourValue GreyText = SystemColourFlag | 0x11;
} // namespace systemcolours

} // namespace stavemere
