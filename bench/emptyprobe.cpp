// The toolkit's floor: an empty main window that quits on its first paint. Timed against the
// program's start-up probe, so both pay the same process start, platform and font set-up.
#include "firstpaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    new stavemere::bench::QuitOnFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
