#pragma once

#include "document/journalscan.h"
#include "reading/keptreading.h"

#include <QString>
#include <variant>
#include <vector>

namespace stavemere {

// The file as now kept, or why the notes were not saved, in words that follow
// "could not save the notes:".
using JournalEntryOrReason = std::variant<JournalEntry, QString>;

// Writes `notes` in place of the notes of the reading kept at `path`, all at once. `asRead` and
// `readAs` are the reading and the fingerprint of the file as it was read (JournalEntry). If
// anything wrote to the file since, its bytes differ and it is left as they are: the person
// reads the file again before their notes go in. The reading itself is never changed; a file
// that holds another reading than `asRead` is refused. The entry returned carries the new
// fingerprint, for the next save.
JournalEntryOrReason SaveNotes(const QString& path, const KeptReading& asRead,
                               const FileFingerprint& readAs, const std::vector<Note>& notes);

} // namespace stavemere
