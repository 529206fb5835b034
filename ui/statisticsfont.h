#pragma once

#include "widgets/fonts.h"

namespace stavemere {

// The journal's statistics are set in the design's Verdana, chart, tables and sentences alike;
// what stands beyond chance is set in its bold.
inline constexpr FontSpec StatisticsFont{8.25};
inline constexpr FontSpec BeyondChanceFont{8.25, true};

} // namespace stavemere
