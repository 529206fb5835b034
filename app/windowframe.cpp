#include "app/windowframe.h"

#include <QWidget>
#include <cmath>

namespace stavemere {

void FixWindowFrame(QWidget& window) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
}

QPoint FramePlacement(int screenWidth, int frameWidth) {
    const float left = static_cast<float>(screenWidth - frameWidth) / 2.0f;
    return {static_cast<int>(std::lround(left)), 0};
}

} // namespace stavemere
