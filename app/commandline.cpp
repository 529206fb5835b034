/*
 * Turns the program's arguments into a CommandLine before any window exists. ReadCommandLine
 * builds a parser with the program's own options and the toolkit options it lets through, then
 * parses. It settles on one outcome: an error with usage text and exit code 2, help or version
 * text with exit code 0, or no exit code with the requested start-up pages and file. UsageFor
 * rewrites the parser's help so that it names the program, and then appends the environment
 * variables.
 */
#include "app/commandline.h"

#include "app/applicationidentity.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace stavemere {

namespace {

// The exit code for an unknown option or a second file, stored in CommandLine::exitCode.
constexpr int UsageError = 2;

// The toolkit's options a user of this program may want, taken and passed on to it.
struct ToolkitOption {
    const char* name;
    const char* valueName; // nullptr for a switch
    const char* description;
};
// Each option is registered with the parser, so parsing accepts it instead of failing. Only
// platform and display are read back into the result.
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", "name",
     "Qt: the window system to open the window on: wayland, xcb (X11), or offscreen for none."},
    {"display", "display", "Qt: the X display to use with the xcb platform, in place of DISPLAY."},
    {"style", "name", "Qt: the widget style of the controls, such as Fusion."},
    {"platformtheme", "name", "Qt: the desktop theme to follow, such as gtk3."},
    {"qwindowgeometry", "geometry", "Qt: the frame window's size and place, such as 800x600+0+0."},
    {"reverse", nullptr, "Qt: lays the windows out from right to left."},
};

constexpr const char* Environment = R"(
Environment:
  QT_QPA_PLATFORM            The window system, as with -platform.
  QT_SCALE_FACTOR            Scales every window, such as 1.5 or 2 on a dense screen.
  QT_QPA_PLATFORMTHEME       The desktop theme, as with -platformtheme.
  DISPLAY, WAYLAND_DISPLAY   The X or Wayland display to open the window on.
)";

// Replaces everything before " [options]" in the help with "Usage: " and the program name, giving
// for example "Usage: stavemere [options] ...".
QString UsageFor(QCommandLineParser& parser, const QString& program) {
    // Before the application object exists the parser names the program by a placeholder.
    QString help = parser.helpText();
    const qsizetype usageEnd = help.indexOf(QLatin1String(" [options]"));
    help.replace(0, usageEnd, QStringLiteral("Usage: ") + program);
    return help + QLatin1String(Environment);
}

} // namespace

// Later steps test exitCode: once it is set, no start-up request is taken.
CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Single-dash words are whole options, as the toolkit spells its own (-platform xcb).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Casts rune stones for a question and writes a reading beside them."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the name and version and ends."));
    const QCommandLineOption runes(
        QStringLiteral("runes"),
        QStringLiteral("Starts with the reference page of all runes open, beside the first page."));
    const QCommandLineOption byHand(
        QStringLiteral("by-hand"),
        QStringLiteral("Starts a reading cast by hand: you cast your own stones and lay each one "
                       "into its place, for the same reading as one the program casts."));
    const QCommandLineOption journal(
        QStringLiteral("journal"),
        QStringLiteral("Starts with the journal page open: on DIR if one is named in place of "
                       "FILE, else on the Stavemere folder in your documents."));
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral(
            "A reading kept with Save Reading As (.stavemere), opened on the result page."),
        QStringLiteral("[FILE | --journal [DIR]]"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(runes);
    parser.addOption(byHand);
    parser.addOption(journal);
    for (const ToolkitOption& option : ToolkitOptions) {
        parser.addOption(QCommandLineOption(
            QString::fromLatin1(option.name), QString::fromLatin1(option.description),
            option.valueName ? QString::fromLatin1(option.valueName) : QString()));
    }

    // Messages name the program by the file name of the first argument, so /usr/bin/stavemere
    // gives stavemere. With no arguments, a fixed name is used instead.
    const QString program =
        arguments.isEmpty() ? QStringLiteral("stavemere") : QFileInfo(arguments[0]).fileName();
    CommandLine result;
    const bool parsed = parser.parse(arguments);
    const QStringList files = parser.positionalArguments();
    // A parse error takes precedence over a second positional argument. Either way, the message is
    // the program name, the error, a blank line and the usage.
    if (!parsed || files.size() > 1) {
        const QString error =
            !parsed
                ? parser.errorText()
                : QStringLiteral("Unexpected argument '%1': one reading at a time.").arg(files[1]);
        result.errors = program + QLatin1String(": ") + error + QLatin1String("\n\n") +
                        UsageFor(parser, program);
        result.exitCode = UsageError;
    } else if (parser.isSet(help)) {
        result.output = UsageFor(parser, program);
        result.exitCode = 0;
    } else if (parser.isSet(version)) {
        result.output = QStringLiteral("Stavemere %1\n").arg(ProgramVersion());
        result.exitCode = 0;
    }
    // These flags stay false whenever the program is about to end, including after --help or
    // --version.
    result.openReferencePage = !result.exitCode && parser.isSet(runes);
    result.castByHand = !result.exitCode && parser.isSet(byHand);
    result.openJournal = !result.exitCode && parser.isSet(journal);
    // A single positional argument is the journal folder when --journal was given, and the reading
    // file otherwise.
    if (!result.exitCode && !files.isEmpty())
        (result.openJournal ? result.journalFolder : result.readingFile) = files.front();
    // QCommandLineParser::value gives an empty string when the option is absent. Both values are
    // taken whatever the outcome above.
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    return result;
}

} // namespace stavemere
