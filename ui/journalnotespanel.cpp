/*
 * Shows the notes of one journal reading and lets the person add a new one. ShowEntry and
 * ShowNoEntry change the reading shown; before either does, KeepDraft files the new-note box's
 * words under the old path in m_drafts, and ShowEntry takes back any draft kept for the path it
 * shows. AddNote appends a note stamped by the clock and hands the whole list to SaveNotes along
 * with the fingerprint read with the entry. On success the returned entry becomes current; on
 * failure the reason is shown and reloadWanted is emitted. An event filter on the new-note box
 * turns Ctrl+Return into AddNote.
 */
#include "ui/journalnotespanel.h"

#include "app/dialogs.h"
#include "app/keptreadingtexts.h"
#include "document/journalnotes.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/controltable.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace stavemere {

namespace {
using enum ControlKind;

constexpr FontSpec TextFont{8.25};
constexpr FontSpec CaptionFont{8.25, true};
constexpr FontSpec ButtonFont{9};

struct NotesPanelControls {
    ControlDesign lblNotes;
    ControlDesign txtNotes;
    ControlDesign lblNewNote;
    ControlDesign txtNewNote;
    ControlDesign cmdAddNote;
};

// 727 by 130 pixels: the notes on the left, the new one on the right with its button below.
constexpr NotesPanelControls Controls{
    .lblNotes = {"lblNotes", Label, {0, 0, 6600, 210}, CaptionFont, "Notes"},
    .txtNotes = {"txtNotes", TextBox, {0, 240, 6600, 1710}, TextFont},
    .lblNewNote = {"lblNewNote", Label, {6780, 0, 4125, 210}, CaptionFont, "New note"},
    .txtNewNote = {"txtNewNote", TextBox, {6780, 240, 4125, 1215}, TextFont},
    .cmdAddNote = {"cmdAddNote", Button, {9600, 1545, 1305, 405}, ButtonFont, "Add Note"},
};
// 10905 by 1950 twips, the size the constructor gives the panel: the right edge of the new-note
// box (6780 + 4125) and the bottom of the notes box (240 + 1710).
constexpr TwipsRect PanelPlace{0, 0, 10905, 1950};
constexpr int NoteSpacing = 90; // twips between one note and the next

// Black on white whatever the desktop's theme, as the design draws every page.
void UseDesignColours(QWidget* widget) {
    QPalette palette = widget->palette();
    const QColor white = ColourFromValue(colours::White);
    const QColor black = ColourFromValue(colours::Black);
    palette.setColor(QPalette::Window, white);
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::WindowText, black);
    palette.setColor(QPalette::Text, black);
    widget->setPalette(palette);
}

// The caption's text becomes the box's accessible name. The box accepts plain text only, Tab moves
// focus instead of typing a tab, and there is no horizontal scroll bar.
QTextEdit* MakeTextBox(QWidget* parent, const ControlDesign& box, QLabel* caption) {
    auto* edit = Place(new QTextEdit(parent), box);
    edit->setAccessibleName(caption->text());
    caption->setBuddy(edit);
    edit->setAcceptRichText(false);
    edit->setTabChangesFocus(true);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    KeepFrameWhole(edit);
    return edit;
}

// Return or keypad Enter with Ctrl as the only modifier. The keypad flag is masked out so that
// Ctrl with keypad Enter counts, while Ctrl+Shift+Return does not.
bool IsAddKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}
} // namespace

