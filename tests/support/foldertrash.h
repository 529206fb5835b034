#pragma once

#include "app/filetrash.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace stavemere::test {

// Stands in for the desktop's trash: a folder of its own, made when the first file goes in, so
// that no test touches the person's trash. A file keeps its name there, with a number put in
// front when the name is taken; putting it back takes the same care as the real trash.
class FolderTrash {
public:
    FolderTrash();
    ~FolderTrash();
    FolderTrash(const FolderTrash&) = delete;
    FolderTrash& operator=(const FolderTrash&) = delete;

    const FileTrash& Seam() const { return m_seam; }
    // The folder, made if it was not yet.
    QString Folder();

    // While set, the trash takes nothing and gives this as the reason.
    std::optional<QString> refusal;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    FileTrash m_seam;
};

} // namespace stavemere::test
