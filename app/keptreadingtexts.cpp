#include "app/keptreadingtexts.h"

#include "app/applicationidentity.h"
#include "reading/reading.h"

#include <QDateTime>
#include <QLocale>

namespace stavemere {

namespace {
constexpr qsizetype LongestNameInFileName = 40;

QDateTime CastTime(const Reading& reading) {
    return QDateTime::fromSecsSinceEpoch(reading.castAt.time_since_epoch().count()).toLocalTime();
}

QString DateText(const Reading& reading) {
    return QLocale().toString(CastTime(reading).date(), QLocale::LongFormat);
}

// Only letters, digits, spaces, hyphens and apostrophes: no path separator, reserved or control
// character, nor a dot that would hide the file or fake its kind.
QString FileNamePart(const QString& text) {
    QString part;
    for (const QChar c : text)
        part += c.isLetterOrNumber() || c == u'-' || c == u'\'' ? c : QChar(u' ');
    return part.simplified().left(LongestNameInFileName).trimmed();
}
} // namespace

QString CastTimeText(const Reading& reading) {
    const QDateTime cast = CastTime(reading);
    return QStringLiteral("%1 at %2")
        .arg(QLocale().toString(cast.date(), QLocale::LongFormat),
             QLocale().toString(cast.time(), QLocale::ShortFormat));
}

QString ReadingTitle(const Reading& reading) {
    const QString name = QString::fromStdU16String(reading.userName).simplified();
    if (name.isEmpty())
        return QStringLiteral("Reading cast %1").arg(CastTimeText(reading));
    return QStringLiteral("Reading for %1, cast %2").arg(name, CastTimeText(reading));
}

QString SuggestedReadingFileName(const Reading& reading) {
    const QString name = FileNamePart(QString::fromStdU16String(reading.userName));
    const QString date = FileNamePart(DateText(reading));
    return name.isEmpty() ? QStringLiteral("Reading %1").arg(date)
                          : QStringLiteral("Reading for %1 %2").arg(name, date);
}

QString KeptReadingCaption(const Reading& reading) {
    const QString kept =
        QStringLiteral("%1 - kept reading, cast %2").arg(ProgramCaption(), CastTimeText(reading));
    return reading.castBy == CastBy::Hand ? kept + QStringLiteral(" by hand") : kept;
}

QString HandCastCaption() {
    return ProgramCaption() + QStringLiteral(" - cast by hand");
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

} // namespace stavemere
