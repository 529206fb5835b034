#include "document/journalexport.h"
#include "document/journaltext.h"
#include "document/readingfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace stavemere {

namespace {

QJsonObject ReadingObject(const KeptReading& kept) {
    QJsonArray notes;
    for (const Note& note : kept.notes)
        notes.append(QJsonObject{{QLatin1StringView("text"), FromU16(note.text)},
                                 {QLatin1StringView("writtenAt"), IsoUtc(note.writtenAt)}});
    QJsonObject object = ReadingFileObject(kept.reading);
    object.insert(QLatin1StringView("castBy"), CastByName(kept.reading.castBy));
    object.insert(QLatin1StringView("notes"), notes);
    return object;
}

} // namespace

QByteArray JournalJson(std::span<const KeptReading> readings) {
    QJsonArray array;
    for (const KeptReading& kept : readings)
        array.append(ReadingObject(kept));
    const QJsonObject root{{QLatin1StringView("format"), QLatin1StringView(JournalFileKind)},
                           {QLatin1StringView("version"), JournalFileVersion},
                           {QLatin1StringView("readings"), array}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace stavemere
