#include "ui/readingsheet.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace stavemere {

namespace {
const QUrl StonesPicture(QStringLiteral("stavemere-stones.png"));
constexpr int RuleLength = 60;

bool IsRule(const QTextBlock& block) {
    return block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}
} // namespace

BytesOrReason PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    // Qt's words for it ("Unknown error" when libpng refuses) would tell the person nothing.
    if (!writer.write(image))
        return QStringLiteral(
            "the picture could not be made into a PNG file, so nothing was saved");
    return bytes;
}

ReadingSheet::ReadingSheet(const QImage& stones, const QTextDocument& reading)
    : m_document(reading.clone()) {
    m_document->addResource(QTextDocument::ImageResource, StonesPicture, stones);
    QTextCursor cursor(m_document.get());
    cursor.movePosition(QTextCursor::Start);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
    // The first block is the reading's own; the picture goes in a block of its own before it.
    cursor.movePosition(QTextCursor::Start);
    cursor.setBlockFormat(centred);
    QTextImageFormat picture;
    picture.setName(StonesPicture.toString());
    picture.setWidth(stones.width() / stones.devicePixelRatio());
    picture.setHeight(stones.height() / stones.devicePixelRatio());
    cursor.insertImage(picture);
}

ReadingSheet::~ReadingSheet() = default;

void ReadingSheet::Print(QPagedPaintDevice& device) const {
    m_document->print(&device);
}

BytesOrReason ReadingSheet::Pdf(const QString& title) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !WritePdf(buffer, title))
        return QStringLiteral("the PDF could not be made, so nothing was saved");
    return bytes;
}

bool ReadingSheet::WritePdf(QBuffer& buffer, const QString& title) const {
    const qint64 start = buffer.pos();
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Stavemere"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        Print(writer);
    }
    // Qt answers neither way: QTextDocument::print paints nothing when its painter cannot begin,
    // and the PDF engine ends as if all were well when the device refused its bytes. A whole
    // PDF starts with its header and ends with its end-of-file marker.
    const QByteArray pdf = buffer.data().mid(start);
    return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF");
}

BytesOrReason ReadingSheet::WebPage(const QString& title) const {
    const std::unique_ptr<QTextDocument> page(m_document->clone());
    page->setMetaInformation(QTextDocument::DocumentTitle, title);
    QString html = page->toHtml();
    const BytesOrReason stones =
        PngBytes(m_document->resource(QTextDocument::ImageResource, StonesPicture).value<QImage>());
    if (const QString* reason = std::get_if<QString>(&stones))
        return *reason;
    html.replace(QStringLiteral("src=\"%1\"").arg(StonesPicture.toString()),
                 QStringLiteral("src=\"data:image/png;base64,%1\"")
                     .arg(QString::fromLatin1(std::get<QByteArray>(stones).toBase64())));
    return html.toUtf8();
}

QString ReadingSheet::PlainText(const QTextDocument& reading) {
    QString text;
    for (QTextBlock block = reading.begin(); block.isValid(); block = block.next()) {
        if (block == reading.lastBlock() && block.text().isEmpty())
            break;
        // A rule's paragraph is empty: the line it draws is all there is of it.
        text += IsRule(block) ? QString(RuleLength, QLatin1Char('-')) : block.text();
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace stavemere
