/*
 * Holm's step-down adjustment. The p-values are sorted in ascending order, with ties keeping their
 * input order. The k-th smallest of m values is multiplied by m - k and capped at 1. A running
 * maximum keeps the adjusted values from falling with rank, and the results are returned in input
 * order.
 */
#include "reading/holmcorrection.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace stavemere {

std::vector<double> HolmAdjusted(std::span<const double> pValues) {
    std::vector<std::size_t> order(pValues.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&pValues](std::size_t i) { return pValues[i]; });
    std::vector<double> adjusted(pValues.size());
    double largestSoFar = 0;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const double scaled = static_cast<double>(order.size() - rank) * pValues[order[rank]];
        // For example, {0.01, 0.04, 0.03} gives 0.03, then 2 * 0.03 = 0.06, then 0.04 lifted to
        // 0.06, so the result is {0.03, 0.06, 0.06}.
        largestSoFar = std::max(largestSoFar, std::min(scaled, 1.0));
        adjusted[order[rank]] = largestSoFar;
    }
    return adjusted;
}

} // namespace stavemere
