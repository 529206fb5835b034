#pragma once

#include <cstdint>
#include <random>

namespace stavemere {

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
    // Built from 24 random bits scaled by 2^-24, so it can never round up to 1.0f.
    float NextUniform() override;
    void Reseed() override;

private:
    std::mt19937 m_engine;
};

} // namespace stavemere
