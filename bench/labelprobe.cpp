// The floor the program's start-up is measured against: what any window of the frame's size
// pays to show text. A main window with a menu bar and a client area of the frame's design
// size (759 x 530 pixels) showing one line in the program's main face, quitting on its first
// paint.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("Help"));
    window.menuBar()->addAction(QStringLiteral("Donate"));
    auto* line = new QLabel(QStringLiteral("Stavemere >> Enter Data"));
    // Verdana, as the program's pages are designed in, stands in as DejaVu Sans here too.
    line->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    window.setCentralWidget(line);
    window.resize(759, 530 + window.menuBar()->sizeHint().height());
    new stavemere::bench::QuitOnFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
