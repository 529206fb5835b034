#include "widgets/optiongroup.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

namespace stavemere {

OptionGroup::OptionGroup(std::vector<QRadioButton*> buttons, QObject* parent)
    : QObject(parent), m_buttons(std::move(buttons)) {
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        group->addButton(m_buttons[i], int(i));
        m_buttons[i]->installEventFilter(this);
    }
    connect(group, &QButtonGroup::buttonToggled, this, &OptionGroup::KeepTabOnSelected);
    KeepTabOnSelected();
}

// Only the selected option is a Tab stop; a click still focuses any of them.
void OptionGroup::KeepTabOnSelected() {
    for (QRadioButton* button : m_buttons)
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

bool OptionGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    int step = 0;
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
        step = -1;
    else if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
        step = 1;
    if (step == 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);

    // Taken even at either end of the row, so that the page does not scroll instead.
    const auto at = std::find(m_buttons.begin(), m_buttons.end(), watched);
    const auto next = at - m_buttons.begin() + step;
    if (at != m_buttons.end() && next >= 0 && next < std::ssize(m_buttons)) {
        QRadioButton* chosen = m_buttons[std::size_t(next)];
        chosen->setChecked(true);
        chosen->setFocus(Qt::TabFocusReason);
    }
    return true;
}

} // namespace stavemere
