#include "app/filetrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace stavemere {

namespace {
#ifndef Q_OS_WIN
// The freedesktop.org trash records where each file of <trash>/files came from in
// <trash>/info/<name>.trashinfo; once the file is back, its record would list a ghost in the
// trash that nothing can restore. The record is the trash's, not the person's.
void ForgetTrashRecord(const QString& pathInTrash) {
    const QFileInfo inTrash(pathInTrash);
    QDir trash = inTrash.dir();
    if (trash.dirName() != QLatin1String("files") || !trash.cdUp())
        return;
    QFile::remove(trash.filePath(QStringLiteral("info/%1.trashinfo").arg(inTrash.fileName())));
}
#endif
} // namespace

std::optional<QString> MoveBackUnlessTaken(const QString& from, const QString& to) {
    const QFileInfo target(to);
    if (target.exists() || target.isSymLink())
        return QStringLiteral("another file now has its name there");
    if (!QFileInfo(from).isFile())
        return QStringLiteral("it is no longer in the trash");
    if (!target.dir().exists())
        return QStringLiteral("its folder %1 is gone")
            .arg(QDir::toNativeSeparators(target.absolutePath()));
    // QFile::rename never replaces a file, even one that appears after the check above.
    QFile file(from);
    if (!file.rename(to))
        return file.errorString();
    return std::nullopt;
}

FileTrash FileTrash::Real() {
    FileTrash trash;
    trash.moveToTrash = [](const QString& path) -> InTrashOrReason {
        if (!QFileInfo(path).exists())
            return QStringLiteral("it is gone: it was moved or deleted");
        QFile file(path);
        if (!file.moveToTrash())
            return file.errorString().isEmpty() ? QStringLiteral("the desktop has no trash for it")
                                                : file.errorString();
        return InTrash{file.fileName()};
    };
    trash.restoreFromTrash = [](const QString& pathInTrash,
                                const QString& originalPath) -> std::optional<QString> {
        if (std::optional<QString> problem = MoveBackUnlessTaken(pathInTrash, originalPath))
            return problem;
#ifndef Q_OS_WIN
        ForgetTrashRecord(pathInTrash);
#endif
        // The recycle bin's own record of the file (the $I file beside its $R file) is left to
        // Windows: its format is the shell's and differs between versions of Windows, and
        // writing into the bin by hand risks the person's other items in it.
        return std::nullopt;
    };
    return trash;
}

} // namespace stavemere
