/*
 * Filters key presses on a fixed set of widgets and turns plain arrow keys into focus moves chosen
 * by the neighbour function, announcing each move through arriving before the focus changes.
 */
#include "widgets/arrowkeynavigator.h"

#include <QKeyEvent>
#include <QWidget>

namespace stavemere {

ArrowKeyNavigator::ArrowKeyNavigator(std::span<QWidget* const> widgets, Neighbour neighbour,
                                     QObject* parent)
    : QObject(parent), m_neighbour(std::move(neighbour)) {
    for (QWidget* widget : widgets)
        widget->installEventFilter(this);
}

bool ArrowKeyNavigator::eventFilter(QObject* watched, QEvent* event) {
    // Every event other than a key press passes on untouched.
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto arrow = static_cast<Qt::Key>(key->key());
    const bool isArrow = arrow == Qt::Key_Left || arrow == Qt::Key_Right || arrow == Qt::Key_Up ||
                         arrow == Qt::Key_Down;
    // The keypad flag is masked out, so the number pad's arrows count as plain; an arrow held with
    // Shift, Ctrl or Alt reaches the widget unchanged.
    if (!isArrow || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    if (QWidget* next = m_neighbour(static_cast<QWidget*>(watched), arrow)) {
        emit arriving(next);
        next->setFocus(Qt::TabFocusReason);
    }
    // Returning true swallows the arrow even when there is no neighbour.
    return true;
}

} // namespace stavemere
