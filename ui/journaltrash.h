#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QWidget;

namespace stavemere {

struct Dialogs;
struct FileTrash;

// Moves the journal's files to the desktop's trash at the person's word, and puts them back,
// the last one first, while the journal page that owns it is open. What goes wrong is told to
// the person in one line; a file that cannot go stays where it is.
class JournalTrash : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalTrash)

public:
    JournalTrash(QWidget& page, const FileTrash& trash, const Dialogs& dialogs);

    // True when the file went to the trash.
    bool MoveToTrash(const QString& path);
    // Puts the file moved last back where it was; true when it is back. When it cannot be (its
    // name is taken now, say) it stays the next to put back, so that the person can clear the
    // way and undo again rather than have an older file come back instead.
    bool Undo();
    bool CanUndo() const { return !m_moved.empty(); }
    // Where the file that Undo would put back was; empty when there is none.
    QString NextToPutBack() const;

signals:
    void movedToTrash(const QString& path);
    void putBack(const QString& path);
    void canUndoChanged(bool canUndo);

private:
    struct Moved {
        QString originalPath;
        QString pathInTrash;
    };

    QWidget& m_page;
    const FileTrash& m_trash;
    const Dialogs& m_dialogs;
    std::vector<Moved> m_moved;
};

} // namespace stavemere
