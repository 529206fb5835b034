#include "app/windowsystem.h"

namespace stavemere {

// Elsewhere the window system is always there.
WindowSystemChoice ChooseWindowSystem(const QString& /*platformOption*/,
                                      const QString& /*displayOption*/) {
    return {};
}

} // namespace stavemere
