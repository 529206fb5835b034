// Draws all of Stavemere's pictures into the art folder given on the command line. The output
// depends on nothing but this code, so running it again reproduces the committed files.

#include "artfolderwriter.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Everything is drawn into images; no display is needed, so none is required.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <art folder>\n", argv[0]);
        return 2;
    }
    stavemere::artgen::ArtFolderWriter writer(QDir(QString::fromLocal8Bit(argv[1])));
    return writer.WriteAll() ? 0 : 1;
}
