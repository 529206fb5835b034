#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

// Texts held as static UTF-16 arrays that end in a NUL, as literals are. A text's length can be
// checked where it is written, so a slip while editing the wording fails the build instead of
// shifting what a page or the reading shows; a text joined from pieces is one piece of static
// storage like every other.
namespace stavemere::statictext {

template <std::size_t N> constexpr std::u16string_view text(const char16_t (&s)[N]) {
    return {s, N - 1};
}
template <std::size_t N> constexpr std::u16string_view text(const std::array<char16_t, N>& s) {
    return {s.data(), N - 1};
}

namespace detail {
template <typename Piece> struct Length;
template <std::size_t N> struct Length<char16_t[N]> { static constexpr std::size_t value = N - 1; };
template <std::size_t N> struct Length<std::array<char16_t, N>> {
    static constexpr std::size_t value = N - 1;
};
} // namespace detail

// A run of N spaces.
template <std::size_t N> constexpr std::array<char16_t, N + 1> spaces() {
    std::array<char16_t, N + 1> out{};
    std::fill_n(out.begin(), N, u' ');
    return out;
}

// The pieces (literals, or arrays made here) one after another, in one array.
template <typename... Pieces> constexpr auto join(const Pieces&... pieces) {
    std::array<char16_t, (detail::Length<Pieces>::value + ... + 1)> out{};
    auto at = out.begin();
    ((at = std::copy_n(std::begin(pieces), detail::Length<Pieces>::value, at)), ...);
    return out;
}

// An ASCII text as a NUL-ended array of N chars, for tables that hold `const char*`; a
// character outside ASCII, or a text that is not N long, fails the build.
template <std::size_t N> constexpr std::array<char, N + 1> ascii(std::u16string_view text) {
    if (text.size() != N)
        throw "the text is not N characters long";
    std::array<char, N + 1> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (text[i] > 0x7F)
            throw "the text is not ASCII";
        out[i] = static_cast<char>(text[i]);
    }
    return out;
}

} // namespace stavemere::statictext
