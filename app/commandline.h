#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace stavemere {

// What the user asked for on the command line. Read before the toolkit opens a display, so
// that --help and --version answer on a terminal with no window system.
struct CommandLine {
    // Set when the program answers and ends without a window: 0 after --help or --version, 2
    // after an option it does not know.
    std::optional<int> exitCode;
    QString output; // for standard output
    QString errors; // for standard error
    bool openReferencePage = false;
    bool castByHand = false; // starts a reading whose stones the person casts and lays
    QString readingFile;     // a kept reading to open, empty when none was named
    bool openJournal = false;
    QString journalFolder; // the journal's folder, empty for the person's default one
    QString platform;      // the toolkit's -platform option, empty when not given
    QString display;       // its -display option
};

// Reads the arguments (the program's path first). The toolkit's own options that matter are
// accepted and left for it; any other option is an error.
CommandLine ReadCommandLine(const QStringList& arguments);

} // namespace stavemere
