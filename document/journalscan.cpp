/*
 * Lists the journal's reading files and reads each into an entry with its fingerprint or into a
 * bad file with its reason. JournalScanner holds the sorted list and reads it in caller-sized
 * slices, advancing m_next as it goes.
 */
#include "document/journalscan.h"

#include "document/readingfileio.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace stavemere {

FileFingerprint FingerprintOf(const QByteArray& bytes, const QDateTime& modified) {
    return {bytes.size(), modified, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

QStringList ListJournalFiles(const QString& folder) {
    QStringList files;
    // Without QDirIterator::FollowSymlinks no linked folder is entered; without QDir::Hidden
    // nor QDir::System, hidden entries, pipes and devices are left out.
    QDirIterator found(folder, {QStringLiteral("*.stavemere")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    // Sorted as plain strings, so the order is the same from scan to scan, whatever order the
    // directory yields.
    files.sort();
    return files;
}

JournalFile ReadJournalFile(const QString& path) {
    // The time is taken before the bytes are loaded, so a write during the load leaves a later
    // time on disk than the fingerprint holds.
    const QDateTime modified = QFileInfo(path).lastModified().toUTC();
    std::variant<QByteArray, QString> bytes = LoadReadingFileBytes(path);
    if (QString* reason = std::get_if<QString>(&bytes))
        return JournalBadFile{path, std::move(*reason)};
    const QByteArray& read = std::get<QByteArray>(bytes);
    KeptReadingOrReason kept = ReadReadingFile(read);
    if (QString* reason = std::get_if<QString>(&kept))
        return JournalBadFile{path, std::move(*reason)};
    return JournalEntry{path, std::move(std::get<KeptReading>(kept)),
                        FingerprintOf(read, modified)};
}

JournalScanner::JournalScanner(const QString& folder) : m_files(ListJournalFiles(folder)) {}

JournalScanSlice JournalScanner::ReadNext(qsizetype count) {
    JournalScanSlice slice;
    // A negative count reads nothing, and the end is capped at the list's size: with 10 files,
    // m_next 8 and count 5, end is 10.
    const qsizetype end = std::min(m_files.size(), m_next + std::max<qsizetype>(count, 0));
    for (; m_next < end; ++m_next) {
        JournalFile file = ReadJournalFile(m_files[m_next]);
        if (JournalEntry* entry = std::get_if<JournalEntry>(&file))
            slice.entries.push_back(std::move(*entry));
        else
            slice.badFiles.push_back(std::move(std::get<JournalBadFile>(file)));
    }
    return slice;
}

} // namespace stavemere
