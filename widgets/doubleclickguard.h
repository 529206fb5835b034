#pragma once

#include <QObject>

class QWidget;

namespace stavemere {

// A page that has just replaced another does not act on the rest of a double click begun on
// the page before: the second click of a double click on Next would otherwise land on the
// result window's "Start Again" and throw the reading away, and one on a stone picture would
// choose the spread lying under the pointer. The toolkit tells a double click by the desktop's
// interval and distance and hands its second press to the widgets as a double-click event;
// when that falls on a page shown since the first press, it is swallowed with its release.
// Single clicks, however quick, go through.
class DoubleClickGuard : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DoubleClickGuard)

public:
    // Guards the pages inside `pageArea`.
    DoubleClickGuard(QWidget& pageArea, QObject* parent);

    // Called whenever a page is shown.
    void PageReplaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnAPage(QObject* receiver) const;

    QWidget& m_pageArea;
    unsigned m_pagesShown = 0;
    unsigned m_pagesAtLastPress = 0;
    // A press goes on to the parents of a widget that does not take it; it is counted once.
    Qt::MouseButtons m_down;
    Qt::MouseButtons m_swallowing;
};

} // namespace stavemere
