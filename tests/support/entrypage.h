#pragma once

#include "testprogram.h"
#include "ui/frmentry.h"
#include "widgets/entryfields.h"

#include <optional>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace stavemere::test {

// The entry page's controls, found by their names.
struct EntryPage {
    explicit EntryPage(TestProgram& program);

    template <typename T> T* Get(const QString& name) const { return form->findChild<T*>(name); }
    NameBox* Name() const;
    QuestionBox* Question() const;
    QComboBox* List(const char* which) const;
    QRadioButton* Rune(int i) const;
    QRadioButton* Spread(int i) const;
    QPushButton* Button(const char* which) const;

    // Ticks the stone type and the spread by their options' numbers (frmEntry::SelectLater is
    // "Select Later") with the mouse, as a user does.
    void Choose(int stone, int spread) const;

    frmEntry* form;
};

// Ticks the choices on the entry page and clicks Next; the page Next leads to is shown when it
// returns (for a reading, with the reading made).
void LeaveEntry(TestProgram& program, int stone, int spread);

// The entry page's option that stands for a choice: the kind's number, or "Select Later" for
// none.
template <typename Kind> int OptionFor(std::optional<Kind> choice) {
    return choice ? ToIndex(*choice) : frmEntry::SelectLater;
}

} // namespace stavemere::test
