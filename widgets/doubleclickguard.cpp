/*
 * Watches every mouse press, double click and release that reaches a widget anywhere in the
 * program. Each single press records how many pages had been shown. A double click landing inside
 * the page area after that count has grown is swallowed, and so is the release of the same button.
 * m_down keeps an event that travels on to parent widgets from being counted twice.
 */
#include "widgets/doubleclickguard.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace stavemere {

DoubleClickGuard::DoubleClickGuard(QWidget& pageArea, QObject* parent)
    : QObject(parent), m_pageArea(pageArea) {
    // Every press of the program is watched, so that a double click begun anywhere is known.
    QCoreApplication::instance()->installEventFilter(this);
}

void DoubleClickGuard::PageReplaced() {
    ++m_pagesShown;
}

bool DoubleClickGuard::OnAPage(QObject* receiver) const {
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget && m_pageArea.isAncestorOf(widget);
}

bool DoubleClickGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The window system's window sees each event before the widget it is for.
    if (!watched->isWidgetType() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
         type != QEvent::MouseButtonRelease))
        return QObject::eventFilter(watched, event);

    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (type == QEvent::MouseButtonRelease) {
        // The release clears the button's flag, so the next press of it is counted afresh.
        m_down &= ~button;
        if (!(m_swallowing & button))
            return QObject::eventFilter(watched, event);
        m_swallowing &= ~button;
        event->accept();
        return true;
    }
    // This button is already down, so this is the same event travelling on to a parent and passes
    // unexamined.
    if (m_down & button)
        return QObject::eventFilter(watched, event);
    m_down |= button;
    if (type == QEvent::MouseButtonPress) {
        // For example, a press on Next records 3; showing the new page makes m_pagesShown 4; the
        // double click then sees 3 against 4 and is swallowed if it lands on a page.
        m_pagesAtLastPress = m_pagesShown;
    } else if (m_pagesAtLastPress != m_pagesShown && OnAPage(watched)) {
        m_swallowing |= button;
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stavemere
