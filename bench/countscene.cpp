// Runs one window scene under callgrind with instruction counting switched on only while the
// scene's measured part runs, so the count holds that part alone, every thread included (the
// raster engine's helpers too). bench/run reads the count and divides it by the rounds.
//   valgrind --tool=callgrind --instr-atstart=no stavemere-bench-count CrossReading|ReferencePage
//   ROUNDS
// Outside valgrind the switches do nothing and the program simply runs the scene.
#include "testprogram.h"
#include "windowscenes.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc == 3 ? std::atoi(argv[2]) : 0;
    auto* makeScene =
        argc != 3                                    ? nullptr
        : std::strcmp(argv[1], "CrossReading") == 0  ? stavemere::bench::CrossReadingScene
        : std::strcmp(argv[1], "ReferencePage") == 0 ? stavemere::bench::ReferencePageScene
                                                     : nullptr;
    if (!makeScene || rounds < 1) {
        std::fputs("usage: stavemere-bench-count CrossReading|ReferencePage ROUNDS\n", stderr);
        return 2;
    }
    stavemere::test::TestProgram program;
    program.Start();
    // Callgrind runs the program some fifty times slower, and slower still on a busy machine.
    constexpr int WaitLimitMs = 600000;
    const auto scene = makeScene(program, WaitLimitMs);
    // The first run is not counted: it makes what every later run finds ready (font engines,
    // the page's pictures), as the timed benchmark's repetitions do.
    for (int round = 0; round <= rounds; ++round) {
        scene->Prepare();
        if (round > 0)
            CALLGRIND_START_INSTRUMENTATION;
        const bool painted = scene->Run();
        if (round > 0)
            CALLGRIND_STOP_INSTRUMENTATION;
        if (!painted) {
            std::fputs("stavemere-bench-count: the window was never painted\n", stderr);
            return 1;
        }
    }
    return 0;
}
