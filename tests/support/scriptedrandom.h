#pragma once

#include "reading/randomsource.h"

#include <cstddef>
#include <random>
#include <vector>

namespace stavemere::test {

// Hands out scripted values first, then seeded pseudo-random ones; counts what was drawn.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> script = {}, unsigned seed = 1)
        : m_script(std::move(script)), m_engine(seed) {}

    float NextUniform() override {
        ++m_drawn;
        if (m_next < m_script.size())
            return m_script[m_next++];
        return UniformFrom32Bits(m_engine());
    }
    void Reseed() override { ++m_reseeds; }

    void Script(std::vector<float> values) {
        m_script = std::move(values);
        m_next = 0;
    }
    std::size_t Drawn() const { return m_drawn; }
    int Reseeds() const { return m_reseeds; }

private:
    std::vector<float> m_script;
    std::size_t m_next = 0;
    std::size_t m_drawn = 0;
    int m_reseeds = 0;
    std::mt19937 m_engine;
};

} // namespace stavemere::test
