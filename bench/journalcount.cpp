// Counts the journal's work in instructions under callgrind, with counting switched on only
// around the measured part (as stavemere-bench-count does for the windows), on a journal folder
// written beforehand (stavemere-journalgen):
//   valgrind --tool=callgrind --instr-atstart=no stavemere-bench-journal-count PART FOLDER ROUNDS
// PART is Index (every file read into the table), Page (opening the journal page to its first
// paint with the first slice of readings listed), Keystroke (the search narrowed from "ha" to
// "hag" over every reading) or Statistics (the statistics over every reading). The first round
// is not counted: it makes what later rounds find ready, as a timed benchmark's repetitions do.
//   stavemere-bench-journal-count Memory FOLDER
// prints the resident bytes the table holds per reading, once the heap has given back what it
// holds free and once as left, and the readings; outside valgrind.
#include "app/journalloader.h"
#include "document/journalscan.h"
#include "journalwork.h"
#include "testprogram.h"
#include "windowscenes.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

using namespace stavemere;

namespace {

// Runs `measured` once uncounted and `rounds` times counted, each after `prepare`.
template <typename Prepare, typename Measured>
void CountRounds(int rounds, Prepare prepare, Measured measured) {
    for (int round = 0; round <= rounds; ++round) {
        prepare();
        if (round > 0)
            CALLGRIND_START_INSTRUMENTATION;
        measured();
        if (round > 0)
            CALLGRIND_STOP_INSTRUMENTATION;
    }
}

int CountPage(const QString& folder, int rounds) {
    // The rows the first slice lists: its files less the bad ones among them.
    const int firstRows =
        static_cast<int>(JournalScanner(folder).ReadNext(JournalLoader::SliceSize).entries.size());
    test::TestProgram program;
    program.Start();
    // Callgrind runs the program some fifty times slower, and slower still on a busy machine.
    constexpr int WaitLimitMs = 600000;
    const auto scene = bench::JournalPageScene(program, WaitLimitMs, folder, firstRows);
    bool painted = true;
    CountRounds(
        rounds, [&] { scene->Prepare(); }, [&] { painted = painted && scene->Run(); });
    if (!painted) {
        std::fputs("stavemere-bench-journal-count: the journal page was never painted\n", stderr);
        return 1;
    }
    return 0;
}

// Each measured after giving back what the heap holds free, so only what is held is counted.
// What the first reading pays once for all (the time zone's rules, the lore's tables) is paid
// before, so that it is not spread over the readings.
void PrintMemory(const QString& folder) {
    {
        JournalTable first;
        bench::IndexFirstFiles(folder, 1, first);
    }
    malloc_trim(0);
    const long before = bench::ResidentBytes();
    JournalTable table;
    bench::IndexJournal(folder, table);
    const long left = bench::ResidentBytes();
    malloc_trim(0);
    const long held = bench::ResidentBytes();
    const int readings = std::max(table.HeldCount(), 1);
    std::printf("%ld %ld %d\n", (held - before) / readings, (left - before) / readings, readings);
}

int Usage() {
    std::fputs(
        "usage: stavemere-bench-journal-count Index|Page|Keystroke|Statistics FOLDER ROUNDS\n"
        "       stavemere-bench-journal-count Memory FOLDER\n",
        stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() < 2)
        return Usage();
    const QString& part = arguments[0];
    const QString& folder = arguments[1];
    if (part == QLatin1String("Memory") && arguments.size() == 2) {
        PrintMemory(folder);
        return 0;
    }
    const int rounds = arguments.size() == 3 ? arguments[2].toInt() : 0;
    if (rounds < 1)
        return Usage();
    if (part == QLatin1String("Page"))
        return CountPage(folder, rounds);

    std::unique_ptr<JournalTable> table;
    if (part == QLatin1String("Index")) {
        CountRounds(
            rounds, [&] { table = std::make_unique<JournalTable>(); },
            [&] { bench::IndexJournal(folder, *table); });
        return 0;
    }
    table = std::make_unique<JournalTable>();
    bench::IndexJournal(folder, *table);
    if (part == QLatin1String("Keystroke")) {
        JournalFilter typed, oneMore;
        typed.words = QStringLiteral("ha");
        oneMore.words = QStringLiteral("hag");
        CountRounds(
            rounds, [&] { table->SetFilter(typed); }, [&] { table->SetFilter(oneMore); });
        return 0;
    }
    if (part == QLatin1String("Statistics")) {
        const std::vector<Reading> readings = bench::ShownReadings(*table);
        long figure = 0;
        CountRounds(
            rounds, [] {}, [&] { figure += bench::CountStatistics(readings); });
        return figure > 0 ? 0 : 1;
    }
    return Usage();
}
