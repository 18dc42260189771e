// Opening and leaving each screen in the window: the core's part, the widgets built
// for the screen, one frame painted, and the widgets let go again.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include "bench_game.h"
#include "qt/fonts.h"
#include "qt/game_window.h"

namespace varnok::bench {
namespace {

void settle(GameWindow& window) {
    window.refresh();
    window.repaint();
    // What the event loop would do before the next event: posted events, and the
    // widgets of a screen left, which the window lets go later.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OpenAndLeaveScreenInWindow(benchmark::State& state) {
    const std::string_view screen = kScreens[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(screen));
    BenchGame run;
    GameWindow window(run.game);
    window.show();
    for (auto _ : state) {
        run.open(screen);
        settle(window);
        run.leave(screen);
        settle(window);
    }
}
BENCHMARK(OpenAndLeaveScreenInWindow)->DenseRange(0, static_cast<int>(kScreens.size()) - 1);

}  // namespace
}  // namespace varnok::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varnok::qtfonts::registerEmbeddedFaces();
    QApplication::setFont(varnok::qtfonts::dialogFont());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
