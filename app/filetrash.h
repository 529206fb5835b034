#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace stavemere {

// Where a file went in the trash.
struct InTrash {
    QString path;
};

// Where the file went, or why it stayed, in words that follow "could not move <file> to the
// trash:".
using InTrashOrReason = std::variant<InTrash, QString>;

// The desktop's trash: the freedesktop.org trash on Linux, the recycle bin on Windows. A file
// that goes there can be put back, by the program or by the person; nothing is ever deleted
// outright. Tests put a folder of their own in its place.
struct FileTrash {
    std::function<InTrashOrReason(const QString& path)> moveToTrash;
    // Moves `pathInTrash` back to `originalPath`, never over a file that is there now. Returns
    // why it did not, in words that follow "could not put <file> back from the trash:".
    std::function<std::optional<QString>(const QString& pathInTrash, const QString& originalPath)>
        restoreFromTrash;

    static FileTrash Real();
};

// Moves `from` to `to` unless something is at `to` already, in which case both stay as they
// are. Returns why it did not, as restoreFromTrash does.
std::optional<QString> MoveBackUnlessTaken(const QString& from, const QString& to);

} // namespace stavemere
