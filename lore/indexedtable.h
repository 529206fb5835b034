#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace stavemere {

// A fixed table addressed by the catalogue's own index range (runes count from 1), so that
// callers write the numbers the lore uses instead of shifting them by hand; or by a kind
// (Index an enum numbered from First), so that only a kind can address it.
template <typename T, int First, int Count, typename Index = int> class IndexedTable {
public:
    static constexpr int first = First;
    static constexpr int last = First + Count - 1;
    static constexpr int count = Count;

    constexpr T& operator[](Index index) { return m_items[Offset(index)]; }
    constexpr const T& operator[](Index index) const { return m_items[Offset(index)]; }
    constexpr auto begin() const { return m_items.begin(); }
    constexpr auto end() const { return m_items.end(); }

private:
    static constexpr std::size_t Offset(Index index) {
        const int number = static_cast<int>(index);
        assert(number >= First && number <= last);
        return static_cast<std::size_t>(number - First);
    }

    std::array<T, Count> m_items{};
};

} // namespace stavemere
