#pragma once

#include <QString>

namespace stavemere::test {

// What can stand in a save's way. Some need the system's help; where it has none to give,
// skipReason() says so.
enum class SaveObstacle {
    MissingFolder,
    FolderIsAFile,
    TargetIsAFolder,
    UnwritableFolder,
    DiskFull
};

// Puts an obstacle in place for a save into `folder`, where `existing` is a file kept there,
// and takes it away again (remove(), or at the latest when it goes).
class SaveObstacleInPlace {
public:
    SaveObstacleInPlace(SaveObstacle obstacle, const QString& folder, const QString& existing);
    ~SaveObstacleInPlace();
    Q_DISABLE_COPY_MOVE(SaveObstacleInPlace)

    // Where to save so that the obstacle stops it.
    QString target() const { return m_target; }
    // What the reason for the failure names beside the obstacle: a path, or the system's words.
    QString detail() const { return m_detail; }
    QString skipReason() const { return m_skipReason; }
    void remove();

private:
    SaveObstacle m_obstacle;
    QString m_folder;
    QString m_target;
    QString m_detail;
    QString m_skipReason;
    bool m_inPlace = false;
};

// What only the system can do, each in its own file: an obstacle put in place, or why it could
// not be.
struct SystemObstacle {
    QString detail;
    QString skipReason;
};
SystemObstacle LockFolder(const QString& folder);
void UnlockFolder(const QString& folder);
SystemObstacle FillDisk();
void EmptyDisk();

// A file that exists but fails as it is read, and the reason its reading gives; empty where the
// system has none.
QString UnreadableFile();
QString UnreadableFileReason();

// Makes a named pipe at `path`; returns why it cannot, or nothing.
QString MakePipe(const QString& path);

} // namespace stavemere::test
