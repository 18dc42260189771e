// Opening and leaving each screen in the window: the core's part, the widgets built
// for the screen, one frame painted as the event loop paints it, and the widgets let
// go again.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_game.h"
#include "qt/fonts.h"
#include "qt/game_window.h"
#include "window_frames.h"

namespace varnok::bench {
namespace {

void settle(GameWindow& window) {
    window.refresh();
    finishEventLoopTurn();
}

void OpenAndLeaveScreenInWindow(benchmark::State& state) {
    const std::string_view screen = kScreens[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(screen));
    BenchGame run;
    GameWindow window(run.game);
    window.show();
    finishEventLoopTurn();
    FrameCounter counter(window);
    for (auto _ : state) {
        run.open(screen);
        settle(window);
        run.leave(screen);
        settle(window);
    }
    state.counters["frames_each_way"] =
        benchmark::Counter(static_cast<double>(counter.frames) / (2.0 * static_cast<double>(state.iterations())));
}
BENCHMARK(OpenAndLeaveScreenInWindow)->DenseRange(0, static_cast<int>(kScreens.size()) - 1);

// Bringing the window up to date after an event that changed nothing on the screen:
// the cost every click and key adds to its rule. Range 0 is the hub, then each screen.
void RefreshWithNothingChanged(benchmark::State& state) {
    const auto at = static_cast<std::size_t>(state.range(0));
    state.SetLabel(at == 0 ? std::string(screens::kHub) : std::string(kScreens[at - 1]));
    BenchGame run;
    GameWindow window(run.game);
    window.show();
    if (at > 0) run.open(kScreens[at - 1]);
    window.refresh();
    QCoreApplication::processEvents();
    for (auto _ : state) window.refresh();
}
BENCHMARK(RefreshWithNothingChanged)->DenseRange(0, static_cast<int>(kScreens.size()));

}  // namespace
}  // namespace varnok::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varnok::qtfonts::registerFaces(QStringLiteral(VARNOK_BUILT_FACES));
    QApplication::setFont(varnok::qtfonts::dialogFont());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
