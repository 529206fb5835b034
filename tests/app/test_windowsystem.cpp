/*
 * Checks how the program picks a Qt platform plugin from what it knows of the desktop session.
 * Each row of the data slot builds a WindowSystemFacts value. The test then compares the ordered
 * plugin list that PlatformCandidates gives for it, and whether MissingWindowSystem gives an
 * explanation. Most rows start from Session and change one or two fields by hand to reach a case
 * the helper cannot express.
 */
#include "app/windowsystem_unix.h"

#include <QtTest>

using namespace stavemere;

// Registers WindowSystemFacts with Qt's meta-type system, which QTest::addColumn and QFETCH need
// to carry it as a column value.
Q_DECLARE_METATYPE(stavemere::WindowSystemFacts)

namespace {
// Plugin file names a session may report as installed: the X11 plugin, both Wayland plugins and
// the offscreen one.
const QStringList AllPlugins{QStringLiteral("libqxcb.so"), QStringLiteral("libqwayland-egl.so"),
                             QStringLiteral("libqwayland-generic.so"),
                             QStringLiteral("libqoffscreen.so")};
// The same list with both Wayland plugins gone, for rows where only the X11 and offscreen plugins
// remain.
const QStringList WithoutWayland{QStringLiteral("libqxcb.so"), QStringLiteral("libqoffscreen.so")};

// A desktop session's facts; each row changes what it names.
WindowSystemFacts Session(const QString& type, const QString& desktop, bool x11, bool wayland,
                          const QStringList& plugins) {
    // Turning x11 on sets DISPLAY to ":0", and turning wayland on both names a socket and marks
    // the compositor as answering. So a socket with no compositor behind it can only come from
    // changing the fields after the call, as the "gone" row does.
    WindowSystemFacts facts;
    facts.sessionType = type;
    facts.currentDesktop = desktop;
    facts.display = x11 ? QStringLiteral(":0") : QString();
    facts.waylandDisplay = wayland ? QStringLiteral("wayland-0") : QString();
    facts.waylandReachable = wayland;
    facts.plugins = plugins;
    return facts;
}
} // namespace

