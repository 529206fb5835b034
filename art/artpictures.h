#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace stavemere::art {

// Loads a compiled-in picture by its art file name (see artpaths.h): from its unpacked form
// where the build made one (see unpackedpicture.h), else decoded. On screens denser than one
// device pixel per logical pixel it takes the @2x rendering where there is one, so the picture
// keeps its logical size and stays sharp.
QImage LoadImage(const QString& file, qreal devicePixelRatio);
QPixmap LoadPicture(const QString& file, qreal devicePixelRatio);
// The same for the application's own device pixel ratio.
QPixmap LoadPicture(const QString& file);

// The golden rune stone, in every size the desktop and the window frames ask for.
QIcon ApplicationIcon();

// The pointing hand shown over everything that can be clicked.
QCursor HandCursor();

} // namespace stavemere::art
