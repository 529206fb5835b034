/*
 * Predicts, before the toolkit starts, whether any Qt platform plugin it would try can open a
 * window, and which platform order to hand it. WindowSystemFacts::Current takes one snapshot of
 * the command-line options, the environment, the reachability of the Wayland socket and the
 * platform plugin file names. PlatformCandidates turns that snapshot into the order the toolkit
 * would try: the -platform option, else the preferred order, else QT_QPA_PLATFORM, else the
 * session's default. MissingWindowSystem tests each candidate with CanOpen and, when none passes,
 * picks the first message that applies. Nothing is cached, so each call reads the environment
 * afresh.
 */
#include "app/windowsystem_unix.h"

#include "app/windowsystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace stavemere {

namespace {

QString Env(const char* name) {
    return qEnvironmentVariable(name);
}

QStringList PlatformPluginFiles() {
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QLatin1String("/platforms");
    // The extra folder is taken as it stands, with no "/platforms" appended.
    if (const QString extra = Env("QT_QPA_PLATFORM_PLUGIN_PATH"); !extra.isEmpty())
        folders << extra;
    QStringList files;
    for (const QString& folder : folders)
        files << QDir(folder).entryList({QStringLiteral("libq*.so")}, QDir::Files);
    return files;
}

// Where libwayland looks for the compositor: WAYLAND_DISPLAY, else "wayland-0", under the
// runtime folder unless the name is a path.
bool WaylandSocketExists(const QString& waylandDisplay) {
    // A set WAYLAND_SOCKET means libwayland is handed a socket that is already connected, so there
    // is no file to look for.
    if (!Env("WAYLAND_SOCKET").isEmpty())
        return true;
    const QString name = waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name);
    const QString runtime = Env("XDG_RUNTIME_DIR");
    // With no runtime folder, a relative socket name cannot be found, so the compositor counts as
    // unreachable.
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1Char('/') + name);
}

bool IsWayland(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland"));
}

bool HasPlugin(const WindowSystemFacts& facts, const QString& platform) {
    // Any Wayland variant looks for files starting with "libqwayland", and "xcb" looks for
    // "libqxcb". Both take the file name with or without a suffix.
    const QString prefix =
        QStringLiteral("libq") + (IsWayland(platform) ? QStringLiteral("wayland") : platform);
    return std::any_of(facts.plugins.begin(), facts.plugins.end(),
                       [&](const QString& file) { return file.startsWith(prefix); });
}

// Whether the toolkit can open its windows on this platform; those that need no display
// (offscreen, vnc) are left to it.
bool CanOpen(const WindowSystemFacts& facts, const QString& platform) {
    // X11 needs its plugin and a display name only; whether an X server answers there is not
    // checked.
    if (platform == QLatin1String("xcb"))
        return HasPlugin(facts, platform) && !facts.display.isEmpty();
    if (IsWayland(platform))
        return HasPlugin(facts, platform) && facts.waylandReachable;
    // Platforms other than X11 and Wayland count as openable, so they never produce a message.
    return true;
}

} // namespace

WindowSystemFacts WindowSystemFacts::Current(const QString& platformOption,
                                             const QString& displayOption) {
    WindowSystemFacts facts;
    facts.platformOption = platformOption;
    facts.qpaPlatform = Env("QT_QPA_PLATFORM");
    facts.sessionType = Env("XDG_SESSION_TYPE");
    facts.currentDesktop = Env("XDG_CURRENT_DESKTOP");
    // A -display option wins over the DISPLAY variable.
    facts.display = displayOption.isEmpty() ? Env("DISPLAY") : displayOption;
    facts.waylandDisplay = Env("WAYLAND_DISPLAY");
    facts.waylandReachable = WaylandSocketExists(facts.waylandDisplay);
    facts.plugins = PlatformPluginFiles();
    return facts;
}

QString PreferredPlatforms(const WindowSystemFacts& facts) {
    const bool chosen = !facts.platformOption.isEmpty() || !facts.qpaPlatform.isEmpty();
    const bool gnomeOnWayland =
        facts.sessionType == QLatin1String("wayland") &&
        facts.currentDesktop.contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
    // XWayland needs an X display, so without DISPLAY the toolkit keeps its own order. Example:
    // XDG_SESSION_TYPE=wayland, XDG_CURRENT_DESKTOP=ubuntu:GNOME and DISPLAY=:0 give
    // "xcb;wayland".
    if (chosen || !gnomeOnWayland || facts.display.isEmpty())
        return {};
    return QStringLiteral("xcb;wayland");
}

QStringList PlatformCandidates(const WindowSystemFacts& facts) {
    QString order = facts.platformOption;
    if (order.isEmpty())
        order = PreferredPlatforms(facts);
    if (order.isEmpty())
        order = facts.qpaPlatform;
    // The toolkit's own order: the session's window system, then its built-in X11.
    if (order.isEmpty())
        order = facts.sessionType == QLatin1String("wayland") ? QStringLiteral("wayland;xcb")
                                                              : QStringLiteral("xcb");
    QStringList candidates;
    for (const QString& entry : order.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        candidates << entry.section(QLatin1Char(':'), 0, 0); // without the plugin's arguments
    return candidates;
}

std::optional<QString> MissingWindowSystem(const WindowSystemFacts& facts) {
    const QStringList candidates = PlatformCandidates(facts);
    // One openable candidate is enough, because the toolkit falls through the list in order.
    if (std::any_of(candidates.begin(), candidates.end(),
                    [&](const QString& platform) { return CanOpen(facts, platform); }))
        return std::nullopt;

    const QString lead = QStringLiteral("stavemere: cannot open a window: ");
    const bool wantsWayland = std::any_of(candidates.begin(), candidates.end(), IsWayland);
    const QString wayland = QStringLiteral("wayland");
    // The checks run in order and the first that applies gives the message. This first case is a
    // reachable compositor whose plugin is missing, with no X display to fall back on.
    if (wantsWayland && facts.waylandReachable && !HasPlugin(facts, wayland) &&
        facts.display.isEmpty())
        return lead + QStringLiteral("this Wayland session needs Qt's Wayland plugin: install "
                                     "the package qt6-wayland (there is no X display to use "
                                     "instead).");
    // A display is set but X11 cannot be loaded, whichever candidates were asked for.
    if (!facts.display.isEmpty() && !HasPlugin(facts, QStringLiteral("xcb")))
        return lead + QStringLiteral("Qt's X11 plugin is missing: install the package "
                                     "libqt6gui6.");
    if (!facts.waylandDisplay.isEmpty() && !facts.waylandReachable)
        return lead + QStringLiteral("no Wayland compositor answers at WAYLAND_DISPLAY=%1 and "
                                     "DISPLAY is not set; start it from a desktop session.")
                          .arg(facts.waylandDisplay);
    // When no earlier case applies, there is no display at all.
    return lead + QStringLiteral("there is no display (neither DISPLAY nor WAYLAND_DISPLAY is "
                                 "set); start it from a desktop session, or on a virtual "
                                 "screen: xvfb-run -a stavemere");
}

WindowSystemChoice ChooseWindowSystem(const QString& platformOption, const QString& displayOption) {
    const WindowSystemFacts facts = WindowSystemFacts::Current(platformOption, displayOption);
    // The message and the platform order come from the same snapshot, so they agree about the
    // environment.
    return {MissingWindowSystem(facts), PreferredPlatforms(facts)};
}

} // namespace stavemere
