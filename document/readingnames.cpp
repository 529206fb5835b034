#include "document/readingnames.h"

#include <array>
#include <string_view>

namespace stavemere {

namespace {

// The lore has no table of stone type names: the entry page and the art's sets name them.
constexpr std::array<std::u16string_view, StoneTypeCount> StoneTypeNames{u"Gold", u"Ice", u"Jade",
                                                                         u"Spirit", u"Stone"};
constexpr std::array<std::u16string_view, FacingCount> FacingNames{u"Upright", u"Merkstave",
                                                                   u"Reversed"};

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The index whose name is `name` in a table addressed from `first`.
template <typename Index, typename Names>
std::optional<Index> IndexNamed(const Names& names, int first, const QString& name) {
    int index = first;
    for (const std::u16string_view candidate : names) {
        if (ToQString(candidate) == name)
            return static_cast<Index>(index);
        ++index;
    }
    return std::nullopt;
}

} // namespace

QString StoneTypeName(StoneType stoneType) {
    return ToQString(StoneTypeNames.at(static_cast<std::size_t>(stoneType)));
}

QString SpreadName(SpreadType spread) {
    return ToQString(CompiledLore().SpreadNames[spread]);
}

QString RuneName(RuneIndex rune) {
    return ToQString(CompiledLore().RuneNames[rune]);
}

QString FacingName(Facing facing) {
    return ToQString(FacingNames.at(static_cast<std::size_t>(facing)));
}

std::optional<StoneType> StoneTypeNamed(const QString& name) {
    return IndexNamed<StoneType>(StoneTypeNames, 0, name);
}

std::optional<SpreadType> SpreadNamed(const QString& name) {
    return IndexNamed<SpreadType>(CompiledLore().SpreadNames, SpreadTexts::first, name);
}

std::optional<RuneIndex> RuneNamed(const QString& name) {
    return IndexNamed<RuneIndex>(CompiledLore().RuneNames, RuneTexts::first, name);
}

std::optional<Facing> FacingNamed(const QString& name) {
    return IndexNamed<Facing>(FacingNames, 0, name);
}

} // namespace stavemere
