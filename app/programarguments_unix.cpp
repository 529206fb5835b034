/*
 * Decodes every argument, the program's path first, from the locale's 8-bit encoding.
 */
#include "app/programarguments.h"

namespace stavemere {

QStringList ProgramArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace stavemere
