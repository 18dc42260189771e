#include "locations/arena_screen.h"

#include <array>

#include "form/form_design.h"
#include "form/screen_names.h"

namespace varnok {
namespace {

using arena::kChallengeFrame;

// One row of the challenge column: the button and, to its right, the label that
// announces the prize and the injuries. Most buttons belong to the frame; the
// others belong to the window and lie on top of the frame.
struct ArenaRow {
    std::string_view button;
    const char* opponent;
    bool inFrame;
    float buttonTop;  // in the frame when the button is in it, else in the window
    std::string_view label;
    float labelTop;  // in the frame
    const char* announcement;
};

constexpr float kFrameButtonLeft = 120;
constexpr float kWindowButtonLeft = 480;
constexpr float kLabelLeft = 1800;

// clang-format off
constexpr std::array<ArenaRow, 7> kRows = {{
    {"Command2", "Морбек",    true,  240,  "Label2",  360,  "250$  Калечит: Сила -20, Выносливость -11"},
    {"Command4", "Граус",     false, 2760, "Label10", 820,  "200$  Калечит: Сила -15, Выносливость -6"},
    {"Command5", "Бардон",    false, 3240, "Label11", 1230, "213$  Калечит: Сила -20, Выносливость -15"},
    {"Command3", "Эвира",     true,  1680, "Label12", 1720, "300$  Калечит: Сила -25, Выносливость -25"},
    {"Command6", "Ольмер",    true,  2160, "Label13", 2200, "120$  Калечит: Сила -5, Выносливость -20"},
    {"Command7", "Велеста",   true,  2640, "Label14", 2690, "241$  Калечит: Сила -30, Выносливость -25"},
    {"Command8", "Пу Дан Ги", true,  3120, "Label15", 3190, "160$  Калечит: Сила -16, Выносливость -19"},
}};
// clang-format on

std::vector<Control> ownControls() {
    std::vector<Control> controls = {
        label(location::kExplanation,
              "На Арене вы не платите взнос. Вы просто участвуете в поединках с крутейшими воинами, которые "
              "могут вас серьёзно покалечить в случае вашего поражения.",
              {240, 1560, 6375, 495}),
        frame(kChallengeFrame, "Вызвать на бой", {360, 2040, 6015, 3615}),
    };
    for (const ArenaRow& row : kRows) {
        Control challenger = button(row.button, row.opponent,
                                    {row.inFrame ? kFrameButtonLeft : kWindowButtonLeft, row.buttonTop, 1575, 375});
        if (row.inFrame) challenger.in(kChallengeFrame);
        controls.push_back(std::move(challenger));
        // Fixed captions: the fight uses the roster's numbers.
        controls.push_back(
            label(row.label, row.announcement, {kLabelLeft, row.labelTop, 4095, 255}).in(kChallengeFrame));
    }
    return controls;
}

}  // namespace

ArenaScreen::ArenaScreen(LocationContext context) : LocationScreen(screens::kArena, "Арена", ownControls(), context) {
    bindChallenges();
}

}  // namespace varnok
