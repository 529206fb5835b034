#pragma once

#include <vector>

namespace stavemere {

// The chance of each count of a sum of independent yes-or-no trials, held only where it is not
// negligible: counts whose chance is below 1e-100 of the likeliest one are left out and taken
// as nought, which keeps the work to the distribution's width (about 40 standard deviations)
// and changes no p-value that any sentence could show.
class CountDistribution {
public:
    // The count of successes in `trials` trials of chance `p` each.
    static CountDistribution Binomial(int trials, double p);
    // The sum of two independent counts.
    static CountDistribution Sum(const CountDistribution& a, const CountDistribution& b);

    double Probability(int count) const;

    // The two-sided p-value of `observed` by the minimum-likelihood rule: the total chance of
    // every count no more likely than the observed one (with a relative tolerance of 1e-7, so
    // that counts equally likely in exact arithmetic count alike). Never more than 1.
    double TwoSidedP(int observed) const;

private:
    CountDistribution(int first, std::vector<double> probabilities);

    int m_first = 0; // the lowest count held
    std::vector<double> m_probabilities;
};

} // namespace stavemere
