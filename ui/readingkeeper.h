#pragma once

#include "app/keptfilekind.h"
#include "document/journalkeeping.h"
#include "ui/readingsheet.h"

#include <QObject>
#include <optional>

class QAction;
class QThread;
class QMenu;
class QTextEdit;
class QWidget;

namespace stavemere {

struct Dialogs;
class FrameView;
class ReadingPage;

// What a person can do to keep the reading the result page shows: save it as one of the kinds
// of file, print it, or copy it whole. Each waits for the reading to be complete; nothing is
// written or put on the clipboard unless the person asks.
class ReadingKeeper : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadingKeeper)

public:
    // The shortcuts (the platform's Save and Print) work wherever the page is showing.
    ReadingKeeper(ReadingPage& page, QTextEdit& readingBox, const Dialogs& dialogs,
                  FrameView& frame);
    ~ReadingKeeper() override;

    // The reading box's own menu (Copy, Select All) with the keeping commands after it.
    QMenu* ContextMenu(QPoint at);

    void SaveAs();
    void Print();
    void CopyReading();
    // Keeps the reading in the journal's folder, with no dialog; the frame's title says when it
    // is there. Looking through the journal for the same reading runs off the window's thread.
    void KeepInJournal();
    bool IsKeepingInJournal() const { return m_keeping != nullptr; }

signals:
    void keptInJournal(const QString& path);

private:
    QAction* AddAction(const QString& objectName, const QString& text, QKeySequence shortcut,
                       void (ReadingKeeper::*command)());
    BytesOrReason Contents(KeptFileKind kind) const;
    QString SuggestedFileName() const;
    QString Title() const;
    void Tell(const QString& message) const;
    void KeepingEnded();
    KeptReading Kept() const;

    ReadingPage& m_page;
    QTextEdit& m_box;
    const Dialogs& m_dialogs;
    FrameView& m_frame;
    QAction* m_save;
    QAction* m_print;
    QAction* m_copy;
    QAction* m_keep;
    QThread* m_keeping = nullptr;
    std::optional<KeptInJournalOrReason> m_keptResult; // written by m_keeping, read once it ends
};

} // namespace stavemere
