/*
 * Draws casting numbers from a Mersenne Twister seeded from the high-resolution clock, at
 * construction and again on Reseed. Each 32-bit draw is turned into a float in [0, 1) by
 * UniformFrom32Bits.
 */
#include "reading/randomsource.h"

#include <chrono>

namespace stavemere {

namespace {
std::mt19937::result_type ClockSeed() {
    // The clock's tick count is narrowed to the engine's seed type.
    return static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
} // namespace

ClockSeededRandom::ClockSeededRandom() : m_engine(ClockSeed()) {}

float ClockSeededRandom::NextUniform() {
    return UniformFrom32Bits(m_engine());
}

void ClockSeededRandom::Reseed() {
    m_engine.seed(ClockSeed());
}

} // namespace stavemere
