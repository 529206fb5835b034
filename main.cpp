#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stavemere"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // The frame decides when the program ends: after every window has been unloaded.
    QApplication::setQuitOnLastWindowClosed(false);

    stavemere::Program program(stavemere::ProgramSeams::Real());
    program.Start();
    return QApplication::exec();
}
