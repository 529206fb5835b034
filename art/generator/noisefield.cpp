/*
 * Builds smooth, repeatable noise from one integer hash. Hash mixes the seed with a cell's
 * coordinates and a channel, and CellRandom scales that to [0, 1). Value blends the values of four
 * cells, and Fractal stacks Value at ever finer scales. NearestCell finds jittered points for
 * cellular patterns.
 */
#include "noisefield.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace stavemere::artgen {

namespace {

// A quintic ease, 6t^5 - 15t^4 + 10t^3, whose slope and curvature are 0 at t = 0 and t = 1, so
// cell seams do not show. For example, Fade(0.5) = 0.5.
double Fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

std::uint32_t NoiseField::Hash(int x, int y, int channel) const {
    std::uint32_t h = m_seed ^ 0x9E3779B9u;
    for (std::uint32_t part : {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                               static_cast<std::uint32_t>(channel)}) {
        h ^= part + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
        h *= 0xC2B2AE35u;
        h ^= h >> 16;
    }
    return h;
}

double NoiseField::CellRandom(int cellX, int cellY, int channel) const {
    // Dividing by 2^32 maps the whole 32-bit range onto [0, 1), never reaching 1.
    return Hash(cellX, cellY, channel) / 4294967296.0;
}

double NoiseField::Value(double x, double y) const {
    // floor rather than truncation puts negative inputs in the right cell: x = -0.3 lies in cell
    // -1 at fraction 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = Fade(x - fx);
    const double ty = Fade(y - fy);
    const double top = Mix(CellRandom(ix, iy, 0), CellRandom(ix + 1, iy, 0), tx);
    const double bottom = Mix(CellRandom(ix, iy + 1, 0), CellRandom(ix + 1, iy + 1, 0), tx);
    return Mix(top, bottom, ty);
}

double NoiseField::Fractal(double x, double y, int octaves) const {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Offset every octave so that lattice points of the octaves do not line up.
        sum += weight * Value(x + octave * 17.31, y - octave * 11.17);
        total += weight;
        weight *= 0.5;
        x *= 2;
        y *= 2;
    }
    // Dividing by the summed weights keeps the result in [0, 1]; for example, three octaves weigh
    // 1 + 0.5 + 0.25 = 1.75. octaves must be at least 1, or total stays 0.
    return sum / total;
}

NoiseField::Cell NoiseField::NearestCell(double x, double y) const {
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    Cell cell;
    cell.nearest = std::numeric_limits<double>::max();
    cell.secondNearest = std::numeric_limits<double>::max();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = ix + dx;
            const int cy = iy + dy;
            const double px = cx + CellRandom(cx, cy, 1);
            const double py = cy + CellRandom(cx, cy, 2);
            const double distance = std::hypot(px - x, py - y);
            // A tie with the nearest distance goes to secondNearest, so the first point found in
            // the scan, starting from the top left, keeps the cell.
            if (distance < cell.nearest) {
                cell.secondNearest = cell.nearest;
                cell.nearest = distance;
                cell.x = cx;
                cell.y = cy;
                cell.pointX = px;
                cell.pointY = py;
            } else if (distance < cell.secondNearest) {
                cell.secondNearest = distance;
            }
        }
    }
    return cell;
}

} // namespace stavemere::artgen
