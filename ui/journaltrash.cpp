/*
 * Moves journal files to the trash through FileTrash and keeps a stack of where each one went, so
 * Undo restores the last first; a failure is told through Dialogs and leaves the stack as it was.
 */
#include "ui/journaltrash.h"

#include "app/dialogs.h"
#include "app/filetrash.h"
#include "app/keptreadingtexts.h"

#include <QFileInfo>
#include <QWidget>

namespace stavemere {

JournalTrash::JournalTrash(QWidget& page, const FileTrash& trash, const Dialogs& dialogs)
    : QObject(&page), m_page(page), m_trash(trash), m_dialogs(dialogs) {}

bool JournalTrash::MoveToTrash(const QString& path) {
    const InTrashOrReason moved = m_trash.moveToTrash(path);
    if (const QString* reason = std::get_if<QString>(&moved)) {
        m_dialogs.tellProblem(m_page, CouldNotMoveToTrash(QFileInfo(path).fileName(), *reason));
        return false;
    }
    m_moved.push_back({path, std::get<InTrash>(moved).path});
    emit movedToTrash(path);
    // canUndoChanged fires only when the stack goes from empty to one entry.
    if (m_moved.size() == 1)
        emit canUndoChanged(true);
    return true;
}

bool JournalTrash::Undo() {
    if (m_moved.empty())
        return false;
    // A copy, since pop_back frees the entry whose path the signal still sends.
    const Moved last = m_moved.back();
    if (const std::optional<QString> problem =
            m_trash.restoreFromTrash(last.pathInTrash, last.originalPath)) {
        m_dialogs.tellProblem(m_page,
                              CouldNotPutBack(QFileInfo(last.originalPath).fileName(), *problem));
        return false;
    }
    m_moved.pop_back();
    emit putBack(last.originalPath);
    if (m_moved.empty())
        emit canUndoChanged(false);
    return true;
}

QString JournalTrash::NextToPutBack() const {
    return m_moved.empty() ? QString() : m_moved.back().originalPath;
}

} // namespace stavemere
