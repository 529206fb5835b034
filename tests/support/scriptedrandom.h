#pragma once

#include "reading/randomsource.h"

#include <cstddef>
#include <random>
#include <vector>

namespace stavemere::test {

// Hands out scripted values first, then the program's own construction with a fixed seed;
// counts what was drawn, so a test sees a cast that took more numbers than it scripted.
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
    int Drawn() const { return static_cast<int>(m_drawn); }
    int Reseeds() const { return m_reseeds; }

private:
    std::vector<float> m_script;
    std::size_t m_next = 0;
    std::size_t m_drawn = 0;
    int m_reseeds = 0;
    std::mt19937 m_engine;
};

} // namespace stavemere::test
