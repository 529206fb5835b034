#include "app/ownwindowframe.h"

#include "app/titlebar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace stavemere {

namespace {
constexpr int ResizingBorder = 4;
constexpr int FixedBorder = 1;

Qt::CursorShape CursorFor(Qt::Edges edges) {
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    return edges & (Qt::LeftEdge | Qt::RightEdge) ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

// One side or corner of the border, in the border's colour; where the window can be resized,
// pressing it starts the window system's resizing from that side.
class BorderPiece final : public QWidget {
public:
    BorderPiece(QWidget& window, Qt::Edges edges, bool resizes)
        : QWidget(&window), m_window(window), m_edges(edges), m_resizes(resizes) {
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::Dark));
        setPalette(colours);
        if (resizes)
            setCursor(CursorFor(edges));
    }

    Qt::Edges Edges() const { return m_edges; }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (m_resizes && event->button() == Qt::LeftButton && m_window.windowHandle())
            m_window.windowHandle()->startSystemResize(m_edges);
    }

private:
    QWidget& m_window;
    const Qt::Edges m_edges;
    const bool m_resizes;
};

// Keeps the title bar and the border along the window's edges as its size changes.
class OwnFrame final : public QObject {
public:
    OwnFrame(QWidget& window, Qt::WindowFlags buttons, int border)
        : QObject(&window), m_window(window), m_border(border),
          m_titleBar(new TitleBar(window, buttons)) {
        const bool resizes = window.minimumSize() != window.maximumSize();
        for (Qt::Edges edges :
             {Qt::Edges(Qt::TopEdge), Qt::Edges(Qt::BottomEdge), Qt::Edges(Qt::LeftEdge),
              Qt::Edges(Qt::RightEdge), Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge | Qt::RightEdge,
              Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge | Qt::RightEdge})
            m_pieces.push_back(new BorderPiece(window, edges, resizes));
        window.installEventFilter(this);
        Place();
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            Place();
        return false;
    }

private:
    void Place() {
        const int b = m_border;
        const int w = m_window.width();
        const int h = m_window.height();
        m_titleBar->setGeometry(b, b, w - 2 * b, TitleBar::Height);
        m_titleBar->raise();
        for (BorderPiece* piece : m_pieces) {
            const Qt::Edges edges = piece->Edges();
            const int x = edges & Qt::LeftEdge ? 0 : edges & Qt::RightEdge ? w - b : b;
            const int y = edges & Qt::TopEdge ? 0 : edges & Qt::BottomEdge ? h - b : b;
            const int across = edges & (Qt::LeftEdge | Qt::RightEdge) ? b : w - 2 * b;
            const int down = edges & (Qt::TopEdge | Qt::BottomEdge) ? b : h - 2 * b;
            piece->setGeometry(x, y, across, down);
            piece->raise();
        }
    }

    QWidget& m_window;
    const int m_border;
    TitleBar* m_titleBar;
    std::vector<BorderPiece*> m_pieces;
};

// On Wayland the toolkit would draw the title bar, offering maximise. KWin, on X11 and so
// through XWayland too, reads no Motif hint but close: it offers maximise (button, double click,
// keys) for every window whose size is not fixed, and minimise for every dialog. Its window rules
// are the user's, and the temporary ones a client may send are dropped once the window is
// managed. So under KDE the window asks for no title bar from KWin and draws its own.
bool OwnTitleBarWanted() {
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("wayland")) ||
           (platform == QLatin1String("xcb") &&
            qEnvironmentVariable("XDG_CURRENT_DESKTOP")
                .split(QLatin1Char(':'))
                .contains(QLatin1String("KDE"), Qt::CaseInsensitive));
}
} // namespace

void UseOwnTitleBarWhereNeeded(QWidget& window) {
    if (!OwnTitleBarWanted())
        return;
    const Qt::WindowFlags asked = window.windowFlags();
    // Only the window's kind stays: Qt drops the frameless hint beside a minimise button. Set
    // on every call, as a window whose flags were set anew would get Qt's title bar back.
    window.setWindowFlags((asked & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    if (window.findChild<TitleBar*>(QString(), Qt::FindDirectChildrenOnly))
        return;

    const bool fixedSize = window.minimumSize() == window.maximumSize();
    const int border = fixedSize ? FixedBorder : ResizingBorder;
    const QMargins frame(border, border + TitleBar::Height, border, border);
    // A window whose controls stand at fixed places moves them below the title bar; one with a
    // layout keeps them inside its margins.
    if (window.layout() == nullptr) {
        for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->move(child->pos() + QPoint(frame.left(), frame.top()));
    }
    window.setContentsMargins(frame);
    const QSize outer = window.size().grownBy(frame);
    if (fixedSize)
        window.setFixedSize(outer);
    else
        window.resize(outer);
    new OwnFrame(window, asked, border);
}

} // namespace stavemere
