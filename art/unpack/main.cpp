// Decodes a picture with Qt's own readers and writes it unpacked (see unpackedpicture.h), so
// the program shows exactly the pixels it would have decoded itself.
#include "art/unpackedpicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream errors(stderr);
    if (arguments.size() != 3) {
        errors << "usage: stavemere_unpack PICTURE OUTPUT\n";
        return 2;
    }
    QImageReader reader(arguments[1]);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        errors << arguments[1] << ": " << reader.errorString() << '\n';
        return 1;
    }
    QDir().mkpath(QFileInfo(arguments[2]).path());
    QSaveFile output(arguments[2]);
    if (!output.open(QIODevice::WriteOnly) || output.write(stavemere::art::Unpacked(picture)) < 0 ||
        !output.commit()) {
        errors << arguments[2] << ": " << output.errorString() << '\n';
        return 1;
    }
    return 0;
}