// BuildControls must run before ShowNoEntry, which uses the boxes and the button. With no entry
// yet, ShowNoEntry keeps no draft and leaves the panel with nothing to write to.
JournalNotesPanel::JournalNotesPanel(const Dialogs& dialogs, Clock clock, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_clock(std::move(clock)) {
    setObjectName(QStringLiteral("JournalNotesPanel"));
    resize(Px(PanelPlace).size());
    setFont(DesignFont(TextFont));
    setAutoFillBackground(true);
    UseDesignColours(this);
    BuildControls();
    ShowNoEntry();
}

void JournalNotesPanel::BuildControls() {
    m_notes = MakeTextBox(this, Controls.txtNotes, Place(new QLabel(this), Controls.lblNotes));
    m_notes->setReadOnly(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_newNote =
        MakeTextBox(this, Controls.txtNewNote, Place(new QLabel(this), Controls.lblNewNote));
    // The filter lets eventFilter see the box's key events before the box itself does.
    m_newNote->installEventFilter(this);
    // Each edit re-checks whether there is anything to add.
    connect(m_newNote, &QTextEdit::textChanged, this, &JournalNotesPanel::UpdateAddButton);

    m_add = MakeButton(this, Controls.cmdAddNote);
    connect(m_add, &QPushButton::clicked, this, &JournalNotesPanel::AddNote);
}

void JournalNotesPanel::ShowEntry(const JournalEntry& entry) {
    // The same file read again keeps what is in the box; another brings back its own draft.
    if (!m_entry || m_entry->path != entry.path) {
        // KeepDraft runs while m_entry still holds the old reading, so the words are filed under
        // its path. take() removes the new path's draft and gives an empty string when there is
        // none, which clears the box.
        KeepDraft();
        m_newNote->setPlainText(m_drafts.take(entry.path));
    }
    // Replaced even for the same path, so a file read again brings its current notes and
    // fingerprint.
    m_entry = entry;
    m_newNote->setEnabled(true);
    ShowNotes();
    UpdateAddButton();
}

void JournalNotesPanel::ShowNoEntry() {
    // The draft is kept before the entry is dropped; afterwards KeepDraft would have no path to
    // file it under.
    KeepDraft();
    m_entry.reset();
    m_newNote->clear();
    m_newNote->setEnabled(false);
    m_notes->clear();
    UpdateAddButton();
}

void JournalNotesPanel::KeepDraft() {
    if (!m_entry)
        return;
    // Words that are only spaces are not kept. ShowEntry has already taken this path's earlier
    // draft out of the table, so a box left blank leaves no draft behind.
    if (const QString draft = m_newNote->toPlainText(); !draft.trimmed().isEmpty())
        m_drafts.insert(m_entry->path, draft);
}

void JournalNotesPanel::ShowNotes() {
    // Sorts a copy, leaving the entry's order alone. The sort is stable, so notes with the same
    // time keep their order in the file.
    std::vector<Note> notes = m_entry->kept.notes;
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return a.writtenAt < b.writtenAt; });
    m_notes->clear();
    // Written piece by piece, never as markup: a note's text is shown as it was typed.
    QTextCursor cursor(m_notes->document());
    QTextCharFormat when;
    when.setFontWeight(QFont::Bold);
    const QTextCharFormat words;
    QTextBlockFormat apart;
    apart.setTopMargin(Px(NoteSpacing));
    for (const Note& note : notes) {
        // Each note after the first opens a new block with NoteSpacing above it; the first note
        // uses the document's existing empty block.
        if (!cursor.atStart())
            cursor.insertBlock(apart);
        cursor.insertText(TimeText(note.writtenAt), when);
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QString::fromStdU16String(note.text), words);
    }
    // Scrolled to the end so that the newest note, which is last, is in view.
    m_notes->verticalScrollBar()->setValue(m_notes->verticalScrollBar()->maximum());
}

void JournalNotesPanel::UpdateAddButton() {
    // The button is enabled only while there is a reading and some text that is not just spaces.
    m_add->setEnabled(m_entry && !m_newNote->toPlainText().trimmed().isEmpty());
}

bool JournalNotesPanel::AddNote() {
    const QString text = m_newNote->toPlainText();
    // Checked again here because Ctrl+Return reaches AddNote without going through the button.
    if (!m_entry || text.trimmed().isEmpty())
        return false;
    const QString path = m_entry->path;
    std::vector<Note> notes = m_entry->kept.notes;
    // The note keeps the text as typed, untrimmed.
    notes.push_back({m_clock(), text.toStdU16String()});
    // SaveNotes gets the reading as kept, the fingerprint from when it was read, and the full new
    // list; it returns either the entry as now written or a reason.
    const JournalEntryOrReason saved = SaveNotes(path, m_entry->kept, m_entry->fingerprint, notes);
    if (const QString* reason = std::get_if<QString>(&saved)) {
        m_dialogs.tellProblem(*this, CouldNotSaveNotes(QFileInfo(path).fileName(), *reason));
        // The box is not cleared, so the person's words stay, and the page is asked to read the
        // file again.
        emit reloadWanted(path);
        return false;
    }
    // The returned entry carries the new fingerprint, so the next note is checked against the file
    // as just written.
    m_entry = std::get<JournalEntry>(saved);
    m_newNote->clear();
    ShowNotes();
    emit entrySaved(*m_entry);
    return true;
}

bool JournalNotesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_newNote) {
        // Claimed before any shortcut of the window's can take it.
        if (event->type() == QEvent::ShortcutOverride &&
            IsAddKey(static_cast<const QKeyEvent&>(*event))) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && IsAddKey(static_cast<const QKeyEvent&>(*event))) {
            // The key is consumed whether or not the save succeeds, so Ctrl+Return never puts a
            // new line into the note.
            AddNote();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace stavemere
