// The program's windows under the offscreen platform: a Cross reading from the click on Next
// to the painted result window, the reference page from the command to its painted view, and
// the stone picture store. bench/run divides the window figures by the empty window's start-up.
#include "app/form.h"
#include "app/mdiform1.h"
#include "app/registry.h"
#include "app/wizardstate.h"
#include "art/artpaths.h"
#include "art/stonepictures.h"
#include "entrypage.h"
#include "lore/spreadslots.h"
#include "testprogram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

namespace stavemere {
namespace {

constexpr int WaitLimitMs = 10000;

// Runs the event loop until a widget inside `page()` is painted while `done()` holds.
// Returns false when that does not happen within the wait limit.
class PaintWaiter final : public QObject {
public:
    PaintWaiter(std::function<QWidget*()> page, std::function<bool()> done)
        : m_page(std::move(page)), m_done(std::move(done)) {
        qApp->installEventFilter(this);
    }
    ~PaintWaiter() override { qApp->removeEventFilter(this); }

    bool Wait() {
        if (!m_painted) {
            QTimer::singleShot(WaitLimitMs, &m_loop, &QEventLoop::quit);
            m_loop.exec();
        }
        return m_painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_painted)
            return false;
        QWidget* page = m_page();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (page && widget && (widget == page || page->isAncestorOf(widget)) && m_done()) {
            m_painted = true;
            m_loop.quit();
        }
        return false;
    }

private:
    std::function<QWidget*()> m_page;
    std::function<bool()> m_done;
    QEventLoop m_loop;
    bool m_painted = false;
};

void SetIterationTime(benchmark::State& state, const QElapsedTimer& clock) {
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::nanoseconds(clock.nsecsElapsed())).count());
}

void CrossReading(benchmark::State& state) {
    constexpr SpreadType Cross = 0;
    constexpr StoneType Jade = 2;
    test::TestProgram program;
    program.Start();
    Registry& forms = program.Windows();
    const auto castDone = [&] {
        int drawn = 0;
        for (GridSlot slot = 0; slot < GridSlotCount; ++slot)
            drawn += program.State().Cast.DrawnRunes[std::size_t(slot)] != 0 ? 1 : 0;
        int inSpread = 0;
        for (GridSlot slot = 0; slot < GridSlotCount; ++slot)
            inSpread += SlotInSpread(Cross, slot) ? 1 : 0;
        return drawn == inSpread;
    };
    for (auto _ : state) {
        program.Frame().mnuRestart_Click();
        test::TestProgram::Settle();
        const test::EntryPage entry(program);
        entry.Choose(Jade, Cross);
        QPushButton* next = entry.Button("cmdNext");
        test::TestProgram::Settle();

        PaintWaiter painted([&] { return forms.Loaded(FormId::Result); }, castDone);
        QElapsedTimer clock;
        clock.start();
        next->click();
        if (!painted.Wait()) {
            state.SkipWithError("the result window was never painted with its reading");
            break;
        }
        SetIterationTime(state, clock);
    }
}

void ReferencePage(benchmark::State& state) {
    test::TestProgram program;
    program.Start();
    Registry& forms = program.Windows();
    for (auto _ : state) {
        program.Frame().mnuRestart_Click();
        test::TestProgram::Settle();

        PaintWaiter painted([&] { return forms.Loaded(FormId::All); }, [] { return true; });
        QElapsedTimer clock;
        clock.start();
        program.Frame().mnuViewAll_Click();
        if (!painted.Wait()) {
            state.SkipWithError("the reference page was never painted");
            break;
        }
        SetIterationTime(state, clock);
    }
}

// Walks all 125 pictures so no one JPEG's size dominates.
struct PictureWalk {
    StoneType stone = 0;
    RuneIndex rune = 1;
    void Next() {
        if (++rune > RuneCount) {
            rune = 1;
            stone = StoneType((stone + 1) % StoneTypeCount);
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
