#include "app/programarguments.h"

#include <shellapi.h>
#include <windows.h>

namespace stavemere {

QStringList ProgramArguments(int, char*[]) {
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int i = 0; i < count; ++i)
        arguments << QString::fromWCharArray(words[i]);
    LocalFree(words);
    return arguments;
}

} // namespace stavemere
