/*
 * Builds the arena from its design and binds its challenge buttons.
 */
#include "locations/arena_screen.h"

namespace varnok {

ArenaScreen::ArenaScreen(LocationContext context) : LocationScreen(arena::design(), context) { bindChallenges(); }

}  // namespace varnok
