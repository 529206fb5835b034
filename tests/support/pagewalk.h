#pragma once

#include "testprogram.h"
#include "ui/categorypage.h"
#include "ui/frmabout.h"
#include "ui/frmentry.h"

#include <QApplication>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace stavemere::test {

enum class Page { Entry, StoneType, Spread, Result, Reference, About };

// Ticks the entry page's options (5 is "Select Later") and presses Next.
inline void LeaveEntry(TestProgram& program, int stone, int spread) {
    auto* entry = program.Loaded<frmEntry>(FormId::Entry);
    entry->findChild<QRadioButton*>(QStringLiteral("optRune%1").arg(stone))->click();
    entry->findChild<QRadioButton*>(QStringLiteral("optSpread%1").arg(spread))->click();
    entry->cmdNext_Click();
    TestProgram::Settle();
}

// Walks the wizard from a fresh entry page to `page` (a reading of `spread` in Jade stones)
// and returns the form that shows it; the about box is not a form (WhileAboutBoxIsOpen).
inline Form* Open(TestProgram& program, Page page, int spread = 0) {
    switch (page) {
    case Page::Entry:
        return program.Loaded<Form>(FormId::Entry);
    case Page::StoneType:
        LeaveEntry(program, 5, 5);
        return program.Loaded<Form>(FormId::Runes);
    case Page::Spread:
        LeaveEntry(program, 5, 5);
        program.Loaded<CategoryPage>(FormId::Runes)->picCatagory_Click(2);
        TestProgram::Settle();
        return program.Loaded<Form>(FormId::Spread);
    case Page::Result:
        LeaveEntry(program, 5, 5);
        program.Loaded<CategoryPage>(FormId::Runes)->picCatagory_Click(2);
        TestProgram::Settle();
        program.Loaded<CategoryPage>(FormId::Spread)->picCatagory_Click(spread);
        TestProgram::Settle();
        return program.Loaded<Form>(FormId::Result);
    case Page::Reference:
        program.Frame().mnuViewAll_Click();
        TestProgram::Settle();
        return program.Loaded<Form>(FormId::All);
    case Page::About:
        break;
    }
    return nullptr;
}

// Runs the frame's "About Software" and hands the modal box to `act` while it is open.
inline void WhileAboutBoxIsOpen(TestProgram& program, const std::function<void(QDialog&)>& act) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (about) {
            acted = true;
            act(*about);
            about->reject();
        }
    });
    program.Frame().mnuAbout_Click();
    QVERIFY2(acted, "the about box did not open");
}

} // namespace stavemere::test
