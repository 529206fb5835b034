#pragma once

#include <cstdint>
#include <random>

namespace stavemere {

// A uniform number in [0, 1) from a 32-bit draw: its top 24 bits scaled by 2^-24, which a
// float holds exactly, so it can never round up to 1.0f (a plain double-to-float conversion
// can, and would draw rune 26).
constexpr float UniformFrom32Bits(std::uint32_t draw) {
    return static_cast<float>(draw >> 8) * (1.0f / 16777216.0f);
}

// Uniform numbers in [0, 1) for casting. Tests script it; the program seeds from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float NextUniform() = 0;
    virtual void Reseed() = 0;
};

class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom();
    float NextUniform() override;
    void Reseed() override;

private:
    std::mt19937 m_engine;
};

} // namespace stavemere
