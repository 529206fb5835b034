#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace stavemere {

// The stone materials a reading is cast in.
enum class StoneType { Gold, Ice, Jade, Spirit, Stone };
// The shapes a reading's stones are laid out in.
enum class SpreadType { Cross, Diamond, Fork, Norn, Single };

// Every kind in the order the design numbers them (the entry page's options, a selection page's
// categories, the rows of the lore's tables): a kind's number is its place here.
inline constexpr std::array AllStoneTypes{StoneType::Gold, StoneType::Ice, StoneType::Jade,
                                          StoneType::Spirit, StoneType::Stone};
inline constexpr std::array AllSpreadTypes{SpreadType::Cross, SpreadType::Diamond, SpreadType::Fork,
                                           SpreadType::Norn, SpreadType::Single};
inline constexpr int StoneTypeCount = static_cast<int>(AllStoneTypes.size());
inline constexpr int SpreadCount = static_cast<int>(AllSpreadTypes.size());

constexpr int ToIndex(StoneType stoneType) {
    return static_cast<int>(stoneType);
}
constexpr int ToIndex(SpreadType spread) {
    return static_cast<int>(spread);
}

// The kind the design numbers `index`; none outside 0..count - 1.
constexpr std::optional<StoneType> StoneTypeAt(int index) {
    if (index < 0 || index >= StoneTypeCount)
        return std::nullopt;
    return AllStoneTypes[static_cast<std::size_t>(index)];
}
constexpr std::optional<SpreadType> SpreadTypeAt(int index) {
    if (index < 0 || index >= SpreadCount)
        return std::nullopt;
    return AllSpreadTypes[static_cast<std::size_t>(index)];
}

template <typename Kind> struct KindName {
    Kind kind;
    std::u16string_view name;
};

// The names people see and the reading file writes. Written here only: the pages' captions,
// the reading file and the art's file names (the names in lower case) are made from these.
inline constexpr std::array<KindName<StoneType>, StoneTypeCount> StoneTypeNames{{
    {StoneType::Gold, u"Gold"},
    {StoneType::Ice, u"Ice"},
    {StoneType::Jade, u"Jade"},
    {StoneType::Spirit, u"Spirit"},
    {StoneType::Stone, u"Stone"},
}};
inline constexpr std::array<KindName<SpreadType>, SpreadCount> SpreadTypeNames{{
    {SpreadType::Cross, u"Cross"},
    {SpreadType::Diamond, u"Diamond"},
    {SpreadType::Fork, u"Fork"},
    {SpreadType::Norn, u"Norn"},
    {SpreadType::Single, u"Single"},
}};

namespace detail {
// Each kind is numbered by its place, and each table row names the kind of its place.
template <typename All, typename Names>
constexpr bool NumberedInOrder(const All& all, const Names& names) {
    for (std::size_t i = 0; i < all.size(); ++i)
        if (ToIndex(all[i]) != static_cast<int>(i) || names[i].kind != all[i])
            return false;
    return true;
}
} // namespace detail
static_assert(detail::NumberedInOrder(AllStoneTypes, StoneTypeNames));
static_assert(detail::NumberedInOrder(AllSpreadTypes, SpreadTypeNames));

constexpr std::u16string_view Name(StoneType stoneType) {
    return StoneTypeNames[static_cast<std::size_t>(ToIndex(stoneType))].name;
}
constexpr std::u16string_view Name(SpreadType spread) {
    return SpreadTypeNames[static_cast<std::size_t>(ToIndex(spread))].name;
}

} // namespace stavemere
