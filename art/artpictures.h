#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace stavemere::art {

// Loads a compiled-in picture by its art file name (see artpaths.h). On screens denser than
// one device pixel per logical pixel it takes the @2x rendering where there is one, so the
// picture keeps its logical size and stays sharp.
QPixmap LoadPicture(const QString& file, qreal devicePixelRatio);
// The same for the application's own device pixel ratio.
QPixmap LoadPicture(const QString& file);

// The same for a picture unpacked at build time (see unpackedpicture.h), shown from the
// program's own data without decoding: a null image if it was not compiled in.
QImage LoadUnpackedPicture(const QString& file, qreal devicePixelRatio);

// The golden rune stone, in every size the desktop and the window frames ask for.
QIcon ApplicationIcon();

// The pointing hand shown over everything that can be clicked.
QCursor HandCursor();

} // namespace stavemere::art
