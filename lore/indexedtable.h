#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace stavemere {

// A fixed table addressed by the catalogue's own index range (runes count from 1, spreads from 0),
// so that callers write the numbers the lore uses instead of shifting them by hand.
template <typename T, int First, int Count> class IndexedTable {
public:
    static constexpr int first = First;
    static constexpr int last = First + Count - 1;
    static constexpr int count = Count;

    constexpr T& operator[](int index) {
        assert(index >= First && index <= last);
        return m_items[static_cast<std::size_t>(index - First)];
    }
    constexpr const T& operator[](int index) const {
        assert(index >= First && index <= last);
        return m_items[static_cast<std::size_t>(index - First)];
    }
    constexpr auto begin() const { return m_items.begin(); }
    constexpr auto end() const { return m_items.end(); }

private:
    std::array<T, Count> m_items{};
};

} // namespace stavemere
