#include "locations/arena_screen.h"

#include "form/form_design.h"
#include "form/screen_names.h"

namespace varnok {

ArenaScreen::ArenaScreen(LocationContext context)
    : LocationScreen(screens::kArena, "Арена",
                     {
                         label(location::kExplanation,
                               "На Арене вы не платите взнос. Вы просто участвуете в поединках с "
                               "крутейшими воинами, которые могут вас серьёзно покалечить в случае "
                               "вашего поражения.",
                               {240, 1560, 6375, 495}),
                     },
                     context) {}

}  // namespace varnok
