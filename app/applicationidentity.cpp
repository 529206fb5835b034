#include "app/applicationidentity.h"

#include <QApplication>

namespace stavemere {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Stavemere"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    // The taskbar matches the windows to their desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(STAVEMERE_APP_ID));
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace stavemere
