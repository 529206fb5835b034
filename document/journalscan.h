#pragma once

#include "reading/keptreading.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace stavemere {

// What a journal file was when it was read, to tell later whether it has changed since.
struct FileFingerprint {
    qint64 size = 0;
    // In UTC, as the file system gave it just before the bytes were read: a quick first look
    // (a write during the read shows as a later time).
    QDateTime modified;
    // SHA-256 of the bytes read: what decides.
    QByteArray hash;

    bool operator==(const FileFingerprint&) const = default;
};

FileFingerprint FingerprintOf(const QByteArray& bytes, const QDateTime& modified);

// A reading file of the journal, as it was read.
struct JournalEntry {
    QString path;
    KeptReading kept;
    FileFingerprint fingerprint;
};

// A file in the journal that holds no reading, and why, in words that follow
// "could not open <file>:".
struct JournalBadFile {
    QString path;
    QString reason;
};

using JournalFile = std::variant<JournalEntry, JournalBadFile>;

// Every reading file (*.stavemere) in `folder` and the folders below it, sorted. Hidden files
// and folders are passed over, and no link to a folder is followed, so that no folder is listed
// twice or without end. A folder that does not exist is a journal with nothing kept yet.
QStringList ListJournalFiles(const QString& folder);

// Reads one file of the journal and changes nothing. It shares nothing with any other call, so
// files can be read on any thread, several at once.
JournalFile ReadJournalFile(const QString& path);

// What a slice of a scan found.
struct JournalScanSlice {
    std::vector<JournalEntry> entries;
    std::vector<JournalBadFile> badFiles;
};

// Reads a journal a few files at a time. Listing is quick (names only) and comes first, so the
// number of files is known before any is read; the slow part, reading, then goes in slices of
// the caller's size, between which it can show progress or stop. It holds only the list and how
// far it got, and hands out what it read by value: a worker thread can own it and post each
// slice back to the window, with nothing shared between the two.
class JournalScanner {
public:
    explicit JournalScanner(const QString& folder);

    qsizetype fileCount() const { return m_files.size(); }
    qsizetype filesRead() const { return m_next; }
    bool finished() const { return m_next == m_files.size(); }

    // Reads the next `count` files at most.
    JournalScanSlice ReadNext(qsizetype count);

private:
    QStringList m_files;
    qsizetype m_next = 0;
};

} // namespace stavemere
