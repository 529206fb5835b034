#pragma once

#include "document/journalscan.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

class QThread;

namespace stavemere {

// Reads a journal folder off the window's thread, a slice of files at a time, and keeps up with
// the folder afterwards: when another program adds, changes or removes a file, only what changed
// is read again. What it reads reaches the window's thread by signals; nothing is shared.
class JournalLoader : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalLoader)

public:
    explicit JournalLoader(QString folder, QObject* parent = nullptr);
    ~JournalLoader() override;

    const QString& Folder() const { return m_folder; }
    // Reads the whole folder, then watches it.
    void Start();
    // Reads the folder again now, as if it had changed.
    void Refresh();
    bool IsReading() const { return m_pass != nullptr; }
    // Forgets a file the program itself took out of the folder (to the trash, say): should it come
    // back as it was, the next pass reads it again rather than take it for one still known.
    void Forget(const QString& path) { m_known.remove(path); }

    // The files a pass reads at once, between which it reports.
    static constexpr qsizetype SliceSize = 200;

signals:
    // Files read or read again, in slices. A file that became bad, or good, moves between the two.
    void readingsRead(const std::vector<stavemere::JournalEntry>& entries);
    void badFilesRead(const std::vector<stavemere::JournalBadFile>& badFiles);
    // Files that are no longer there, or no longer bad or good.
    void filesGone(const QStringList& paths);
    void progress(qsizetype read, qsizetype total);
    // The folder is there but cannot be read (not a folder, or not the person's to read).
    void folderUnreadable();
    // A pass has read everything it found.
    void passFinished();

private:
    struct Pass;
    struct Known {
        qint64 size = 0;
        QDateTime modified;
        bool reading = true; // false for a file that holds none
    };

    void StartPass();
    void TakeSlice(const std::vector<JournalEntry>& entries,
                   const std::vector<JournalBadFile>& badFiles);
    void EndPass(const QStringList& gone, const QStringList& folders);
    void Watch(const QStringList& folders);
    void StopPass();

    QString m_folder;
    QHash<QString, Known> m_known; // every file read, good or bad, as it was when read
    QFileSystemWatcher m_watcher;
    QTimer m_settle; // a burst of changes is read once it settles
    QThread* m_pass = nullptr;
    std::shared_ptr<std::atomic_bool> m_stop;
    bool m_readAgain = false;
};

} // namespace stavemere
