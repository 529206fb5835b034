#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace stavemere {

// A text box whose middle click pastes the primary selection where it lands; with nothing
// selected anywhere, or no primary selection at all (Windows), the click must not even move the
// caret.
template <typename TextBox> class PasteClickGuard : public TextBox {
public:
    using TextBox::TextBox;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
extern template class PasteClickGuard<QLineEdit>;
extern template class PasteClickGuard<QPlainTextEdit>;

// The name box: tells when it gains the focus (after its own focus handling) and when any
// key goes down in it (before the key is handled). A paste or drop that brings no text leaves
// it as it is.
class NameBox : public PasteClickGuard<QLineEdit> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NameBox)

public:
    using PasteClickGuard::PasteClickGuard;

signals:
    void gotFocus();
    void keyDown();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The question box. Its text is read and written with CR LF line breaks, as the reading
// writes them. What is pasted or dropped goes in as plain text; nothing goes in, and nothing
// changes, when the clipboard, the selection or the drop brings no text.
class QuestionBox : public PasteClickGuard<QPlainTextEdit> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuestionBox)

public:
    using PasteClickGuard::PasteClickGuard;

    QString text() const;
    void setText(const QString& text);

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A date field's drop-down list, built in its font. The toolkit's list answers a font change by
// building its whole pop-up (a window, a view, scroll bars) to pass the font on; a font given
// while the list is built needs none of that, and the pop-up takes the list's font when it is
// first opened. Start-up shows three of these and opens none.
class DateList : public QComboBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateList)

public:
    DateList(const QFont& font, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    bool m_building = true;
};

} // namespace stavemere
