#include "widgets/entryfields.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocument>

namespace stavemere {

namespace {
// Qt 6.4's text boxes read the first format of whatever they are handed, and an empty
// clipboard on X11 hands them data with no formats at all: only text is ever taken in.
QString TextIn(const QMimeData* source) {
    return source && source->hasText() ? source->text() : QString();
}

bool ClipboardHasText(QClipboard::Mode mode) {
    return !TextIn(QGuiApplication::clipboard()->mimeData(mode)).isEmpty();
}

bool PastesNothing(const QMouseEvent& event) {
    return event.button() == Qt::MiddleButton &&
           (!QGuiApplication::clipboard()->supportsSelection() ||
            !ClipboardHasText(QClipboard::Selection));
}
} // namespace

template <typename TextBox> void PasteClickGuard<TextBox>::mousePressEvent(QMouseEvent* event) {
    if (PastesNothing(*event))
        return event->accept();
    TextBox::mousePressEvent(event);
}

template <typename TextBox> void PasteClickGuard<TextBox>::mouseReleaseEvent(QMouseEvent* event) {
    if (PastesNothing(*event))
        return event->accept();
    TextBox::mouseReleaseEvent(event);
}

template class PasteClickGuard<QLineEdit>;
template class PasteClickGuard<QPlainTextEdit>;

void NameBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

// The line edit's paste of nothing would still delete the selected text.
void NameBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown();
    if (event->matches(QKeySequence::Paste) && !ClipboardHasText(QClipboard::Clipboard))
        return event->accept();
    QLineEdit::keyPressEvent(event);
}

void NameBox::dropEvent(QDropEvent* event) {
    if (TextIn(event->mimeData()).isEmpty())
        return event->ignore();
    QLineEdit::dropEvent(event);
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

bool QuestionBox::canInsertFromMimeData(const QMimeData* source) const {
    return !TextIn(source).isEmpty();
}

void QuestionBox::insertFromMimeData(const QMimeData* source) {
    const QString text = TextIn(source);
    if (text.isEmpty())
        return;
    insertPlainText(text);
    ensureCursorVisible();
}

DateList::DateList(const QFont& font, QWidget* parent) : QComboBox(parent) {
    setFont(font);
    m_building = false;
}

void DateList::changeEvent(QEvent* event) {
    if (m_building && event->type() == QEvent::FontChange) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

} // namespace stavemere
