#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace stavemere {

// What decides, on a Unix desktop, the window system the toolkit opens: its options and
// environment variables, the displays it can reach and the platform plugins it can load.
struct WindowSystemFacts {
    QString platformOption;        // -platform
    QString qpaPlatform;           // QT_QPA_PLATFORM
    QString sessionType;           // XDG_SESSION_TYPE
    QString currentDesktop;        // XDG_CURRENT_DESKTOP
    QString display;               // -display, else DISPLAY
    QString waylandDisplay;        // WAYLAND_DISPLAY
    bool waylandReachable = false; // a compositor's socket is there
    QStringList plugins;           // file names in the toolkit's platforms folders

    static WindowSystemFacts Current(const QString& platformOption, const QString& displayOption);
};

// The platform order to hand the toolkit, empty to leave its own: XWayland first on GNOME's
// Wayland session while the user has not chosen.
QString PreferredPlatforms(const WindowSystemFacts& facts);

// The platforms the toolkit will try, in order.
QStringList PlatformCandidates(const WindowSystemFacts& facts);

// One line on what is missing when none of the candidates can open a window.
std::optional<QString> MissingWindowSystem(const WindowSystemFacts& facts);

} // namespace stavemere
