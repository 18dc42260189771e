/*
 * Builds the game on its services first, then ties those services to the window made from it.
 */
#include "qt/windowed_game.h"

namespace varnok {

WindowedGame::WindowedGame(RandomSource& random, SettingsStore& store)
    : game_(Services{random, messages_, store, programEnd_}), window_(game_) {
    messages_.setParent(&window_);
    messages_.setBeforeShow([this] { window_.refresh(); });
    programEnd_.setWindow(&window_);
}

}  // namespace varnok
