#pragma once

#include <QWidget>

namespace stavemere {

// A window's title bar drawn inside the window: its icon, its title, and only the buttons the
// given window flags ask for (minimise, close; never maximise). Dragging it moves the window; a
// click or a double click does nothing.
class TitleBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TitleBar)

public:
    static constexpr int Height = 28;

    TitleBar(QWidget& window, Qt::WindowFlags buttons);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget& m_window;
    QPoint m_pressedAt;
    bool m_pressed = false;
};

} // namespace stavemere
