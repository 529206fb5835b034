/*
 * Builds discrete count distributions, each held as a first count plus a run of probabilities; any
 * count below m_first or past the end of the run is taken as 0. Binomial and Sum both pass their
 * raw weights to Trimmed, which cuts the negligible tails and rescales the rest. Probability and
 * TwoSidedP then read the held run.
 */
#include "reading/countdistribution.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

namespace stavemere {

namespace {

constexpr double Negligible = 1e-100;
constexpr double TieTolerance = 1 + 1e-7;

// Drops the negligible ends and scales the rest to sum to 1.
std::pair<int, std::vector<double>> Trimmed(int first, std::vector<double> weights) {
    const double largest = *std::ranges::max_element(weights);
    const auto kept = [largest](double w) { return w >= largest * Negligible; };
    // Only the ends are cut: a negligible weight lying between two kept weights stays.
    const auto begin = std::ranges::find_if(weights, kept);
    const auto end = std::ranges::find_if(weights.rbegin(), weights.rend(), kept).base();
    std::vector<double> held(begin, end);
    const double total = std::accumulate(held.begin(), held.end(), 0.0);
    for (double& w : held)
        w /= total;
    // The first count moves up by the number of entries dropped from the low end.
    return {first + static_cast<int>(begin - weights.begin()), std::move(held)};
}

} // namespace

CountDistribution::CountDistribution(int first, std::vector<double> probabilities)
    : m_first(first), m_probabilities(std::move(probabilities)) {}

// Walks out from the mode by the ratio of neighbouring terms, (n - k) / (k + 1) * p / (1 - p),
// until the terms are negligible: no factorials, so nothing overflows, and the work is the
// width of the distribution, not the number of trials.
CountDistribution CountDistribution::Binomial(int trials, double p) {
    if (trials <= 0 || p <= 0)
        return {0, {1.0}};
    if (p >= 1)
        return {trials, {1.0}};
    const double odds = p / (1 - p);
    // floor((n + 1) p) is a mode. For example, n = 10 and p = 0.3 give 3. The first step below
    // gives P(2)/P(3) = 3 / (8 * 3/7) = 0.875, and the first step above gives (7/4) * (3/7) =
    // 0.75.
    const int mode = std::min(trials, static_cast<int>((trials + 1) * p));
    std::vector<double> below; // mode - 1, mode - 2, ...
    double w = 1;
    for (int k = mode; k > 0 && w >= Negligible; --k) {
        w *= k / ((trials - k + 1) * odds);
        below.push_back(w);
    }
    // below was built outward from the mode, so it is reversed to put the counts in ascending
    // order before the mode's weight of 1.
    std::vector<double> weights(below.rbegin(), below.rend());
    weights.push_back(1);
    w = 1;
    for (int k = mode; k < trials && w >= Negligible; ++k) {
        w *= (trials - k) / (k + 1.0) * odds;
        weights.push_back(w);
    }
    auto [first, held] = Trimmed(mode - static_cast<int>(below.size()), std::move(weights));
    return {first, std::move(held)};
}

CountDistribution CountDistribution::Sum(const CountDistribution& a, const CountDistribution& b) {
    // A convolution: index i + j holds count a.m_first + i + b.m_first + j.
    std::vector<double> weights(a.m_probabilities.size() + b.m_probabilities.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.m_probabilities.size(); ++i)
        for (std::size_t j = 0; j < b.m_probabilities.size(); ++j)
            weights[i + j] += a.m_probabilities[i] * b.m_probabilities[j];
    auto [first, held] = Trimmed(a.m_first + b.m_first, std::move(weights));
    return {first, std::move(held)};
}

double CountDistribution::Probability(int count) const {
    const long offset = static_cast<long>(count) - m_first;
    if (offset < 0 || offset >= static_cast<long>(m_probabilities.size()))
        return 0;
    return m_probabilities[static_cast<std::size_t>(offset)];
}

double CountDistribution::TwoSidedP(int observed) const {
    // For example, with n = 10, p = 0.3 and observed 5: P(5) is about 0.103, and the counts no
    // likelier than that are 0 and 5..10. The p-value is about 0.028 + 0.150 = 0.178.
    const double bound = Probability(observed) * TieTolerance;
    double p = 0;
    for (const double probability : m_probabilities)
        if (probability <= bound)
            p += probability;
    // The cap absorbs a total that rounds to just above 1.
    return std::min(p, 1.0);
}

} // namespace stavemere
