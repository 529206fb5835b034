// The program's start-up as main() does it, quitting once the entry page is first painted.
#include "app/applicationidentity.h"
#include "app/form.h"
#include "app/mdiform1.h"
#include "app/program.h"
#include "app/registry.h"
#include "firstpaint.h"
#include "ui/pages.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    stavemere::SetUpApplication();

    stavemere::Program program(stavemere::ProgramSeams::Real());
    stavemere::RegisterPages(program);
    program.Start();
    QWidget* entry = program.Frame().Windows().Loaded(stavemere::FormId::Entry);
    if (!entry)
        qFatal("the entry page was not shown at start-up");
    new stavemere::bench::QuitOnFirstPaint(entry);
    return QApplication::exec();
}
