/*
 * Draws a window's title bar inside it: the window's icon, its bold title that follows
 * windowTitleChanged, and a minimise or close button only where the given flags ask for one. The
 * buttons call the window's showMinimized and close directly. A left press arms a move, and a
 * later move with the button still held, beyond the drag distance, hands the window to the window
 * system's move; anything else disarms it.
 */
#include "app/titlebar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace stavemere {

namespace {
constexpr int IconPixels = 16;
constexpr int ButtonPixels = 22;

QToolButton* MakeButton(TitleBar& bar, const char* name, const QString& accessibleName,
                        QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(&bar);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setIcon(bar.style()->standardIcon(icon, nullptr, &bar));
    button->setAutoRaise(true);
    // Clicking a button leaves keyboard focus where it was in the window.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(ButtonPixels, ButtonPixels);
    return button;
}
} // namespace

TitleBar::TitleBar(QWidget& window, Qt::WindowFlags buttons) : QWidget(&window), m_window(window) {
    setObjectName(QStringLiteral("titleBar"));
    setAccessibleName(QStringLiteral("Title bar"));
    setFixedHeight(Height);
    setAutoFillBackground(true);
    QPalette colours = palette();
    // darker(112) divides the brightness by 1.12, so a value of 224 becomes 200.
    colours.setColor(QPalette::Window, colours.color(QPalette::Window).darker(112));
    setPalette(colours);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 0, 3, 0);
    row->setSpacing(6);
    auto* icon = new QLabel(this);
    // Taken once here; a later change of the window's icon does not reach the bar.
    icon->setPixmap(window.windowIcon().pixmap(IconPixels, IconPixels));
    row->addWidget(icon);
    auto* title = new QLabel(window.windowTitle(), this);
    title->setObjectName(QStringLiteral("titleText"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    connect(&window, &QWidget::windowTitleChanged, title, &QLabel::setText);
    // Stretch 1 gives the title all spare width, pushing the buttons to the right end.
    row->addWidget(title, 1);

    if (buttons & Qt::WindowMinimizeButtonHint) {
        auto* minimise = MakeButton(*this, "titleMinimise", QStringLiteral("Minimise"),
                                    QStyle::SP_TitleBarMinButton);
        connect(minimise, &QToolButton::clicked, &window, &QWidget::showMinimized);
        row->addWidget(minimise);
    }
    if (buttons & Qt::WindowCloseButtonHint) {
        auto* close = MakeButton(*this, "titleClose", QStringLiteral("Close"),
                                 QStyle::SP_TitleBarCloseButton);
        connect(close, &QToolButton::clicked, &window, &QWidget::close);
        row->addWidget(close);
    }
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    // Every press records its place, but only the left button arms a move.
    m_pressed = event->button() == Qt::LeftButton;
    m_pressedAt = event->position().toPoint();
}

// The window system's move starts once the pointer has moved with the button held: started on
// the press, it would outlive a quick click on X11, where the button may be up before the window
// manager takes the move, and hold the pointer and keys until the next click.
void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    // A move after a non-left press, or once the button is up, disarms, so a stale press never
    // starts a move.
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)) {
        m_pressed = false;
        return;
    }
    // With a drag distance of 10, an offset of (6,3), Manhattan length 9, still waits; (6,4)
    // starts the move.
    if ((event->position().toPoint() - m_pressedAt).manhattanLength() <
        QApplication::startDragDistance())
        return;
    // Disarmed first, so one drag starts a single system move.
    m_pressed = false;
    if (m_window.windowHandle())
        m_window.windowHandle()->startSystemMove();
}

} // namespace stavemere
