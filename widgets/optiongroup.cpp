#include "widgets/optiongroup.h"

#include "widgets/arrowkeynavigator.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>
#include <functional>

namespace stavemere {

OptionGroup::OptionGroup(std::vector<QRadioButton*> buttons, QObject* parent)
    : QObject(parent), m_buttons(std::move(buttons)) {
    auto* group = new QButtonGroup(this);
    std::vector<QWidget*> widgets;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        group->addButton(m_buttons[i], int(i));
        widgets.push_back(m_buttons[i]);
    }
    connect(group, &QButtonGroup::buttonToggled, this, &OptionGroup::KeepTabOnSelected);
    auto* arrows =
        new ArrowKeyNavigator(widgets, std::bind_front(&OptionGroup::Beside, this), this);
    connect(arrows, &ArrowKeyNavigator::arriving, this,
            [](QWidget* to) { static_cast<QRadioButton*>(to)->setChecked(true); });
    KeepTabOnSelected();
}

// Left and Up go back along the row, Right and Down on, past an option that cannot be chosen.
QWidget* OptionGroup::Beside(const QWidget* from, Qt::Key arrow) const {
    const auto step = arrow == Qt::Key_Left || arrow == Qt::Key_Up ? -1 : 1;
    for (auto next = std::ranges::find(m_buttons, from) - m_buttons.begin() + step;
         next >= 0 && next < std::ssize(m_buttons); next += step) {
        if (m_buttons[std::size_t(next)]->isEnabled())
            return m_buttons[std::size_t(next)];
    }
    return nullptr;
}

// Only the selected option is a Tab stop; a click still focuses any of them.
void OptionGroup::KeepTabOnSelected() {
    for (QRadioButton* button : m_buttons)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace stavemere
