// The reading engine alone, without windows: casting and composing the written reading of
// each spread, and the reference page's text, into a box that keeps nothing and into the
// recording fake that keeps every run.
#include "lore/lore.h"
#include "reading/casting.h"
#include "reading/randomsource.h"
#include "reading/readingreport.h"
#include "reading/richtext.h"
#include "reading/runereference.h"
#include "recordingrichtext.h"

#include <benchmark/benchmark.h>

namespace stavemere {
namespace {

// Counts positions like a real box, so the writers' caret and selection work, and keeps
// nothing else.
class NullRichText final : public RichText {
public:
    void Clear() override { m_length = 0; }
    void SetCaret(int) override {}
    void SetSelectionLength(int) override {}
    int TextLength() const override { return m_length; }
    void SetFontName(std::u16string_view) override {}
    void SetFontSize(double) override {}
    void SetBold(bool) override {}
    void SetUnderline(bool) override {}
    void SetColour(Rgb) override {}
    void SetParagraphIndent(int) override {}
    void InsertText(std::u16string_view text) override {
        m_length += static_cast<int>(text.size());
    }
    void InsertPicture(PictureRef) override { ++m_length; }
    void InsertRule() override { ++m_length; }
    int TextHeightAboveLastLine() override { return 0; }

private:
    int m_length = 0;
};

template <typename Box> void CastAndReport(benchmark::State& state) {
    const Lore& lore = CompiledLore();
    const SpreadType spread = AllSpreadTypes.at(static_cast<std::size_t>(state.range(0)));
    ClockSeededRandom random;
    Box box;
    const Querent querent{u"Astrid", u"12 March 1990", u"Should I take the new post?"};
    for (auto _ : state) {
        box.Clear();
        WriteReportHeader(box, lore, querent, spread);
        for (const Stone& stone : CastSpread(random, spread))
            AppendStoneBlock(box, lore, stone.rune, stone.facing);
        FinishReport(box);
        benchmark::DoNotOptimize(box.TextLength());
    }
    state.SetLabel(std::string(lore.SpreadNames[spread].begin(), lore.SpreadNames[spread].end()));
}

template <typename Box> void ReferenceText(benchmark::State& state) {
    const Lore& lore = CompiledLore();
    Box box;
    for (auto _ : state) {
        box.Clear();
        BuildAllRunesText(box, lore);
        benchmark::DoNotOptimize(box.TextLength());
    }
}

BENCHMARK(CastAndReport<NullRichText>)->DenseRange(0, SpreadCount - 1);
BENCHMARK(CastAndReport<testing::RecordingRichText>)->DenseRange(0, SpreadCount - 1);
BENCHMARK(ReferenceText<NullRichText>);
BENCHMARK(ReferenceText<testing::RecordingRichText>);

} // namespace
} // namespace stavemere

BENCHMARK_MAIN();
