#include "ui/readingsheet.h"

#include <QBuffer>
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

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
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

QByteArray ReadingSheet::Pdf(const QString& title) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Stavemere"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        Print(writer);
    }
    return bytes;
}

QByteArray ReadingSheet::WebPage(const QString& title) const {
    const std::unique_ptr<QTextDocument> page(m_document->clone());
    page->setMetaInformation(QTextDocument::DocumentTitle, title);
    QString html = page->toHtml();
    const QImage stones =
        m_document->resource(QTextDocument::ImageResource, StonesPicture).value<QImage>();
    html.replace(QStringLiteral("src=\"%1\"").arg(StonesPicture.toString()),
                 QStringLiteral("src=\"data:image/png;base64,%1\"")
                     .arg(QString::fromLatin1(PngBytes(stones).toBase64())));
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
