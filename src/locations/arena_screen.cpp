#include "locations/arena_screen.h"

#include "form/form_design.h"

namespace varnok {

ArenaScreen::ArenaScreen(LocationContext context)
    : LocationScreen("Arena", "Арена",
                     {
                         label("Label1",
                               "На Арене вы не платите взнос. Вы просто участвуете в поединках с "
                               "крутейшими воинами, которые могут вас серьёзно покалечить в случае "
                               "вашего поражения.",
                               {240, 1560, 6375, 495}),
                     },
                     context) {}

}  // namespace varnok
