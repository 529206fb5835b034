#pragma once

#include "reading/richtext.h"

#include <QImage>
#include <QTextCharFormat>
#include <QTextCursor>
#include <functional>
#include <optional>

class QTextDocument;
class QTextEdit;

namespace stavemere {

// Qt's document layout drops each paragraph's shaped glyphs as soon as it is laid out, and shapes
// it again for every paint. A box painted again and again while its text grows keeps them
// instead: call this once its new paragraphs are in, before they are laid out.
void KeepShapedText(QTextDocument& document);

// Where the box gets a stone picture from when a page embeds one.
using PictureResolver = std::function<QImage(PictureRef)>;

// RichText over a QTextEdit that its window owns. The box keeps its own insertion format and
// inserts everything as plain text in it, so nothing a user typed is read as markup. Pictures
// go into the document as resources, never through the system clipboard.
class RichTextBox final : public RichText {
public:
    // While a batch lasts, the box keeps its caret to itself: the document takes everything as
    // one edit and the view hears of the caret once, when the batch ends. For a whole text
    // written before it shows; a text that is shown as it grows needs no batch.
    class Batch {
    public:
        explicit Batch(RichTextBox& box);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        RichTextBox& m_box;
    };

    RichTextBox(QTextEdit& edit, PictureResolver resolvePicture);

    void Clear() override;
    void SetCaret(int position) override;
    void SetSelectionLength(int length) override;
    int TextLength() const override;

    void SetFontName(std::u16string_view family) override;
    void SetFontSize(double points) override;
    void SetBold(bool on) override;
    void SetUnderline(bool on) override;
    void SetColour(Rgb colour) override;
    void SetParagraphIndent(int twips) override;

    void InsertText(std::u16string_view text) override;
    void InsertPicture(PictureRef picture) override;
    void InsertRule() override;

    int TextHeightAboveLastLine() override;

private:
    QTextCursor Cursor() const;
    void Commit(const QTextCursor& cursor);
    void ChangeFormat(const QTextCharFormat& change);
    void LayOutAtBoxWidth();

    QTextEdit& m_edit;
    PictureResolver m_resolvePicture;
    QTextCharFormat m_insertionFormat;
    std::optional<QTextCursor> m_batchCursor;
};

} // namespace stavemere
