// The program's windows under the offscreen platform: a Cross reading from the click on Next
// to the painted result window, the reference page from the command to its painted view, and
// the stone picture store. bench/run divides the window figures by the text window's start-up.
#include "art/artpaths.h"
#include "art/stonepictures.h"
#include "windowscenes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <benchmark/benchmark.h>
#include <chrono>

namespace stavemere {
namespace {

// Times only Run(); a scene that never reaches its painted end stops the benchmark.
void TimeScene(benchmark::State& state,
               std::unique_ptr<bench::WindowScene> (*makeScene)(test::TestProgram&, int)) {
    constexpr int WaitLimitMs = 10000;
    test::TestProgram program;
    program.Start();
    const std::unique_ptr<bench::WindowScene> scene = makeScene(program, WaitLimitMs);
    for (auto _ : state) {
        scene->Prepare();
        QElapsedTimer clock;
        clock.start();
        if (!scene->Run()) {
            state.SkipWithError("the window was never painted");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::nanoseconds(clock.nsecsElapsed())).count());
    }
}

void CrossReading(benchmark::State& state) {
    TimeScene(state, bench::CrossReadingScene);
}

void ReferencePage(benchmark::State& state) {
    TimeScene(state, bench::ReferencePageScene);
}

// Walks all 125 pictures so no one JPEG's size dominates.
struct PictureWalk {
    StoneType stone = StoneType::Gold;
    RuneIndex rune = 1;
    void Next() {
        if (++rune > RuneCount) {
            rune = 1;
            stone = AllStoneTypes[static_cast<std::size_t>((ToIndex(stone) + 1) % StoneTypeCount)];
        }
    }
};

// A fresh store each time, so every request decodes.
void StonePictureFirst(benchmark::State& state) {
    PictureWalk walk;
    for (auto _ : state) {
        StonePictures store(1.0);
        benchmark::DoNotOptimize(store.StonePicture(walk.stone, walk.rune));
        walk.Next();
    }
}

// The toolkit's floor for the above: decoding the same JPEG straight from the resources.
void JpegDecodeFloor(benchmark::State& state) {
    PictureWalk walk;
    for (auto _ : state) {
        const QString path = art::ResourcePath(art::StonePictureFile(walk.stone, walk.rune));
        benchmark::DoNotOptimize(QPixmap::fromImage(QImageReader(path).read()));
        walk.Next();
    }
}

void StonePictureCached(benchmark::State& state) {
    StonePictures store(1.0);
    PictureWalk walk;
    for (int i = 0; i < StoneTypeCount * RuneCount; ++i, walk.Next())
        store.StonePicture(walk.stone, walk.rune);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.StonePicture(walk.stone, walk.rune));
        walk.Next();
    }
}

// The toolkit's floor for the above: handing out a copy of a pixmap already held.
void PixmapCopyFloor(benchmark::State& state) {
    const QPixmap held(art::StonePictureSize);
    for (auto _ : state) {
        QPixmap copy = held;
        benchmark::DoNotOptimize(copy);
    }
}

BENCHMARK(CrossReading)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReferencePage)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StonePictureFirst)->Unit(benchmark::kMicrosecond);
BENCHMARK(JpegDecodeFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(StonePictureCached);
BENCHMARK(PixmapCopyFloor);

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
