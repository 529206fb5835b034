/*
 * Builds the journal's CSV export. There is one header row, with a column for each place up to
 * MostPlaces(), then one row for each kept reading. Every cell passes through Cell, which guards
 * against formulas and then quotes. Rows end in CRLF, and the text is encoded as UTF-8 behind a
 * byte order mark.
 */
#include "document/journalexport.h"
#include "document/journaltext.h"
#include "document/readingfile.h"
#include "document/readingnames.h"

#include <QStringList>

namespace stavemere {

namespace {

// The OWASP rule against formula injection, then RFC 4180's quoting.
QString Cell(QString text) {
    // A leading apostrophe makes a spreadsheet show the cell as text: "=SUM(A1)" becomes
    // "'=SUM(A1)". The apostrophe is added before quoting, so it ends up inside the quotes.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        text.prepend(QLatin1Char('\''));
    // A cell with a comma, quote or line break is quoted, with its quotes doubled: a"b becomes
    // "a""b".
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QString Row(const QStringList& cells) {
    QStringList written;
    for (const QString& cell : cells)
        written.append(Cell(cell));
    // Every row ends in CRLF, the last one too.
    return written.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

QString PlaceText(const Stone& stone) {
    return QStringLiteral("%1 (%2)").arg(RuneName(stone.rune), FacingName(stone.facing).toLower());
}

QString NotesText(const std::vector<Note>& notes) {
    QStringList lines;
    for (const Note& note : notes)
        lines.append(IsoUtc(note.writtenAt) + QLatin1String(": ") + FromU16(note.text));
    return lines.join(QLatin1Char('\n'));
}

QStringList HeaderCells() {
    QStringList cells{QStringLiteral("cast at"),    QStringLiteral("name"),
                      QStringLiteral("birth date"), QStringLiteral("question"),
                      QStringLiteral("stone type"), QStringLiteral("spread"),
                      QStringLiteral("cast by")};
    // Places are numbered from 1, matching ReadingCells' index 0 up to MostPlaces() − 1.
    for (int place = 1; place <= MostPlaces(); ++place)
        cells.append(QStringLiteral("place %1").arg(place));
    cells.append(QStringLiteral("notes"));
    return cells;
}

QStringList ReadingCells(const KeptReading& kept) {
    const Reading& reading = kept.reading;
    QStringList cells{IsoUtc(reading.castAt),           FromU16(reading.userName),
                      FromU16(reading.userBirthDate),   FromU16(reading.userQuestion),
                      StoneTypeName(reading.stoneType), SpreadName(reading.spread),
                      CastByName(reading.castBy)};
    for (std::size_t place = 0; place < static_cast<std::size_t>(MostPlaces()); ++place)
        cells.append(place < reading.stones.size() ? PlaceText(reading.stones[place]) : QString());
    cells.append(NotesText(kept.notes));
    return cells;
}

} // namespace

// The byte order mark is there for spreadsheets, which otherwise read a CSV file in the
// system's legacy code page and garble every letter outside it; CSV readers that know UTF-8
// pass over it.
QByteArray JournalCsv(std::span<const KeptReading> readings) {
    // With no readings, the result is the header row alone.
    QString text = Row(HeaderCells());
    for (const KeptReading& kept : readings)
        text += Row(ReadingCells(kept));
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace stavemere
