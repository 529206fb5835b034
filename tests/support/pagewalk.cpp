#include "pagewalk.h"

#include "entrypage.h"
#include "ui/categorypage.h"
#include "ui/frmabout.h"

#include <QApplication>
#include <QTimer>

namespace stavemere::test {

namespace {
void ChooseCategory(TestProgram& program, FormId id, int index) {
    program.Loaded<CategoryPage>(id)->picCatagory_Click(index);
    TestProgram::Settle();
}
} // namespace

Form* Open(TestProgram& program, Page page, int spread) {
    constexpr int Jade = 2;
    switch (page) {
    case Page::Entry:
        return program.Loaded<Form>(FormId::Entry);
    case Page::StoneType:
        LeaveEntry(program, StoneNotChosen, SpreadNotChosen);
        return program.Loaded<Form>(FormId::Runes);
    case Page::Spread:
        LeaveEntry(program, StoneNotChosen, SpreadNotChosen);
        ChooseCategory(program, FormId::Runes, Jade);
        return program.Loaded<Form>(FormId::Spread);
    case Page::Result:
        LeaveEntry(program, StoneNotChosen, SpreadNotChosen);
        ChooseCategory(program, FormId::Runes, Jade);
        ChooseCategory(program, FormId::Spread, spread);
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

bool WhileAboutBoxIsOpen(TestProgram& program, const std::function<void(frmAbout&)>& act) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
        if (auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget())) {
            acted = true;
            act(*about);
            if (about->isVisible()) // a failed check in `act` must not leave the caller waiting
                about->reject();
        }
    });
    program.Frame().mnuAbout_Click();
    return acted;
}

} // namespace stavemere::test
