#include "app/applicationidentity.h"
#include "app/program.h"
#include "ui/pages.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    stavemere::SetUpApplication();

    stavemere::Program program(stavemere::ProgramSeams::Real());
    stavemere::RegisterPages(program);
    program.Start();
    return QApplication::exec();
}
