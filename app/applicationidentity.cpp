#include "app/applicationidentity.h"

#include <QApplication>

namespace stavemere {

QString ProgramVersion() {
    return QStringLiteral(STAVEMERE_VERSION);
}

QString ProgramCaption() {
    return QStringLiteral("Stavemere v") + ProgramVersion();
}

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Stavemere"));
    QApplication::setApplicationVersion(ProgramVersion());
    // The taskbar matches the windows to their desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(STAVEMERE_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace stavemere
