#include "app/windowframe.h"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QTimer>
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

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

// Asks for the normal state back as soon as the window system has maximised the window or made
// it full screen, and paints nothing until then, so that no picture of the enlarged window
// reaches the screen. An X11 window manager may announce the new state before the new size; a
// request that arrives between the two crosses its maximising, and KWin then leaves the window
// at the screen's size in its normal state. So the request waits until the size has landed too.
// The window system restores the size the window had; where it does not, the window takes back
// the last size it had in its normal state that did not fill the screen: X11 may also report the
// new size before the new state.
class NormalStateKeeper final : public QObject {
public:
    explicit NormalStateKeeper(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const bool enlarged = m_window.windowState() & Enlarged;
        if (event->type() == QEvent::Resize && !enlarged && !FillsItsScreen())
            m_normalSize = m_window.size();
        if (event->type() == QEvent::WindowStateChange) {
            if (enlarged) {
                m_window.setUpdatesEnabled(false);
            } else if (!m_window.updatesEnabled()) {
                m_window.setUpdatesEnabled(true);
                if (m_normalSize.isValid() && m_window.size() != m_normalSize)
                    m_window.resize(m_normalSize);
            }
        }
        if (enlarged &&
            (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize) &&
            EnlargementLanded()) {
            // After the window system's change has gone through the toolkit.
            QTimer::singleShot(0, this, [this] {
                if (m_window.windowState() & Enlarged)
                    m_window.setWindowState(m_window.windowState() & ~Enlarged);
            });
        }
        return false;
    }

private:
    bool EnlargementLanded() const {
        return !m_normalSize.isValid() || m_window.size() != m_normalSize || FillsItsScreen();
    }

    bool FillsItsScreen() const {
        const QScreen* screen = m_window.screen();
        if (!screen)
            return false;
        const QSize outer = m_window.frameGeometry().size();
        const QSize available = screen->availableGeometry().size();
        return outer.width() >= available.width() && outer.height() >= available.height();
    }

    QWidget& m_window;
    QSize m_normalSize;
};

// Shows a minimised dialog again at once, with its owner, which a window manager may have
// minimised with it (KWin does, with a modal dialog's owner).
class MinimisedDialogKeeper final : public QObject {
public:
    explicit MinimisedDialogKeeper(QWidget& dialog) : QObject(&dialog), m_dialog(dialog) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange &&
            (m_dialog.windowState() & Qt::WindowMinimized)) {
            QTimer::singleShot(0, this, [this] {
                if (QWidget* owner =
                        m_dialog.parentWidget() ? m_dialog.parentWidget()->window() : nullptr;
                    owner && (owner->windowState() & Qt::WindowMinimized))
                    owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
                if (m_dialog.windowState() & Qt::WindowMinimized)
                    m_dialog.setWindowState(m_dialog.windowState() & ~Qt::WindowMinimized);
            });
        }
        return false;
    }

private:
    QWidget& m_dialog;
};

} // namespace

void FixWindowFrame(QWidget& window) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    new NormalStateKeeper(window);
}

void FixDialogFrame(QWidget& dialog) {
    new MinimisedDialogKeeper(dialog);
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
