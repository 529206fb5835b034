/*
 * Gathers letters and digits typed within the desktop's key interval into a prefix and selects the
 * first item whose caption starts with it, ignoring case. Any other key clears the prefix and is
 * handled as usual.
 */
#include "widgets/typeaheadlist.h"

#include <QApplication>
#include <QKeyEvent>

namespace stavemere {

void TypeAheadList::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool letter = text.size() == 1 && text.front().isLetterOrNumber() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!letter) {
        m_typed.clear();
        QComboBox::keyPressEvent(event);
        return;
    }
    const bool goesOn =
        m_sinceTyped.isValid() && m_sinceTyped.elapsed() <= QApplication::keyboardInputInterval();
    m_typed = goesOn ? m_typed + text : text;
    int found = FindStart(m_typed);
    // With "ha" typed and no caption starting "hax", a quick x is tried alone, so it finds the
    // first caption starting with x.
    if (found < 0 && m_typed != text) {
        m_typed = text;
        found = FindStart(m_typed);
    }
    // The timer restarts even when nothing matched, so the next quick letter extends the prefix.
    m_sinceTyped.start();
    if (found >= 0)
        setCurrentIndex(found);
    event->accept();
}

void TypeAheadList::focusInEvent(QFocusEvent* event) {
    m_typed.clear();
    // Without a valid timer, the first key after gaining the focus always starts a new prefix.
    m_sinceTyped.invalidate();
    QComboBox::focusInEvent(event);
}

int TypeAheadList::FindStart(const QString& typed) const {
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(typed, Qt::CaseInsensitive))
            return i;
    return -1;
}

} // namespace stavemere
