#include "app/applicationidentity.h"
#include "app/commandline.h"
#include "app/mdiform1.h"
#include "app/program.h"
#include "app/windowsystem.h"
#include "ui/pages.h"

#include <QApplication>
#include <cstdio>

namespace {
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}
} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Answered before the toolkit needs a display: a terminal without one gets them too.
    const stavemere::CommandLine commandLine = stavemere::ReadCommandLine(arguments);
    Print(stdout, commandLine.output);
    Print(stderr, commandLine.errors);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    if (const auto missing =
            stavemere::PrepareWindowSystem(commandLine.platform, commandLine.display)) {
        Print(stderr, *missing + QLatin1Char('\n'));
        return 1;
    }

    QApplication application(argc, argv);
    stavemere::SetUpApplication();

    stavemere::Program program(stavemere::ProgramSeams::Real());
    stavemere::RegisterPages(program);
    program.Start();
    if (commandLine.openReferencePage)
        program.Frame().mnuViewAll_Click();
    return QApplication::exec();
}
