#include "document/journalfilename.h"

#include <QDateTime>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace stavemere {

namespace {

constexpr QLatin1StringView Extension(".stavemere");
// The person's name takes at most this much of it, in bytes of UTF-8; the question the rest.
constexpr qsizetype LongestName = 32;
// Kept free for " (9999)", so that every copy's name starts as the first one's does.
constexpr qsizetype CopyNumberRoom = 8;

QString FromU16(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Direction overrides and other invisible marks would make a name read otherwise than it sorts;
// the joiners some scripts and emoji need are kept.
bool IsInvisibleMark(char32_t c) {
    return QChar::category(c) == QChar::Other_Format && c != 0x200C && c != 0x200D;
}

// What Windows or Linux refuses in a name, and what would break the line it is listed on,
// becomes a space; runs of spaces become one.
bool BecomesASpace(char32_t c) {
    constexpr QStringView Refused(u"<>:\"/\\|?*");
    return (c < 0x10000 && Refused.contains(QChar(static_cast<char16_t>(c)))) ||
           QChar::category(c) == QChar::Other_Control || QChar::isSpace(c) ||
           QChar::category(c) == QChar::Separator_Line ||
           QChar::category(c) == QChar::Separator_Paragraph;
}

QString Cleaned(const QString& text) {
    QString cleaned;
    cleaned.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c))
            continue; // alone, it has no UTF-8 form to name a file with
        if (IsInvisibleMark(c))
            continue;
        if (BecomesASpace(c))
            cleaned += u' ';
        else
            cleaned += QStringView(QChar::fromUcs4(c));
    }
    return cleaned.simplified();
}

// Windows drops dots and spaces at the end of a name; one there before the extension reads
// as a typing slip.
QString WithoutTrailingDots(QString text) {
    while (text.endsWith(u'.') || text.endsWith(u' '))
        text.chop(1);
    return text;
}

// The longest start of `text` that fits in `room` bytes of UTF-8, never splitting a character
// from its accents; with `atWord`, a cut falls between words where one is near.
QString Start(const QString& text, qsizetype room, bool atWord) {
    if (text.toUtf8().size() <= room)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    qsizetype bytes = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at != -1; at = graphemes.toNextBoundary()) {
        bytes += QStringView(text).sliced(fits, at - fits).toUtf8().size();
        if (bytes > room)
            break;
        fits = at;
    }
    QString start = text.first(fits);
    const qsizetype lastSpace = start.lastIndexOf(u' ');
    if (atWord && lastSpace > start.size() / 2)
        start.truncate(lastSpace);
    return start;
}

QString Compose(const Reading& reading, int copy, const QDateTime& castAt) {
    QString name = QLocale::c().toString(castAt, QStringLiteral("yyyy-MM-dd HHmm"));
    const QString person =
        WithoutTrailingDots(Start(Cleaned(FromU16(reading.userName)), LongestName, false));
    if (!person.isEmpty())
        name += u' ' + person;
    const QString separator = person.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" - ");
    const qsizetype room = LongestJournalFileName - Extension.size() - CopyNumberRoom -
                           name.toUtf8().size() - separator.size();
    const QString question =
        WithoutTrailingDots(Start(Cleaned(FromU16(reading.userQuestion)), room, true));
    if (!question.isEmpty())
        name += separator + question;
    if (copy > 1)
        name += QStringLiteral(" (%1)").arg(copy);
    return name + Extension;
}

qint64 Seconds(const Reading& reading) {
    return reading.castAt.time_since_epoch().count();
}

} // namespace

QString JournalFileName(const Reading& reading, int copy) {
    return Compose(reading, copy,
                   QDateTime::fromSecsSinceEpoch(Seconds(reading), Qt::UTC).toLocalTime());
}

QString JournalFileName(const Reading& reading, int copy, const QTimeZone& zone) {
    return Compose(reading, copy, QDateTime::fromSecsSinceEpoch(Seconds(reading), zone));
}

} // namespace stavemere
