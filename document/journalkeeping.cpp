#include "document/journalkeeping.h"

#include "document/journalfilename.h"
#include "document/journalscan.h"
#include "document/readingfileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace stavemere {

namespace {

// No journal comes near this many readings of one person's question in the same minute.
constexpr int MostCopies = 1000;

bool IsTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

std::optional<QString> PathOfSameReading(const QString& folder, const Reading& reading) {
    for (const QString& path : ListJournalFiles(folder)) {
        const JournalFile file = ReadJournalFile(path);
        const JournalEntry* entry = std::get_if<JournalEntry>(&file);
        if (entry != nullptr && entry->kept.reading == reading)
            return path;
    }
    return std::nullopt;
}

// A name of our own beside the reading's: hidden, and not a reading file's, so a scan passes
// over it should it ever be left behind.
QString PartPath(const QDir& folder) {
    QString path;
    do {
        path = folder.filePath(
            QStringLiteral(".keeping-%1.part")
                .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    } while (IsTaken(path));
    return path;
}

} // namespace

QString DefaultJournalFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt finds no documents folder on a system that names none; the home folder then stands in,
    // as the root of the file system must not.
    if (documents.isEmpty())
        documents = QDir::homePath();
    return documents + QStringLiteral("/Stavemere");
}

KeptInJournalOrReason KeepInJournal(const QString& folder, const KeptReading& kept) {
    const QFileInfo folderInfo(folder);
    if (folderInfo.exists() && !folderInfo.isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(folder);
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder %1 cannot be made").arg(folder);

    if (const std::optional<QString> path = PathOfSameReading(folder, kept.reading))
        return KeptInJournal{*path, true};

    const std::variant<QByteArray, QString> bytes = ReadingFileWithinLimit(kept);
    if (const QString* reason = std::get_if<QString>(&bytes))
        return *reason;

    // Written whole under a name of its own first, with the care any save takes, then given
    // the reading's name by a rename that fails rather than replace a file (QFile::rename): one
    // that took the name after it was found free keeps it, and the next name is tried.
    const QDir dir(folder);
    const QString part = PartPath(dir);
    if (const std::optional<QString> problem =
            WriteFileAtomically(part, std::get<QByteArray>(bytes)))
        return *problem;
    for (int copy = 1; copy <= MostCopies; ++copy) {
        const QString path = dir.filePath(JournalFileName(kept.reading, copy));
        if (IsTaken(path))
            continue;
        QFile file(part);
        if (file.rename(path))
            return KeptInJournal{path, false};
        if (!IsTaken(path)) {
            const QString reason = file.errorString();
            QFile::remove(part);
            return QStringLiteral("it could not be given its name (%1)").arg(reason);
        }
    }
    QFile::remove(part);
    return QStringLiteral("there are already %1 readings of that name in the folder")
        .arg(MostCopies);
}

} // namespace stavemere
