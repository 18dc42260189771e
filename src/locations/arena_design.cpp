#include "locations/arena_design.h"

#include "form/screen_names.h"
#include "locations/location_design.h"

namespace varnok::arena {

using location::challengeButton;
using screens::kArena;

FormDesign design() {
    return location::design(
        kArena, "Арена",
        {
            label(location::kExplanation,
                  "На Арене вы не платите взнос. Вы просто участвуете в поединках с крутейшими воинами, которые "
                  "могут вас серьёзно покалечить в случае вашего поражения.",
                  {240, 1560, 6375, 495}),
            frame(kChallengeFrame, "Вызвать на бой", {360, 2040, 6015, 3615}),
            // The column, top to bottom: each button and, to its right, the label that
            // announces the prize and the injuries (fixed captions: the fight uses the
            // roster's numbers). Most buttons belong to the frame; the others belong to
            // the window and lie on top of the frame.
            challengeButton(kArena, "Command2", {120, 240, 1575, 375}).in(kChallengeFrame),
            label("Label2", "250$  Калечит: Сила -20, Выносливость -11", {1800, 360, 4095, 255}).in(kChallengeFrame),
            challengeButton(kArena, "Command4", {480, 2760, 1575, 375}),
            label("Label10", "200$  Калечит: Сила -15, Выносливость -6", {1800, 820, 4095, 255}).in(kChallengeFrame),
            challengeButton(kArena, "Command5", {480, 3240, 1575, 375}),
            label("Label11", "213$  Калечит: Сила -20, Выносливость -15", {1800, 1230, 4095, 255}).in(kChallengeFrame),
            challengeButton(kArena, "Command3", {120, 1680, 1575, 375}).in(kChallengeFrame),
            label("Label12", "300$  Калечит: Сила -25, Выносливость -25", {1800, 1720, 4095, 255}).in(kChallengeFrame),
            challengeButton(kArena, "Command6", {120, 2160, 1575, 375}).in(kChallengeFrame),
            label("Label13", "120$  Калечит: Сила -5, Выносливость -20", {1800, 2200, 4095, 255}).in(kChallengeFrame),
            challengeButton(kArena, "Command7", {120, 2640, 1575, 375}).in(kChallengeFrame),
            label("Label14", "241$  Калечит: Сила -30, Выносливость -25", {1800, 2690, 4095, 255}).in(kChallengeFrame),
            challengeButton(kArena, "Command8", {120, 3120, 1575, 375}).in(kChallengeFrame),
            label("Label15", "160$  Калечит: Сила -16, Выносливость -19", {1800, 3190, 4095, 255}).in(kChallengeFrame),
        });
}

}  // namespace varnok::arena
