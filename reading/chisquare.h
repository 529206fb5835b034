#pragma once

namespace stavemere {

// Q(a, x) = Γ(a, x) / Γ(a), the regularised upper incomplete gamma function, for a > 0 and
// x >= 0: by its series below x = a + 1, by its continued fraction above.
double RegularisedUpperGamma(double a, double x);

// The chance that a chi-square variable with `degreesOfFreedom` exceeds `statistic`.
double ChiSquareSurvival(double statistic, int degreesOfFreedom);

} // namespace stavemere
