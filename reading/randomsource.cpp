#include "reading/randomsource.h"

#include <chrono>

namespace stavemere {

namespace {
std::mt19937::result_type ClockSeed() {
    return static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
} // namespace

ClockSeededRandom::ClockSeededRandom() : m_engine(ClockSeed()) {}

float ClockSeededRandom::NextUniform() {
    constexpr float scale = 1.0f / 16777216.0f; // 2^-24
    return static_cast<float>(m_engine() >> 8) * scale;
}

void ClockSeededRandom::Reseed() { m_engine.seed(ClockSeed()); }

} // namespace stavemere
