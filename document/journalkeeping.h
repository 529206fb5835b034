#pragma once

#include "reading/keptreading.h"

#include <QString>
#include <variant>

namespace stavemere {

// Where the journal is kept unless the person picks another folder: "Stavemere" in their
// documents folder. Nothing makes it before a reading is kept there.
QString DefaultJournalFolder();

// Where a reading is kept in the journal.
struct KeptInJournal {
    QString path;
    // It was there already, in this file, which nothing wrote to.
    bool keptBefore = false;
};

// The place, or why the reading could not be kept, in words that follow
// "could not keep the reading:".
using KeptInJournalOrReason = std::variant<KeptInJournal, QString>;

// Keeps a reading in the journal at `folder` (made if it is missing), in a new file named for it
// (JournalFileName). A reading that is in the journal already, in any file of it with whatever
// notes, is not kept again. No file is ever replaced: where the name is taken, the reading gets
// the next free copy's name, and a file that takes the name in the moment before the reading
// gets it keeps it.
KeptInJournalOrReason KeepInJournal(const QString& folder, const KeptReading& kept);

} // namespace stavemere
