#pragma once

#include "testprogram.h"

#include <QPoint>
#include <functional>

class QWidget;

namespace stavemere {
class frmAbout;
}

namespace stavemere::test {

enum class Page { Entry, StoneType, Spread, Result, Lay, Reference, About };

// Walks the wizard from a fresh entry page to `page` (a reading of `spread` in Jade stones; for
// the laying page, one cast by hand) and returns the form that shows it; the about box is not a
// form (WhileAboutBoxIsOpen).
Form* Open(TestProgram& program, Page page, int spread = 0);

// A pointer move with no button down onto `widget`, at `at` in its coordinates, sent straight
// to it: QTest::mouseMove does not reach widgets on the offscreen platform, and from the widget
// the move goes the way a real one does.
void MovePointerOver(QWidget* widget, QPoint at);
void MovePointerOver(QWidget* widget);

// Runs the frame's "About Software" and hands the modal box to `act` while it is open.
// Returns false if no about box opened.
bool WhileAboutBoxIsOpen(TestProgram& program, const std::function<void(frmAbout&)>& act);

} // namespace stavemere::test
