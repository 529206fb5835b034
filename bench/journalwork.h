#pragma once

#include "reading/reading.h"
#include "ui/journaltable.h"

#include <QString>
#include <QTemporaryDir>
#include <span>
#include <vector>

namespace stavemere::bench {

// A journal of `readings` files written once, by the test journal's generator (seed 1), into a
// temporary folder that goes with it.
class JournalOnDisk {
public:
    explicit JournalOnDisk(int readings);
    const QString& Folder() const { return m_folder; }

private:
    QTemporaryDir m_dir;
    QString m_folder;
};

// What the journal page does with a folder, without its window: every file listed and read, a
// slice of JournalLoader::SliceSize at a time, as its reader does off the window's thread; each
// slice's readings made searchable and put into the table, as the page does with them.
void IndexJournal(const QString& folder, JournalTable& table);
// The same for the first `count` files alone.
void IndexFirstFiles(const QString& folder, qsizetype count, JournalTable& table);

// The readings the table shows, in its order: what the statistics are counted over.
std::vector<Reading> ShownReadings(const JournalTable& table);

// The journal's statistics over `readings`: the runes, their facings and, for each spread, its
// places. Returns a figure from each, so that nothing is left out as unused.
long CountStatistics(std::span<const Reading> readings);

// The bytes of memory the process holds in RAM now, as /proc/self/statm tells them.
long ResidentBytes();

} // namespace stavemere::bench
