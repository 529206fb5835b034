#pragma once

namespace stavemere::test {

// Generator values that steer a cast: the rune (1..25) a draw gives, and a facing draw that
// gives Upright, Merkstave or Reversed for a three-way rune (Upright or Merkstave for two-way).
constexpr float RuneValue(int rune) {
    return (float(rune) - 0.5f) / 25.0f;
}
inline constexpr float UprightValue = 0.1f;
inline constexpr float MerkstaveValue = 0.5f;
inline constexpr float ReversedValue = 0.9f;

} // namespace stavemere::test
