#include "app/windowsystem.h"

namespace stavemere {

// Elsewhere the window system is always there.
std::optional<QString> PrepareWindowSystem(const QString& /*platformOption*/,
                                           const QString& /*displayOption*/) {
    return std::nullopt;
}

} // namespace stavemere
