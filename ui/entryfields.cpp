#include "ui/entryfields.h"

namespace stavemere {

void NameBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown();
    QLineEdit::keyPressEvent(event);
}

QString QuestionBox::text() const {
    QString plain = toPlainText();
    plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return plain;
}

void QuestionBox::setText(const QString& text) {
    setPlainText(text);
}

void QuestionBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit gotFocus();
}

} // namespace stavemere
