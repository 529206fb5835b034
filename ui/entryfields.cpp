#include "ui/entryfields.h"

#include <QTextDocument>

namespace stavemere {

void NameBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void NameBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown();
    QLineEdit::keyPressEvent(event);
}

// The raw text, not toPlainText(), which turns a no-break space into a space. Both kinds of
// line break the box holds (a paragraph break, and the line separator of Shift+Enter) become
// CR LF.
QString QuestionBox::text() const {
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    raw.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return raw;
}

void QuestionBox::setText(const QString& text) {
    setPlainText(text);
}

void QuestionBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit gotFocus();
}

} // namespace stavemere
