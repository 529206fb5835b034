#include "app/applicationidentity.h"
#include "app/commandline.h"
#include "app/mdiform1.h"
#include "app/program.h"
#include "app/programarguments.h"
#include "app/windowsystem.h"
#include "app/wizard.h"
#include "ui/pages.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <vector>

namespace {
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}
} // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = stavemere::ProgramArguments(argc, argv);
    // Answered before the toolkit needs a display: a terminal without one gets them too.
    const stavemere::CommandLine commandLine = stavemere::ReadCommandLine(arguments);
    Print(stdout, commandLine.output);
    Print(stderr, commandLine.errors);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    const stavemere::WindowSystemChoice windowSystem =
        stavemere::ChooseWindowSystem(commandLine.platform, commandLine.display);
    if (windowSystem.missing) {
        Print(stderr, *windowSystem.missing + QLatin1Char('\n'));
        return 1;
    }
    // As an option, not in the environment, which the browser the program opens would inherit.
    std::vector<char*> toolkitArguments(argv, argv + argc);
    QByteArray platformOption = "-platform";
    QByteArray platforms = windowSystem.platforms.toLocal8Bit();
    if (!platforms.isEmpty())
        toolkitArguments.insert(toolkitArguments.end(), {platformOption.data(), platforms.data()});
    int toolkitArgumentCount = static_cast<int>(toolkitArguments.size());
    toolkitArguments.push_back(nullptr);

    QApplication application(toolkitArgumentCount, toolkitArguments.data());
    stavemere::SetUpApplication();

    stavemere::Program program(stavemere::ProgramSeams::Real());
    stavemere::RegisterPages(program);
    program.Start();
    if (commandLine.castByHand)
        program.Frame().Context().wizard.StartHandCast();
    if (commandLine.openReferencePage)
        program.Frame().Context().wizard.ViewAll();
    if (commandLine.openJournal) {
        program.Frame().OpenJournal(commandLine.journalFolder.isEmpty()
                                        ? program.Frame().JournalFolder()
                                        : QDir(commandLine.journalFolder).absolutePath());
    }
    // A file that holds no reading is said in one line; the program goes on from its first page.
    if (!commandLine.readingFile.isEmpty()) {
        if (const auto problem = program.Frame().OpenReadingFile(commandLine.readingFile))
            Print(stderr, *problem + QLatin1Char('\n'));
    }
    return QApplication::exec();
}
