#pragma once

#include <QComboBox>
#include <QElapsedTimer>

namespace stavemere {

// A drop-down list that finds an item by the first letters of its caption typed into it ("ha"
// finds Hagalaz), as the toolkit's list does within the desktop's typing interval; unlike it,
// the letters start afresh whenever the list gains the focus, and a letter that would match
// nothing with those before it starts a new search of its own.
class TypeAheadList : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TypeAheadList)

public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int FindStart(const QString& typed) const;

    QString m_typed;
    QElapsedTimer m_sinceTyped;
};

} // namespace stavemere
