#pragma once

#include <QObject>
#include <vector>

class QRadioButton;
class QWidget;

namespace stavemere {

// A row of option buttons that behaves as a radio group does on every desktop: Tab enters on
// the selected option and leaves the group with the next Tab, and the arrow keys select the
// option before or after. (Left to the toolkit, Tab stopped at every option and an arrow
// moved the focus without selecting, so the focus could rest on "Gold" while "Select Later"
// stayed chosen.) The arrows pass over an option that is disabled. The buttons belong to one
// exclusive group.
class OptionGroup : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionGroup)

public:
    // The buttons in their order along the row.
    OptionGroup(std::vector<QRadioButton*> buttons, QObject* parent);

private:
    QWidget* Beside(const QWidget* from, Qt::Key arrow) const;
    void KeepTabOnSelected();

    std::vector<QRadioButton*> m_buttons;
};

} // namespace stavemere
