#pragma once

#include "document/journalsearch.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace stavemere {

// The journal page's search box and filters. Every change narrows the list at once, as the
// person types.
class JournalFilterBar : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalFilterBar)

public:
    explicit JournalFilterBar(QWidget* parent = nullptr);

    JournalFilter Filter() const;
    QLineEdit* searchBox() const { return m_search; }

signals:
    void filterChanged();

private:
    QLineEdit* m_search;
    QComboBox* m_rune;
    QComboBox* m_spread;
    QComboBox* m_stoneType;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QCheckBox* m_withNotes;
    QComboBox* m_castBy;
};

} // namespace stavemere
