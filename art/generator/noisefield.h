#pragma once

#include <cstdint>

namespace stavemere::artgen {

// Seeded lattice noise for stone textures. Everything is derived from integer hashing, so a
// picture comes out the same on every run and every platform (the standard library's random
// distributions are not portable across implementations).
class NoiseField {
public:
    explicit NoiseField(std::uint32_t seed) : m_seed(seed) {}

    // Smooth value noise in [0, 1], one lattice cell per unit.
    double Value(double x, double y) const;
    // Fractal sum of Value over `octaves`, each twice as fine and half as strong; in [0, 1].
    double Fractal(double x, double y, int octaves) const;
    // A hash of an integer cell in [0, 1); `channel` picks independent values per cell.
    double CellRandom(int cellX, int cellY, int channel) const;

    struct Cell {
        int x = 0;
        int y = 0;
        double nearest = 0;       // distance to the nearest jittered cell point
        double secondNearest = 0; // distance to the next one; the gap marks cell borders
        double pointX = 0;        // the nearest point itself
        double pointY = 0;
    };
    // Worley cells: one jittered point per lattice cell.
    Cell NearestCell(double x, double y) const;

private:
    std::uint32_t Hash(int x, int y, int channel) const;

    std::uint32_t m_seed;
};

} // namespace stavemere::artgen
