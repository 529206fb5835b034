#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>
#include <variant>

class QBuffer;
class QPagedPaintDevice;
class QTextDocument;

namespace stavemere {

// A file's bytes, or why they could not be made: a reason in plain words that follows
// "could not save <file>:".
using BytesOrReason = std::variant<QByteArray, QString>;

// The picture as a PNG file's bytes.
BytesOrReason PngBytes(const QImage& image);

// A reading as a person keeps it: the stones as they lie in the spread, then the written
// reading in its own faces and colours. Printing, the PDF and the web page all come from this
// one document, so what is printed is what was saved.
class ReadingSheet {
public:
    // `stones` is the picture of the spread's stones; `reading` the written reading.
    ReadingSheet(const QImage& stones, const QTextDocument& reading);
    ~ReadingSheet();
    ReadingSheet(const ReadingSheet&) = delete;
    ReadingSheet& operator=(const ReadingSheet&) = delete;

    // Lays the sheet out on the device's pages, as many as it takes.
    void Print(QPagedPaintDevice& device) const;
    BytesOrReason Pdf(const QString& title) const;
    // Writes the sheet as a PDF into `buffer` from its position; false unless all of it got there.
    [[nodiscard]] bool WritePdf(QBuffer& buffer, const QString& title) const;
    // One self-contained page: the picture travels inside it.
    BytesOrReason WebPage(const QString& title) const;

    // The written reading as text, a line each paragraph ended by CR LF, a rule as a line of
    // dashes: what the reading says, for a text editor or a message.
    static QString PlainText(const QTextDocument& reading);

private:
    std::unique_ptr<QTextDocument> m_document;
};

} // namespace stavemere
