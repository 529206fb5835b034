/*
 * Helpers that do the journal page's work without its window, for the benchmarks to time and
 * count. JournalOnDisk writes a generated journal into a temporary folder. IndexJournal and
 * IndexFirstFiles scan such a folder and pass each batch of entries through Put into a
 * JournalTable. ShownReadings then copies out what the table shows, for CountStatistics.
 * ResidentBytes reads the process's memory in RAM around these calls.
 */
#include "journalwork.h"

#include "app/journalloader.h"
#include "document/journalscan.h"
#include "journalgenerator.h"
#include "reading/journalstatistics.h"

#include <QFile>
#include <unistd.h>

namespace stavemere::bench {

namespace {

// As frmJournal::TakeReadings takes what its reader sent.
void Put(const std::vector<JournalEntry>& entries, JournalTable& table) {
    // Each entry is paired with its searchable form, and the table gets a whole batch in one Put
    // call, so it takes one batch per slice.
    std::vector<JournalRow> rows;
    rows.reserve(entries.size());
    for (const JournalEntry& entry : entries)
        rows.push_back({entry, MakeSearchable(entry.kept)});
    table.Put(std::move(rows));
}

} // namespace

// m_folder is taken from m_dir.path(), which works only because m_dir is declared first and so is
// built first. Any problem writing the journal stops the program, so no benchmark runs on a
// partial journal.
JournalOnDisk::JournalOnDisk(int readings) : m_folder(m_dir.path()) {
    if (const std::optional<QString> problem = test::WriteJournal(m_folder, readings, 1))
        qFatal("could not write the journal: %s", qPrintable(*problem));
}

void IndexJournal(const QString& folder, JournalTable& table) {
    JournalScanner scanner(folder);
    // Reads slice after slice until the scanner reports the folder finished.
    while (!scanner.finished())
        Put(scanner.ReadNext(JournalLoader::SliceSize).entries, table);
}

void IndexFirstFiles(const QString& folder, qsizetype count, JournalTable& table) {
    JournalScanner scanner(folder);
    // A single ReadNext, so only the first `count` files are read; PrintMemory uses 1.
    Put(scanner.ReadNext(count).entries, table);
}

std::vector<Reading> ShownReadings(const JournalTable& table) {
    std::vector<Reading> readings;
    for (const JournalRow* row : table.ShownRows())
        readings.push_back(row->entry.kept.reading);
    return readings;
}

long CountStatistics(std::span<const Reading> readings) {
    long figure =
        static_cast<long>(CountRunes(readings).runes.size() + CountFacings(readings).size());
    for (const SpreadType spread : AllSpreadTypes)
        figure += CountPlaces(readings, spread).readings;
    return figure;
}

long ResidentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("/proc/self/statm cannot be read");
    // Total pages, then resident pages.
    const QList<QByteArray> pages = statm.readAll().split(' ');
    // The second field, the resident pages, times the page size: 1,000 pages of 4,096 bytes give
    // 4,096,000. A missing field reads as 0.
    return pages.value(1).toLong() * sysconf(_SC_PAGESIZE);
}

} // namespace stavemere::bench
