/*
 * Walks the program's wizard as a user would, clicking category pictures and menu actions and
 * settling the program after each step, so Open can reach any page from the fresh entry page. It
 * also sends pointer moves straight to widgets and runs the modal about box with a callback fired
 * from a zero-delay timer.
 */
#include "pagewalk.h"

#include "entrypage.h"
#include "ui/categoryframe.h"
#include "ui/categorypage.h"
#include "ui/frmabout.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace stavemere::test {

namespace {
// Clicks the picture of category `index` on the category page the form `id` shows, then settles.
void ChooseCategory(TestProgram& program, FormId id, int index) {
    QTest::mouseClick(program.Loaded<CategoryPage>(id)->Category(index)->picCatagory(),
                      Qt::LeftButton);
    TestProgram::Settle();
}
} // namespace

void MovePointerOver(QWidget* widget, QPoint at) {
    // Local and global positions are both given, so the widget sees a move consistent with the
    // screen.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void MovePointerOver(QWidget* widget) {
    MovePointerOver(widget, widget->rect().center());
}

Form* Open(TestProgram& program, Page page, int spread) {
    // Option 2 is taken as Jade both on the stone-type page and on the entry page.
    constexpr int Jade = 2;
    switch (page) {
    case Page::Entry:
        return program.Loaded<Form>(FormId::Entry);
    case Page::StoneType:
        // Leaving both choices at Select Later makes the wizard ask for them on their own pages.
        LeaveEntry(program, frmEntry::SelectLater, frmEntry::SelectLater);
        return program.Loaded<Form>(FormId::Runes);
    case Page::Spread:
        LeaveEntry(program, frmEntry::SelectLater, frmEntry::SelectLater);
        ChooseCategory(program, FormId::Runes, Jade);
        return program.Loaded<Form>(FormId::Spread);
    case Page::Result:
        LeaveEntry(program, frmEntry::SelectLater, frmEntry::SelectLater);
        ChooseCategory(program, FormId::Runes, Jade);
        ChooseCategory(program, FormId::Spread, spread);
        return program.Loaded<Form>(FormId::Result);
    case Page::Lay:
        // Hand casting is started from the menu first; the entry page then takes Jade and the
        // spread directly.
        program.Frame().Action(QStringLiteral("mnuHandCast"))->trigger();
        TestProgram::Settle();
        LeaveEntry(program, Jade, spread);
        return program.Loaded<Form>(FormId::Lay);
    case Page::Reference:
        program.Frame().Action(QStringLiteral("mnuViewAll"))->trigger();
        TestProgram::Settle();
        return program.Loaded<Form>(FormId::All);
    case Page::About:
        break;
    }
    // About has no form, so Open returns null for it.
    return nullptr;
}

bool WhileAboutBoxIsOpen(TestProgram& program, const std::function<void(frmAbout&)>& act) {
    bool acted = false;
    // The zero-delay timer fires from the event loop while the box is showing; acted stays false
    // if the active modal widget is then no frmAbout.
    QTimer::singleShot(0, [&] {
        if (auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget())) {
            acted = true;
            act(*about);
            if (about->isVisible()) // a failed check in `act` must not leave the caller waiting
                about->reject();
        }
    });
    program.Frame().Action(QStringLiteral("mnuAbout"))->trigger();
    return acted;
}

} // namespace stavemere::test
