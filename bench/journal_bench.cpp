// The journal's work timed, for scale beside its instruction counts (stavemere-bench-journal-
// count), at 100, 1,000 and 10,000 readings: each journal written once into a temporary folder,
// outside the timing. Reading the whole folder into the table, opening the journal page to its
// first paint with the first slice listed, one more letter typed into the search, and the
// statistics over every reading.
#include "app/journalloader.h"
#include "document/journalscan.h"
#include "journalwork.h"
#include "windowscenes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>

namespace stavemere {
namespace {

const QString& Journal(int readings) {
    static std::map<int, std::unique_ptr<bench::JournalOnDisk>> written;
    auto& journal = written[readings];
    if (!journal)
        journal = std::make_unique<bench::JournalOnDisk>(readings);
    return journal->Folder();
}

// A table with the whole journal in it, read once per size.
JournalTable& IndexedTable(int readings) {
    static std::map<int, std::unique_ptr<JournalTable>> tables;
    auto& table = tables[readings];
    if (!table) {
        table = std::make_unique<JournalTable>();
        bench::IndexJournal(Journal(readings), *table);
    }
    return *table;
}

template <typename Measured> void SetTime(benchmark::State& state, Measured measured) {
    QElapsedTimer clock;
    clock.start();
    measured();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::nanoseconds(clock.nsecsElapsed())).count());
}

void JournalIndex(benchmark::State& state) {
    const QString& folder = Journal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        JournalTable table;
        SetTime(state, [&] { bench::IndexJournal(folder, table); });
    }
}

void JournalPage(benchmark::State& state) {
    const QString& folder = Journal(static_cast<int>(state.range(0)));
    const int firstRows =
        static_cast<int>(JournalScanner(folder).ReadNext(JournalLoader::SliceSize).entries.size());
    constexpr int WaitLimitMs = 20000;
    test::TestProgram program;
    program.Start();
    const auto scene = bench::JournalPageScene(program, WaitLimitMs, folder, firstRows);
    for (auto _ : state) {
        scene->Prepare();
        bool painted = false;
        SetTime(state, [&] { painted = scene->Run(); });
        if (!painted) {
            state.SkipWithError("the journal page was never painted");
            break;
        }
    }
    scene->Prepare(); // the page's reader stops before the program goes
}

void JournalKeystroke(benchmark::State& state) {
    JournalTable& table = IndexedTable(static_cast<int>(state.range(0)));
    JournalFilter typed, oneMore;
    typed.words = QStringLiteral("ha");
    oneMore.words = QStringLiteral("hag");
    for (auto _ : state) {
        table.SetFilter(typed);
        SetTime(state, [&] { table.SetFilter(oneMore); });
    }
    table.SetFilter({});
}

void JournalStatistics(benchmark::State& state) {
    const std::vector<Reading> readings =
        bench::ShownReadings(IndexedTable(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::CountStatistics(readings));
}

BENCHMARK(JournalIndex)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(JournalPage)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(JournalKeystroke)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(JournalStatistics)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stavemere

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
