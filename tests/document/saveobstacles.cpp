/*
 * Builds one obstacle to a save when constructed and, for some kinds, takes it away in remove() or
 * at the latest in the destructor. Three kinds are only paths chosen to fail: a folder never made,
 * a target under an existing file, or a folder made where the file should go. The other two ask
 * LockFolder or FillDisk, copy back the detail and skip reason, and count as in place only when no
 * skip reason came back.
 */
#include "saveobstacles.h"

#include <QDir>

namespace stavemere::test {

SaveObstacleInPlace::SaveObstacleInPlace(SaveObstacle obstacle, const QString& folder,
                                         const QString& existing)
    : m_obstacle(obstacle), m_folder(folder), m_target(existing) {
    SystemObstacle made;
    switch (obstacle) {
    case SaveObstacle::MissingFolder:
        m_detail = QDir(folder).filePath(QStringLiteral("not made yet"));
        m_target = m_detail + QStringLiteral("/reading.stavemere");
        return;
    case SaveObstacle::FolderIsAFile:
        m_detail = existing;
        m_target = existing + QStringLiteral("/reading.stavemere");
        return;
    case SaveObstacle::TargetIsAFolder:
        m_target = QDir(folder).filePath(QStringLiteral("a folder.stavemere"));
        QDir().mkdir(m_target);
        return;
    case SaveObstacle::UnwritableFolder:
        made = LockFolder(folder);
        break;
    case SaveObstacle::DiskFull:
        made = FillDisk();
        break;
    }
    m_detail = made.detail;
    m_skipReason = made.skipReason;
    // Only an obstacle the system actually put in place is undone later; a skipped or path-only
    // one leaves remove() with nothing to do.
    m_inPlace = m_skipReason.isEmpty();
}

SaveObstacleInPlace::~SaveObstacleInPlace() {
    remove();
}

void SaveObstacleInPlace::remove() {
    if (!m_inPlace)
        return;
    m_inPlace = false;
    if (m_obstacle == SaveObstacle::UnwritableFolder)
        UnlockFolder(m_folder);
    else
        EmptyDisk();
}

} // namespace stavemere::test
