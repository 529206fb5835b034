#pragma once

#include <QString>

namespace stavemere {

struct Reading;

// When the reading was cast, in the person's own way of writing dates and times.
QString CastTimeText(const Reading& reading);
// "Reading for Astrid, cast 14 December 2026 at 10:30": a printed or saved reading's title.
QString ReadingTitle(const Reading& reading);
// The name a save proposes: who asked and when, with nothing a file system refuses.
QString SuggestedReadingFileName(const Reading& reading);
// The frame's title while it shows a reading opened from a file.
QString KeptReadingCaption(const Reading& reading);
// The frame's title while it shows a reading the person cast by hand, fresh or kept.
QString HandCastCaption();

// What the person is told when keeping or opening fails; `reason` is in plain words.
QString CouldNotSave(const QString& fileName, const QString& reason);
QString CouldNotOpen(const QString& fileName, const QString& reason);
QString CouldNotPrint();

} // namespace stavemere
