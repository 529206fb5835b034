#pragma once

#include <QString>
#include <optional>

namespace stavemere {

// Which window system the toolkit is to open the windows on, settled before it starts.
struct WindowSystemChoice {
    // One line saying what is missing when the toolkit could open none (it would abort).
    std::optional<QString> missing;
    // The platform order to give the toolkit as its -platform, empty to leave it its own: on
    // GNOME's Wayland session XWayland comes first, where the desktop draws the title bars.
    QString platforms;
};

// `platformOption` is the -platform given on the command line, `displayOption` its -display.
WindowSystemChoice ChooseWindowSystem(const QString& platformOption, const QString& displayOption);

} // namespace stavemere
