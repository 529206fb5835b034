#pragma once

#include <QString>
#include <optional>

namespace stavemere {

// Settles, before the toolkit starts, which window system it opens the windows on: on GNOME's
// Wayland session the program prefers XWayland, where the desktop draws its own title bars.
// Returns one line saying what is missing when the toolkit could open none (it would abort);
// `platformOption` is the -platform given on the command line, `displayOption` its -display.
std::optional<QString> PrepareWindowSystem(const QString& platformOption,
                                           const QString& displayOption);

} // namespace stavemere
