#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace stavemere::bench {

// Quits the event loop when the watched widget is painted for the first time: the moment the
// user could see it. Owned by the widget, so it goes away with it.
class QuitOnFirstPaint final : public QObject {
public:
    explicit QuitOnFirstPaint(QObject* widget) : QObject(widget) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QCoreApplication::quit();
        }
        return false;
    }
};

} // namespace stavemere::bench
