#pragma once

namespace stavemere {

// The step windows, the laying page of a cast made by hand, the reference page and the journal
// among them, in the order restart unloads them.
enum class FormId { Result, Lay, Runes, Spread, All, Journal, Entry };
inline constexpr int FormIdCount = 7;

} // namespace stavemere
