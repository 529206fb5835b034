/*
 * Helpers shared by the journal's exports: UTF-16 text as a QString, a CastBy value's display
 * name, and the largest place count over every spread type, taken from SpreadSlots.
 */
#include "document/journaltext.h"

#include "lore/spreadslots.h"

#include <algorithm>

namespace stavemere {

QString FromU16(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString CastByName(CastBy castBy) {
    switch (castBy) {
    case CastBy::Program:
        return QStringLiteral("Program");
    case CastBy::Hand:
        return QStringLiteral("Hand");
    }
    // Reached only for a value neither case names; it gives empty text.
    return {};
}

int MostPlaces() {
    std::size_t most = 0;
    for (const SpreadType spread : AllSpreadTypes)
        most = std::max(most, SpreadSlots(spread).size());
    return static_cast<int>(most);
}

} // namespace stavemere
