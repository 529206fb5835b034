#include "ui/richtextbox.h"

#include "widgets/text.h"
#include "widgets/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace stavemere {

namespace {

// Tab stops every half inch, the usual rich-text default.
constexpr int TabStopTwips = 720;

QUrl PictureName(PictureRef picture) {
    return QUrl(
        QStringLiteral("stone-picture:%1/%2").arg(ToIndex(picture.stoneType)).arg(picture.rune));
}

} // namespace

void KeepShapedText(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

RichTextBox::RichTextBox(QTextEdit& edit, PictureResolver resolvePicture)
    : m_edit(edit), m_resolvePicture(std::move(resolvePicture)) {
    m_edit.setTabStopDistance(static_cast<qreal>(TabStopTwips) / TwipsPerPixel);
}

RichTextBox::Batch::Batch(RichTextBox& box) : m_box(box) {
    m_box.m_batchCursor = m_box.m_edit.textCursor();
    m_box.m_batchCursor->beginEditBlock();
}

RichTextBox::Batch::~Batch() {
    QTextCursor cursor = *m_box.m_batchCursor;
    m_box.m_batchCursor.reset();
    cursor.endEditBlock();
    m_box.m_edit.setTextCursor(cursor);
}

QTextCursor RichTextBox::Cursor() const {
    return m_batchCursor ? *m_batchCursor : m_edit.textCursor();
}

void RichTextBox::Commit(const QTextCursor& cursor) {
    if (m_batchCursor) {
        *m_batchCursor = cursor;
    } else {
        m_edit.setTextCursor(cursor);
    }
}

void RichTextBox::Clear() {
    // Clearing starts the document afresh, so a batch's edit starts again after it.
    if (m_batchCursor) {
        m_batchCursor->endEditBlock();
    }
    m_edit.clear(); // text, formats and the picture resources
    m_insertionFormat = QTextCharFormat();
    if (m_batchCursor) {
        m_batchCursor = m_edit.textCursor();
        m_batchCursor->beginEditBlock();
    }
}

void RichTextBox::SetCaret(int position) {
    QTextCursor cursor = Cursor();
    cursor.setPosition(std::clamp(position, 0, TextLength()));
    Commit(cursor);
}

void RichTextBox::SetSelectionLength(int length) {
    QTextCursor cursor = Cursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + length, start, TextLength()), QTextCursor::KeepAnchor);
    Commit(cursor);
}

// The document's last position is its closing paragraph mark, which no caret can pass.
int RichTextBox::TextLength() const {
    return m_edit.document()->characterCount() - 1;
}

void RichTextBox::ChangeFormat(const QTextCharFormat& change) {
    m_insertionFormat.merge(change);
    QTextCursor cursor = Cursor();
    if (cursor.hasSelection()) {
        cursor.mergeCharFormat(change);
    }
}

void RichTextBox::SetFontName(std::u16string_view family) {
    QTextCharFormat change;
    change.setFontFamilies(QStringList{ToQString(family)});
    ChangeFormat(change);
}

void RichTextBox::SetFontSize(double points) {
    QTextCharFormat change;
    change.setFontPointSize(points);
    ChangeFormat(change);
}

void RichTextBox::SetBold(bool on) {
    QTextCharFormat change;
    change.setFontWeight(on ? QFont::Bold : QFont::Normal);
    ChangeFormat(change);
}

void RichTextBox::SetUnderline(bool on) {
    QTextCharFormat change;
    change.setFontUnderline(on);
    ChangeFormat(change);
}

void RichTextBox::SetColour(Rgb colour) {
    QTextCharFormat change;
    change.setForeground(QColor(colour.red, colour.green, colour.blue));
    ChangeFormat(change);
}

void RichTextBox::SetParagraphIndent(int twips) {
    QTextBlockFormat indent;
    indent.setLeftMargin(static_cast<qreal>(twips) / TwipsPerPixel);
    QTextCursor cursor = Cursor();
    cursor.mergeBlockFormat(indent);
    Commit(cursor);
}

// QTextCursor::insertText breaks the paragraph at "\r\n", a lone "\r" or "\n" and U+2029, and
// keeps everything else as characters: U+FFFC without an object format stays a plain character.
void RichTextBox::InsertText(std::u16string_view text) {
    QTextCursor cursor = Cursor();
    cursor.insertText(ToQString(text), m_insertionFormat);
    Commit(cursor);
}

void RichTextBox::InsertPicture(PictureRef picture) {
    const QUrl name = PictureName(picture);
    m_edit.document()->addResource(QTextDocument::ImageResource, name,
                                   QVariant(m_resolvePicture(picture)));
    QTextImageFormat image;
    image.setName(name.toString());
    QTextCursor cursor = Cursor();
    cursor.insertImage(image);
    Commit(cursor);
}

// The rule is a paragraph of its own that the layout draws as a line across the box; the
// paragraph after it keeps the indent.
void RichTextBox::InsertRule() {
    QTextCursor cursor = Cursor();
    cursor.beginEditBlock();
    if (cursor.hasSelection() || !cursor.atBlockStart()) {
        cursor.insertBlock(cursor.blockFormat(), m_insertionFormat);
    }
    QTextBlockFormat rule = cursor.blockFormat();
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    cursor.setBlockFormat(rule);
    QTextBlockFormat next = rule;
    next.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    cursor.insertBlock(next, m_insertionFormat);
    cursor.endEditBlock();
    Commit(cursor);
}

int RichTextBox::TextHeightAboveLastLine() {
    LayOutAtBoxWidth();
    QTextDocument* document = m_edit.document();
    const QTextBlock last = document->lastBlock();
    qreal top = document->documentLayout()->blockBoundingRect(last).top();
    if (const QTextLayout* layout = last.layout(); layout && layout->lineCount() > 0) {
        top += layout->lineAt(layout->lineCount() - 1).y();
    }
    return qRound(top);
}

// Qt lays a box's text out only once the box is shown, while a page is measured before that:
// a hidden box is laid out here at the width its view will have.
void RichTextBox::LayOutAtBoxWidth() {
    if (!m_edit.isVisible()) {
        m_edit.document()->setTextWidth(m_edit.contentsRect().width());
    }
}

} // namespace stavemere
