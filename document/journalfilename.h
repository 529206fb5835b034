#pragma once

#include "reading/reading.h"

#include <QString>
#include <QTimeZone>

namespace stavemere {

// The longest name a reading is kept under in the journal, in bytes of UTF-8: far below the 255
// any file system takes, leaving room for a long folder within Windows' 260 characters a path.
inline constexpr qsizetype LongestJournalFileName = 120;

// The name a reading is kept under in the journal, as a person looks for it in a list of files:
// when it was cast by their own clock, their name and the start of their question, such as
// "2026-12-14 1030 Ada - Will it rain.stavemere". What no file name may hold on Windows or
// Linux is left out, so any reading gets a name both take. `copy` above 1 tells apart readings
// that would have the same name: "... (2).stavemere".
QString JournalFileName(const Reading& reading, int copy = 1);

// The same by the clock of `zone` rather than this computer's.
QString JournalFileName(const Reading& reading, int copy, const QTimeZone& zone);

} // namespace stavemere
