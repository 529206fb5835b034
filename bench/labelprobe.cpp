// What showing any text costs the toolkit: the empty window with one label, quitting on its
// first paint. Its start-up against the empty window's is printed beside the program's.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Stavemere")));
    new stavemere::bench::QuitOnFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
