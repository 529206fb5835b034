#include "reading/chisquare.h"

#include <cmath>
#include <limits>

namespace stavemere {

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();
constexpr double Tiniest = std::numeric_limits<double>::min() / Epsilon;
constexpr int MostTerms = 10000;

// x^a e^-x / Γ(a), the factor both expansions share.
double Prefactor(double a, double x) {
    return std::exp(a * std::log(x) - x - std::lgamma(a));
}

// P(a, x) = x^a e^-x / Γ(a) * Σ x^n / (a (a+1) ... (a+n)).
double LowerBySeries(double a, double x) {
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < MostTerms && std::abs(term) > std::abs(sum) * Epsilon; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    return sum * Prefactor(a, x);
}

// Q(a, x) by Legendre's continued fraction, evaluated by the modified Lentz method.
double UpperByContinuedFraction(double a, double x) {
    double b = x + 1 - a;
    double c = 1 / Tiniest;
    double d = 1 / b;
    double fraction = d;
    for (int i = 1; i < MostTerms; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::abs(d) < Tiniest)
            d = Tiniest;
        c = b + an / c;
        if (std::abs(c) < Tiniest)
            c = Tiniest;
        d = 1 / d;
        const double step = d * c;
        fraction *= step;
        if (std::abs(step - 1) <= Epsilon)
            break;
    }
    return fraction * Prefactor(a, x);
}

} // namespace

double RegularisedUpperGamma(double a, double x) {
    if (x <= 0)
        return 1;
    if (x < a + 1)
        return 1 - LowerBySeries(a, x);
    return UpperByContinuedFraction(a, x);
}

double ChiSquareSurvival(double statistic, int degreesOfFreedom) {
    return RegularisedUpperGamma(degreesOfFreedom / 2.0, statistic / 2.0);
}

} // namespace stavemere
