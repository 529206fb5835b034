#pragma once

#include "document/journalscan.h"

#include <QHash>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTextEdit;

namespace stavemere {

struct Dialogs;

// The notes of one reading of the journal, oldest first, and a box to write a new one. A note
// goes into the file only if the file is still as it was read; otherwise the person's words stay
// in the box and the page is asked to read the file again. Words typed for one reading wait
// there while another is shown.
class JournalNotesPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JournalNotesPanel)

public:
    // When a note is written.
    using Clock = std::function<std::chrono::sys_seconds()>;

    // 727 by 130 pixels, its place for the page to give.
    JournalNotesPanel(const Dialogs& dialogs, Clock clock, QWidget* parent = nullptr);

    void ShowEntry(const JournalEntry& entry);
    // Shows no reading: nothing to read, nothing to write to.
    void ShowNoEntry();
    const std::optional<JournalEntry>& Entry() const { return m_entry; }

    // Saves the box's words as a new note (Add Note, Ctrl+Return); true when they are in the
    // file. Words that are only spaces are no note.
    bool AddNote();

    QTextEdit* notesBox() const { return m_notes; }
    QTextEdit* newNoteBox() const { return m_newNote; }
    QPushButton* addButton() const { return m_add; }

signals:
    // The note is in the file; `entry` is the file as now kept, with its new fingerprint.
    void entrySaved(const JournalEntry& entry);
    // The file was not as it was read (or could not be written): read it again and show it.
    void reloadWanted(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowNotes();
    void KeepDraft();
    void UpdateAddButton();

    const Dialogs& m_dialogs;
    Clock m_clock;
    std::optional<JournalEntry> m_entry;
    QHash<QString, QString> m_drafts; // by path, for readings not shown now
    QTextEdit* m_notes = nullptr;
    QTextEdit* m_newNote = nullptr;
    QPushButton* m_add = nullptr;
};

} // namespace stavemere