// Runs under QTEST_GUILESS_MAIN, so deciding on a window system is tested without this process
// opening any window itself.
class WindowSystemTest : public QObject {
    Q_OBJECT

private slots:
    void findsAWindowSystemOrSaysWhatIsMissing_data() {
        QTest::addColumn<WindowSystemFacts>("facts");
        QTest::addColumn<QStringList>("candidates");
        // The test checks this text with contains, so a row gives only the telling part of the
        // line, not all of it.
        QTest::addColumn<QString>("missing"); // part of the line; empty when a window can open

        const QString x11 = QStringLiteral("x11");
        const QString wl = QStringLiteral("wayland");
        const QString gnome = QStringLiteral("ubuntu:GNOME");
        const QString kde = QStringLiteral("KDE");
        const QStringList waylandFirst{QStringLiteral("wayland"), QStringLiteral("xcb")};
        const QStringList xcbFirst{QStringLiteral("xcb"), QStringLiteral("wayland")};
        const QStringList xcbOnly{QStringLiteral("xcb")};

        // A plain X11 session offers only xcb, and with its plugin present nothing is reported
        // missing.
        QTest::newRow("X11 session")
            << Session(x11, QStringLiteral("XFCE"), true, false, AllPlugins) << xcbOnly << "";
        // On GNOME with both DISPLAY and WAYLAND_DISPLAY set, xcb is expected before wayland, so
        // XWayland is tried first.
        QTest::newRow("GNOME on Wayland takes XWayland")
            << Session(wl, gnome, true, true, AllPlugins) << xcbFirst << "";
        // Without DISPLAY on GNOME the order flips to wayland first, and still no line is
        // expected.
        QTest::newRow("GNOME without XWayland")
            << Session(wl, gnome, false, true, AllPlugins) << waylandFirst << "";
        QTest::newRow("KDE on Wayland")
            << Session(wl, kde, true, true, AllPlugins) << waylandFirst << "";
        // No Wayland plugin is installed, but DISPLAY is set, so xcb stays a way to open a window
        // and no line is expected.
        QTest::newRow("Wayland without the plugin, XWayland there")
            << Session(wl, kde, true, true, WithoutWayland) << waylandFirst << "";
        // Neither the Wayland plugin nor an X display is there, so the expected line names the
        // package to install.
        QTest::newRow("Wayland without the plugin or X")
            << Session(wl, kde, false, true, WithoutWayland) << waylandFirst
            << "cannot open a window: this Wayland session needs Qt's Wayland plugin: install "
               "the package qt6-wayland";
        QTest::newRow("no display at all")
            << Session(QString(), QString(), false, false, AllPlugins) << xcbOnly
            << "cannot open a window: there is no display (neither DISPLAY nor "
               "WAYLAND_DISPLAY is set); start it from a desktop session";
        // The session type still says Wayland, so the candidate order follows it, but with neither
        // display variable set the line reports no display.
        QTest::newRow("a Wayland session over ssh")
            << Session(wl, kde, false, false, AllPlugins) << waylandFirst << "there is no display";
        // WAYLAND_DISPLAY names a socket while waylandReachable stays false, and QT_QPA_PLATFORM
        // forces wayland, so the only candidate is wayland and the line names that socket.
        WindowSystemFacts gone = Session(QString(), QString(), false, false, AllPlugins);
        gone.waylandDisplay = QStringLiteral("wayland-9");
        gone.qpaPlatform = QStringLiteral("wayland");
        QTest::newRow("no compositor at WAYLAND_DISPLAY")
            << gone << QStringList{QStringLiteral("wayland")}
            << "no Wayland compositor answers at WAYLAND_DISPLAY=wayland-9";
        // The only installed plugin is a Wayland one, so an X display alone cannot be served.
        QTest::newRow("X display without the X11 plugin")
            << Session(x11, QString(), true, false, {QStringLiteral("libqwayland-egl.so")})
            << xcbOnly << "Qt's X11 plugin is missing";
        // An explicit -platform offscreen needs no display variable at all, so the only candidate
        // is offscreen and nothing is missing.
        WindowSystemFacts offscreen = Session(QString(), QString(), false, false, AllPlugins);
        offscreen.platformOption = QStringLiteral("offscreen");
        QTest::newRow("-platform offscreen needs no display")
            << offscreen << QStringList{QStringLiteral("offscreen")} << "";
        // The user's QT_QPA_PLATFORM carries an option after a colon; the expected candidate is
        // just "wayland", even on GNOME where xcb would otherwise come first.
        WindowSystemFacts chosen = Session(wl, gnome, true, true, AllPlugins);
        chosen.qpaPlatform = QStringLiteral("wayland:nodecorations");
        QTest::newRow("the user's platform on GNOME stays")
            << chosen << QStringList{QStringLiteral("wayland")} << "";
        // Forcing wayland with DISPLAY set but no WAYLAND_DISPLAY still reports no display; the
        // test does not expect a fallback to xcb.
        WindowSystemFacts forced = Session(wl, gnome, true, false, AllPlugins);
        forced.platformOption = QStringLiteral("wayland");
        QTest::newRow("-platform wayland with no compositor")
            << forced << QStringList{QStringLiteral("wayland")} << "there is no display";
    }
    // Every row passes through three checks: the exact candidate list, whether a line exists at
    // all (it does exactly when the row's text is non-empty), and that an existing line contains
    // the text and is a single line.
    void findsAWindowSystemOrSaysWhatIsMissing() {
        QFETCH(WindowSystemFacts, facts);
        QFETCH(QStringList, candidates);
        QFETCH(QString, missing);

        QCOMPARE(PlatformCandidates(facts), candidates);
        const std::optional<QString> line = MissingWindowSystem(facts);
        QCOMPARE(line.has_value(), !missing.isEmpty());
        if (line) {
            // On failure the whole line is printed, so a wording change shows what the code now
            // says.
            QVERIFY2(line->contains(missing), qPrintable(*line));
            QVERIFY2(!line->contains(QLatin1Char('\n')), "one line");
        }
    }
};

QTEST_GUILESS_MAIN(WindowSystemTest)
#include "test_windowsystem.moc"
