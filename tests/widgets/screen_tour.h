#pragma once

#include <functional>

#include "game_run.h"

namespace varnok::widget_tests {

// Walks the window through every screen of the game, with a fighter who passes every
// gate, and calls `visit` at each stop while the window shows it: the hub, its slot
// panel, the four locations, the Centre with its bars part filled and with its
// restore on offer, and a fight at its start, after an exchange and over.
// Each stop is named after the screen's form ("menu", "Bar", "Fight") with a suffix
// for a second state of the same screen ("menu-slots", "Centre-bars", "Fight-over").
void tourScreens(GameRun& run, const std::function<void(const char* stop)>& visit);

}  // namespace varnok::widget_tests
