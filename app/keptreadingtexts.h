#pragma once

#include <QString>
#include <chrono>

namespace stavemere {

struct Reading;

// "14 December 2026 at 10:30": a moment in the person's own way of writing dates and times.
QString TimeText(std::chrono::sys_seconds at);
// When the reading was cast, as TimeText writes it.
QString CastTimeText(const Reading& reading);
// "Reading for Astrid, cast 14 December 2026 at 10:30": a printed or saved reading's title.
QString ReadingTitle(const Reading& reading);
// The name a save proposes: who asked and when, with nothing a file system refuses.
QString SuggestedReadingFileName(const Reading& reading);
// The frame's title while it shows a reading opened from a file.
QString KeptReadingCaption(const Reading& reading);
// The frame's title once a reading is in the journal: just kept there, or found there already.
QString InJournalCaption(const Reading& reading, bool keptBefore);
// The frame's title while it shows a reading the person cast by hand, fresh or kept.
QString HandCastCaption();

// What the person is told when keeping or opening fails; `reason` is in plain words.
QString CouldNotSave(const QString& fileName, const QString& reason);
QString CouldNotOpen(const QString& fileName, const QString& reason);
QString CouldNotPrint();
QString CouldNotKeepInJournal(const QString& reason);
QString CouldNotSaveNotes(const QString& fileName, const QString& reason);
QString CouldNotMoveToTrash(const QString& fileName, const QString& reason);
QString CouldNotPutBack(const QString& fileName, const QString& reason);

} // namespace stavemere
