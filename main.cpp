#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stavemere"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // Lets the desktop match the windows to their desktop entry and its icon. The frame and the
    // about box set the window icon themselves: one more copy here would decode it again.
    QApplication::setDesktopFileName(QStringLiteral("com.example.Stavemere"));
    // The frame decides when the program ends: after every window has been unloaded.
    QApplication::setQuitOnLastWindowClosed(false);

    stavemere::Program program(stavemere::ProgramSeams::Real());
    program.Start();
    return QApplication::exec();
}
