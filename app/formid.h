#pragma once

namespace stavemere {

// The step windows, the reference page and the journal among them, in the order restart
// unloads them.
enum class FormId { Result, Runes, Spread, All, Journal, Entry };
inline constexpr int FormIdCount = 6;

} // namespace stavemere
