/*
 * Maps lore values to the names reading files use, and back. Names come out as QString; a reverse
 * lookup searches its list for an exact, case-sensitive match and gives nullopt when there is
 * none. Stone types and spreads are matched through Name over their All lists, runes and facings
 * through index tables.
 */
#include "document/readingnames.h"

#include <array>
#include <string_view>

namespace stavemere {

namespace {

// The position in this table is the Facing value: FacingName reads it and FacingNamed gives it
// back the same way.
constexpr std::array<std::u16string_view, FacingCount> FacingNames{u"Upright", u"Merkstave",
                                                                   u"Reversed"};

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The index whose name is `name` in a table addressed from `first`.
template <typename Index, typename Names>
std::optional<Index> IndexNamed(const Names& names, int first, const QString& name) {
    // The k-th entry yields index first + k, so runes are counted from RuneTexts::first.
    int index = first;
    for (const std::u16string_view candidate : names) {
        if (ToQString(candidate) == name)
            return static_cast<Index>(index);
        ++index;
    }
    return std::nullopt;
}

// The kind among `all` whose name is `name`.
template <typename Kinds>
auto KindNamed(const Kinds& all, const QString& name) -> std::optional<typename Kinds::value_type> {
    for (const auto kind : all)
        if (ToQString(Name(kind)) == name)
            return kind;
    return std::nullopt;
}

} // namespace

QString StoneTypeName(StoneType stoneType) {
    return ToQString(Name(stoneType));
}

QString SpreadName(SpreadType spread) {
    return ToQString(Name(spread));
}

QString RuneName(RuneIndex rune) {
    return ToQString(CompiledLore().RuneNames[rune]);
}

QString FacingName(Facing facing) {
    // at throws for a facing outside the table rather than reading past it.
    return ToQString(FacingNames.at(static_cast<std::size_t>(facing)));
}

std::optional<StoneType> StoneTypeNamed(const QString& name) {
    return KindNamed(AllStoneTypes, name);
}

std::optional<SpreadType> SpreadNamed(const QString& name) {
    return KindNamed(AllSpreadTypes, name);
}

std::optional<RuneIndex> RuneNamed(const QString& name) {
    return IndexNamed<RuneIndex>(CompiledLore().RuneNames, RuneTexts::first, name);
}

std::optional<Facing> FacingNamed(const QString& name) {
    return IndexNamed<Facing>(FacingNames, 0, name);
}

} // namespace stavemere
