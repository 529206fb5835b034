#pragma once

namespace stavemere {

// The step windows, the reference page among them, in the order restart unloads them.
enum class FormId { Result, Runes, Spread, All, Entry };
inline constexpr int FormIdCount = 5;

} // namespace stavemere
