/*
 * Builds the texts a person sees about a reading: moments in the locale's long date and short
 * time, titles and frame captions naming who asked and when, a file name a save can propose, and
 * failure messages that wrap a plain-words reason. Cast times are stored as seconds since the
 * epoch and turned into local time before formatting, so every text shows the person's own clock.
 * The suggested file name runs both the name and the date through one character filter.
 */
#include "app/keptreadingtexts.h"

#include "app/applicationidentity.h"
#include "reading/reading.h"

#include <QDateTime>
#include <QLocale>

namespace stavemere {

namespace {
// Caps each filtered part, the name or the date, of a suggested file name.
constexpr qsizetype LongestNameInFileName = 40;

QDateTime LocalTime(std::chrono::sys_seconds at) {
    return QDateTime::fromSecsSinceEpoch(at.time_since_epoch().count()).toLocalTime();
}

QString DateText(const Reading& reading) {
    return QLocale().toString(LocalTime(reading.castAt).date(), QLocale::LongFormat);
}

// Only letters, digits, spaces, hyphens and apostrophes: no path separator, reserved or control
// character, nor a dot that would hide the file or fake its kind.
QString FileNamePart(const QString& text) {
    QString part;
    for (const QChar c : text)
        part += c.isLetterOrNumber() || c == u'-' || c == u'\'' ? c : QChar(u' ');
    // Runs of spaces are collapsed before the cut and trimmed again after it, since the cut can
    // end on a space. For example, "Ann/Lee..x" turns into "Ann Lee  x" and then into "Ann Lee x".
    return part.simplified().left(LongestNameInFileName).trimmed();
}
} // namespace

QString TimeText(std::chrono::sys_seconds at) {
    const QDateTime local = LocalTime(at);
    return QStringLiteral("%1 at %2")
        .arg(QLocale().toString(local.date(), QLocale::LongFormat),
             QLocale().toString(local.time(), QLocale::ShortFormat));
}

QString CastTimeText(const Reading& reading) {
    return TimeText(reading.castAt);
}

QString ReadingTitle(const Reading& reading) {
    const QString name = QString::fromStdU16String(reading.userName).simplified();
    // A name of only whitespace counts as none, because simplified() leaves it empty.
    if (name.isEmpty())
        return QStringLiteral("Reading cast %1").arg(CastTimeText(reading));
    return QStringLiteral("Reading for %1, cast %2").arg(name, CastTimeText(reading));
}

QString SuggestedReadingFileName(const Reading& reading) {
    const QString name = FileNamePart(QString::fromStdU16String(reading.userName));
    // The date is filtered too, because a locale's long date may hold commas, dots or slashes;
    // these turn into spaces.
    const QString date = FileNamePart(DateText(reading));
    return name.isEmpty() ? QStringLiteral("Reading %1").arg(date)
                          : QStringLiteral("Reading for %1 %2").arg(name, date);
}

QString KeptReadingCaption(const Reading& reading) {
    const QString kept =
        QStringLiteral("%1 - kept reading, cast %2").arg(ProgramCaption(), CastTimeText(reading));
    // " by hand" is added only when castBy is CastBy::Hand.
    return reading.castBy == CastBy::Hand ? kept + QStringLiteral(" by hand") : kept;
}

QString HandCastCaption() {
    return ProgramCaption() + QStringLiteral(" - cast by hand");
}

QString InJournalCaption(const Reading& reading, bool keptBefore) {
    return (keptBefore ? QStringLiteral("%1 - in the journal already, cast %2")
                       : QStringLiteral("%1 - kept in the journal, cast %2"))
        .arg(ProgramCaption(), CastTimeText(reading));
}

QString CouldNotKeepInJournal(const QString& reason) {
    return QStringLiteral("Stavemere could not keep the reading in the journal: %1.").arg(reason);
}

QString CouldNotSave(const QString& fileName, const QString& reason) {
    return QStringLiteral("Stavemere could not save \u201C%1\u201D: %2.").arg(fileName, reason);
}

QString CouldNotOpen(const QString& fileName, const QString& reason) {
    return QStringLiteral("Stavemere could not open \u201C%1\u201D: %2.").arg(fileName, reason);
}

QString CouldNotPrint() {
    return QStringLiteral("Stavemere could not print the reading: the printer reported an error.");
}

QString CouldNotSaveNotes(const QString& fileName, const QString& reason) {
    return QStringLiteral("Stavemere could not save the notes to \u201C%1\u201D: %2.")
        .arg(fileName, reason);
}

QString CouldNotMoveToTrash(const QString& fileName, const QString& reason) {
    return QStringLiteral("Stavemere could not move \u201C%1\u201D to the trash: %2.")
        .arg(fileName, reason);
}

QString CouldNotPutBack(const QString& fileName, const QString& reason) {
    return QStringLiteral("Stavemere could not put \u201C%1\u201D back from the trash: %2.")
        .arg(fileName, reason);
}

} // namespace stavemere
