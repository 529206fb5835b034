/*
 * Wraps each reading, built as its own file holds it, in one object naming the format and version,
 * then writes it as indented JSON.
 */
#include "document/journalexport.h"
#include "document/readingfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace stavemere {

QByteArray JournalJson(std::span<const KeptReading> readings) {
    QJsonArray array;
    for (const KeptReading& kept : readings)
        array.append(ReadingFileObject(kept)); // each reading as its own file holds it
    // QJsonObject keeps its keys sorted, so the output reads format, readings, version, not the
    // order of this list.
    const QJsonObject root{{QLatin1StringView("format"), QLatin1StringView(JournalFileKind)},
                           {QLatin1StringView("version"), JournalFileVersion},
                           {QLatin1StringView("readings"), array}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace stavemere
