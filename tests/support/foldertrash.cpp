/*
 * Gives tests a FileTrash seam whose move renames a file into a private temporary folder made on
 * first use by Folder(), and whose restore is MoveBackUnlessTaken.
 */
#include "foldertrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace stavemere::test {

FolderTrash::FolderTrash() {
    m_seam.moveToTrash = [this](const QString& path) -> InTrashOrReason {
        // A set refusal is returned before any folder is made or file touched.
        if (refusal)
            return *refusal;
        const QDir folder(Folder());
        QString inTrash = folder.filePath(QFileInfo(path).fileName());
        // A taken name gets a count in front, starting at 2: a second note.txt becomes "2
        // note.txt", a third "3 note.txt".
        for (int n = 2; QFileInfo(inTrash).exists(); ++n)
            inTrash =
                folder.filePath(QStringLiteral("%1 %2").arg(n).arg(QFileInfo(path).fileName()));
        QFile file(path);
        if (!file.rename(inTrash))
            return file.errorString();
        return InTrash{inTrash};
    };
    m_seam.restoreFromTrash = MoveBackUnlessTaken;
}

FolderTrash::~FolderTrash() = default;

QString FolderTrash::Folder() {
    if (!m_folder) {
        m_folder = std::make_unique<QTemporaryDir>();
        if (!m_folder->isValid())
            qFatal("the stand-in trash folder could not be made");
    }
    return m_folder->path();
}

} // namespace stavemere::test
