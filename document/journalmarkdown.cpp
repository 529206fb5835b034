/*
 * Builds one Markdown document: a title, then for each reading a heading of cast time and name,
 * labelled question, birth date and spread, a numbered stone list and any notes. The person's text
 * goes through EscapedLine, and text that may span lines goes through EscapedBlock to keep its
 * breaks.
 */
#include "document/journalexport.h"
#include "document/journaltext.h"
#include "document/readingfile.h"
#include "document/readingnames.h"

#include <QStringList>

namespace stavemere {

namespace {

// The four ranges together are every printable ASCII mark that is neither letter nor digit: ! to
// /, : to @, [ to `, and { to ~.
bool IsAsciiPunctuation(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'!' && u <= u'/') || (u >= u':' && u <= u'@') || (u >= u'[' && u <= u'`') ||
           (u >= u'{' && u <= u'~');
}

// Leading blanks would start code; punctuation anywhere could start markup.
QString EscapedLine(QStringView line) {
    QString escaped;
    bool leading = true;
    for (const QChar c : line) {
        // Once a non-blank is seen, leading stays false for the rest of the line, so only the
        // first run of spaces and tabs becomes references; two leading spaces become &#32;&#32;.
        leading = leading && (c == u' ' || c == u'\t');
        if (leading) {
            escaped += QStringLiteral("&#%1;").arg(static_cast<int>(c.unicode()));
            continue;
        }
        if (IsAsciiPunctuation(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QStringList Lines(const QString& text) {
    QString unified = text;
    // CR LF is replaced before lone CR, else each CR LF would turn into two newlines and add an
    // empty line between.
    unified.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return unified.split(QLatin1Char('\n'));
}

// The person's lines as they were: a hard break between two lines, a paragraph break where a
// line is empty.
QString EscapedBlock(const QString& text) {
    const QStringList lines = Lines(text);
    QString block;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A backslash before the newline is a hard break, used only between two non-empty lines;
        // beside an empty line a plain newline lets that empty line act as a paragraph break.
        if (i > 0)
            block += !lines[i - 1].isEmpty() && !lines[i].isEmpty() ? QLatin1String("\\\n")
                                                                    : QLatin1String("\n");
        block += EscapedLine(lines[i]);
    }
    return block;
}

// A heading is one line: the person's line breaks become spaces.
QString EscapedHeadingText(const QString& text) {
    return EscapedLine(Lines(text).join(QLatin1Char(' ')));
}

QString Section(const KeptReading& kept) {
    const Reading& reading = kept.reading;
    // An empty name gets a fixed placeholder rather than an empty heading.
    const QString name = reading.userName.empty() ? QStringLiteral("(no name)")
                                                  : EscapedHeadingText(FromU16(reading.userName));
    QString text = QStringLiteral("## %1 \u2014 %2\n\n").arg(IsoUtc(reading.castAt), name);
    text += QStringLiteral("**Question:** %1\n\n").arg(EscapedBlock(FromU16(reading.userQuestion)));
    text += QStringLiteral("**Born:** %1\n\n").arg(EscapedBlock(FromU16(reading.userBirthDate)));
    text += QStringLiteral("**Spread:** %1, in %2 stones, cast by %3\n\n")
                .arg(SpreadName(reading.spread), StoneTypeName(reading.stoneType),
                     reading.castBy == CastBy::Hand ? QStringLiteral("hand")
                                                    : QStringLiteral("the program"));
    for (std::size_t place = 0; place < reading.stones.size(); ++place) {
        const Stone& stone = reading.stones[place];
        // Places count from 1, so the stones read as an ordered list 1., 2., and so on.
        text += QStringLiteral("%1. %2, %3\n")
                    .arg(place + 1)
                    .arg(RuneName(stone.rune), FacingName(stone.facing).toLower());
    }
    if (kept.notes.empty())
        return text;
    text += QLatin1String("\n### Notes\n");
    for (const Note& note : kept.notes)
        text += QStringLiteral("\n*%1*\n\n%2\n")
                    .arg(IsoUtc(note.writtenAt), EscapedBlock(FromU16(note.text)));
    return text;
}

} // namespace

QByteArray JournalMarkdown(std::span<const KeptReading> readings) {
    QString text = QStringLiteral("# Stavemere journal\n");
    for (const KeptReading& kept : readings)
        text += QLatin1Char('\n') + Section(kept);
    return text.toUtf8();
}

} // namespace stavemere
