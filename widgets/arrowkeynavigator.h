#pragma once

#include <QObject>
#include <functional>
#include <span>

class QWidget;

namespace stavemere {

// Moves the keyboard focus between a set of widgets with the arrow keys. `neighbour` says where
// an arrow leads from one of them, or nullptr at an edge. An arrow without modifiers is taken
// even there, so that the page around does not scroll instead.
class ArrowKeyNavigator : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ArrowKeyNavigator)

public:
    using Neighbour = std::function<QWidget*(const QWidget* from, Qt::Key arrow)>;

    ArrowKeyNavigator(std::span<QWidget* const> widgets, Neighbour neighbour, QObject* parent);

signals:
    // Just before the focus moves to `to`.
    void arriving(QWidget* to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Neighbour m_neighbour;
};

} // namespace stavemere
