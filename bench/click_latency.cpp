// The time from a click on "OK" in a fight to the frame that shows its exchange, in the
// real window on a real X server. The press and the release go in as the window
// system's input; the click is timed from its release until every frame it causes has
// been flushed to the server, as start-up counts its first frame. The fight lasts the
// whole run. Prints the median and quartiles over many clicks, as JSON.
// usage: varnok_click_latency [CLICKS]

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_game.h"
#include "qt/fonts.h"
#include "qt/form_view.h"
#include "qt/game_window.h"
#include "window_frames.h"

namespace varnok::bench {
namespace {

using Clock = std::chrono::steady_clock;

double quantile(std::vector<double> sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

int measure(int clicks) {
    BenchGame run;
    run.openEndlessFight();
    GameWindow window(run.game);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "varnok_click_latency: the window was never shown\n");
        return 1;
    }
    auto* ok = window.currentView()->findChild<QPushButton*>(QString::fromLatin1(fight::kOkButton.data()));
    if (ok == nullptr || !ok->isVisible()) {
        std::fprintf(stderr, "varnok_click_latency: no \"OK\" button on the fight screen\n");
        return 1;
    }
    QWindow* const handle = window.windowHandle();
    const QPoint centre = ok->mapTo(&window, ok->rect().center());
    FrameCounter counter(window);

    constexpr int kWarmUp = 50;
    std::vector<double> latencies;
    latencies.reserve(static_cast<std::size_t>(clicks));
    long long clickFrames = 0;
    for (int i = 0; i < kWarmUp + clicks; ++i) {
        // The press and the frame of the pressed button come well before the release
        // when a player clicks; the button acts on the release.
        QTest::mousePress(handle, Qt::LeftButton, {}, centre);
        QCoreApplication::processEvents();
        const long long drawsBefore = run.random.draws;
        const long long framesBefore = counter.frames;
        const Clock::time_point start = Clock::now();
        QTest::mouseRelease(handle, Qt::LeftButton, {}, centre);
        // The button draws itself released at once, then the exchange's frame follows.
        // Each frame is flushed as soon as it is painted, within the event that brings
        // it; the click's frames are all out once a turn of the event loop paints no more.
        long long seen = 0;
        do {
            seen = counter.frames;
            QCoreApplication::processEvents();
        } while (counter.frames != seen);
        const Clock::time_point end = Clock::now();
        if (counter.frames == framesBefore) {
            std::fprintf(stderr, "varnok_click_latency: click %d on \"OK\" painted no frame\n", i + 1);
            return 1;
        }
        if (run.random.draws == drawsBefore) {
            std::fprintf(stderr, "varnok_click_latency: click %d on \"OK\" made no exchange\n", i + 1);
            return 1;
        }
        if (i >= kWarmUp) {
            latencies.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            clickFrames += counter.frames - framesBefore;
        }
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("{\"clicks\": %d, \"frames_per_click\": %.2f, \"median_ms\": %.3f, \"q1_ms\": %.3f, \"q3_ms\": %.3f}\n",
                clicks, static_cast<double>(clickFrames) / clicks, quantile(latencies, 0.5), quantile(latencies, 0.25),
                quantile(latencies, 0.75));
    return 0;
}

}  // namespace
}  // namespace varnok::bench

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    varnok::qtfonts::registerFaces(QStringLiteral(VARNOK_BUILT_FACES));
    QApplication::setFont(varnok::qtfonts::dialogFont());
    int clicks = 1000;
    if (argc == 2) {
        try {
            clicks = std::stoi(argv[1]);
        } catch (const std::exception&) {
            clicks = 0;
        }
    }
    if (argc > 2 || clicks < 1) {
        std::fprintf(stderr, "usage: varnok_click_latency [CLICKS]\n");
        return 2;
    }
    return varnok::bench::measure(clicks);
}
