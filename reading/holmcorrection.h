#pragma once

#include <span>
#include <vector>

namespace stavemere {

// Holm's step-down adjustment of a family of p-values tested together: the smallest is
// multiplied by the family's size, the next by one less, and so on, each kept at least as large
// as the one before it and at most 1. An adjusted p-value below a level means the comparison
// stands at that level with the whole family counted: by chance, the family shows one such
// difference or more at most that often. Returned in the order given.
std::vector<double> HolmAdjusted(std::span<const double> pValues);

} // namespace stavemere
