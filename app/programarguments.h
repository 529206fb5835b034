#pragma once

#include <QStringList>

namespace stavemere {

// The program's arguments as the person gave them, the program's path first. On Windows they
// come from the wide command line, so that a file name outside the system's code page (as
// Explorer hands over) arrives whole; elsewhere they are decoded from the locale's encoding.
QStringList ProgramArguments(int argc, char* argv[]);

} // namespace stavemere
