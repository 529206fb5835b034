#pragma once

#include "lore/lore.h"
#include "reading/reading.h"

#include <QString>
#include <optional>

namespace stavemere {

// The names a reading file gives stone types, spreads, runes and facings: the names a person
// sees in the program ("Jade", "Cross", "Fehu", "Reversed"), matched exactly.
QString StoneTypeName(StoneType stoneType);
QString SpreadName(SpreadType spread);
QString RuneName(RuneIndex rune);
QString FacingName(Facing facing);

std::optional<StoneType> StoneTypeNamed(const QString& name);
std::optional<SpreadType> SpreadNamed(const QString& name);
std::optional<RuneIndex> RuneNamed(const QString& name);
std::optional<Facing> FacingNamed(const QString& name);

} // namespace stavemere
