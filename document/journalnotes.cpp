#include "document/journalnotes.h"

#include "document/readingfile.h"
#include "document/readingfileio.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace stavemere {

namespace {

// The file's bytes if they are still those it was read as, or the reason they are not.
std::variant<QByteArray, QString> BytesAsRead(const QString& path, const FileFingerprint& readAs) {
    std::variant<QByteArray, QString> bytes = LoadReadingFileBytes(path);
    if (std::holds_alternative<QString>(bytes)) {
        if (!QFileInfo::exists(path))
            return QStringLiteral("the file is gone: it was moved or deleted since it was read");
        return bytes;
    }
    const QByteArray& now = std::get<QByteArray>(bytes);
    if (now.size() != readAs.size ||
        QCryptographicHash::hash(now, QCryptographicHash::Sha256) != readAs.hash)
        return QStringLiteral("the file changed on disk since it was read; read it again and "
                              "add the notes to what it holds now");
    return bytes;
}

} // namespace

JournalEntryOrReason SaveNotes(const QString& path, const KeptReading& asRead,
                               const FileFingerprint& readAs, const std::vector<Note>& notes) {
    const std::variant<QByteArray, QString> before = BytesAsRead(path, readAs);
    if (const QString* reason = std::get_if<QString>(&before))
        return *reason;
    const QByteArray& beforeBytes = std::get<QByteArray>(before);

    // The reading as the file holds it, so that nothing but the notes can change.
    const KeptReadingOrReason read = ReadReadingFile(beforeBytes);
    if (const QString* reason = std::get_if<QString>(&read))
        return *reason;
    const Reading& reading = std::get<KeptReading>(read).reading;
    if (reading != asRead.reading)
        return QStringLiteral("the file holds another reading than the one the notes were "
                              "written to");

    KeptReading updated{reading, notes};
    const std::variant<QByteArray, QString> after = ReadingFileWithinLimit(updated);
    if (const QString* reason = std::get_if<QString>(&after))
        return *reason;
    const QByteArray& afterBytes = std::get<QByteArray>(after);

    if (afterBytes != beforeBytes) {
        // Looked at again once the new file is written, just before it takes the old one's
        // place: a write in the meantime is far less likely to be lost.
        const LastCheck unchanged = [&path, &readAs]() -> std::optional<QString> {
            const std::variant<QByteArray, QString> now = BytesAsRead(path, readAs);
            if (const QString* reason = std::get_if<QString>(&now))
                return *reason;
            return std::nullopt;
        };
        if (const std::optional<QString> problem = WriteFileAtomically(path, afterBytes, unchanged))
            return *problem;
    }
    return JournalEntry{path, std::move(updated),
                        FingerprintOf(afterBytes, QFileInfo(path).lastModified().toUTC())};
}

} // namespace stavemere
