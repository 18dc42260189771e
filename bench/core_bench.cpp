// The core's own costs: a fight exchange against its random draws, opening and
// leaving each screen, and the number-text conversions.

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "character/number_text.h"
#include "fight/fight_design.h"

namespace varnok::bench {
namespace {

void FightExchange(benchmark::State& state) {
    BenchGame run;
    run.openEndlessFight();
    for (auto _ : state) {
        const Outcome done = run.game.click(fight::kOkButton);
        benchmark::DoNotOptimize(done.ok);
    }
    state.counters["draws_per_exchange"] =
        benchmark::Counter(static_cast<double>(run.random.draws) / static_cast<double>(state.iterations()));
}
BENCHMARK(FightExchange);

// One draw as the exchange makes it: from the game's source, through the interface.
void RandomDraw(benchmark::State& state) {
    CountingRandomSource random;
    RandomSource& source = random;
    for (auto _ : state) benchmark::DoNotOptimize(draw(source, 5, 1));
}
BENCHMARK(RandomDraw);

void OpenAndLeaveScreen(benchmark::State& state) {
    const std::string_view screen = kScreens[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(screen));
    BenchGame run;
    for (auto _ : state) {
        run.open(screen);
        run.leave(screen);
    }
}
BENCHMARK(OpenAndLeaveScreen)->DenseRange(0, static_cast<int>(kScreens.size()) - 1);

void ParseNumber(benchmark::State& state) {
    const char* texts[] = {"200", "-5", "123456788922", "Fighter"};
    const char* text = texts[state.range(0)];
    state.SetLabel(text);
    for (auto _ : state) benchmark::DoNotOptimize(parseNumber(text));
}
BENCHMARK(ParseNumber)->DenseRange(0, 3);

void FormatNumber(benchmark::State& state) {
    const double values[] = {200, -5, 123456788922.0, 1e20};
    const double value = values[state.range(0)];
    state.SetLabel(formatNumber(value));
    for (auto _ : state) benchmark::DoNotOptimize(formatNumber(value));
}
BENCHMARK(FormatNumber)->DenseRange(0, 3);

}  // namespace
}  // namespace varnok::bench

BENCHMARK_MAIN();
