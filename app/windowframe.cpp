#include "app/windowframe.h"

#include <QEvent>
#include <QRect>
#include <QWidget>
#include <cmath>

namespace stavemere {

namespace {

// A window manager puts its border round the window only once it is shown, and Qt learns the
// border's width with the move that follows; a placement before the show centres the bare
// window and leaves the frame off by half the border. This places the window again, once, at
// the first move that comes with a border, and then goes. Without a border it stays idle.
class BorderWatch final : public QObject {
public:
    BorderWatch(QWidget& window, const QRect& available)
        : QObject(&window), m_window(window), m_available(available) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Move)
            return false;
        const int outerWidth = m_window.frameGeometry().width();
        if (outerWidth != m_window.width()) {
            m_window.removeEventFilter(this);
            m_window.move(FramePlacement(m_available, outerWidth));
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
    const QRect m_available;
};

} // namespace

void FixWindowFrame(QWidget& window) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
}

QPoint FramePlacement(const QRect& available, int frameWidth) {
    const float left = static_cast<float>(available.width() - frameWidth) / 2.0f;
    return {available.left() + static_cast<int>(std::lround(left)), available.top()};
}

void PlaceFrame(QWidget& window, const QRect& available) {
    // move() sets the outer top-left; a window manager keeps it there when it adds the border.
    window.move(FramePlacement(available, window.frameGeometry().width()));
    new BorderWatch(window, available);
}

} // namespace stavemere
