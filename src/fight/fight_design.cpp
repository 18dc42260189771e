/*
 * Describes the fight screen as data: one list of controls with their names, starting texts and
 * rectangles, some of them hidden or placed in a frame. The fight's rules reach these controls
 * through the name constants of fight_design.h, and resolveStrikes() keeps its numbers in the
 * labels, so a label here can be part of the fight's state and not just decoration.
 */
#include "fight/fight_design.h"

#include <string>

#include "form/screen_names.h"

namespace varnok::fight {

// The option captions must keep the order of the zones and pairs, because selected() turns a
// position into a number: kStrikeOptions[2] is zone 3 and kGuardOptions[2] pair 3, which stops it.
// Option rectangles count from their frame's corner, which is why both sets start at 240, 360. The
// names in braces inside the spoken phrases are control names written out, so renaming a control
// means changing them too. A second argument such as "Label7" or "Label3" is a starting text, even
// where another control has that name.
FormDesign design() {
    // Shared by the two name labels and the OK button; the other controls set no font of their
    // own.
    const FontSpec title = comicSans(11.25, true);
    return {
        std::string(screens::kFight),
        "Схватка",
        {
            label(kPlayerName, "Plname", {120, 120, 2055, 375}).withFont(title),
            label(kEnemyStrike, "0", {3720, 120, 255, 255}).hidden(),
            label(kEnemyGuard, "0", {4200, 120, 255, 255}).hidden(),
            label(kEnemyTitle, "Label7", {4680, 120, 1935, 375}).withFont(title).aligned(Alignment::Right),
            // The health lines have no heading on the screen: their names say it, and whose.
            label(kPlayerHealth, "0", {240, 720, 375, 255}).spoken("Ваше здоровье: {}"),
            label("Label7", "/", {600, 720, 135, 255}).spoken("Ваше здоровье: {plheals} {}"),
            label(kPlayerMaxHealth, "0", {840, 720, 375, 255}).spoken("Ваше здоровье: {plheals} {Label7} {}"),
            label(kEnemyHealth, "0", {5640, 720, 375, 255}).spoken("Здоровье противника: {}"),
            label("Label9", "/", {6000, 720, 135, 255}).spoken("Здоровье противника: {enheals} {}"),
            label(kEnemyMaxHealth, "0", {6240, 720, 375, 255}).spoken("Здоровье противника: {enheals} {Label9} {}"),
            label("Label5", "Сила:", {240, 1200, 495, 255}),
            label(kPlayerStrength, "0", {840, 1200, 375, 255}).spoken("{Label5}: {}"),
            label("Label8", "Сила:", {5640, 1200, 495, 255}),
            label(kEnemyStrength, "0", {6240, 1200, 375, 255}).spoken("{Label8}: {}"),
            label("Label6", "Опыт:", {5640, 1680, 495, 255}),
            label(kReward, "0", {6240, 1680, 495, 255}).spoken("{Label6}: {}"),
            frame(kStrikeFrame, "Удар", {1560, 480, 1815, 1935}),
            option(kStrikeOptions[0], "В голову", {240, 360, 1095, 255}).in(kStrikeFrame),
            option(kStrikeOptions[1], "В живот", {240, 720, 975, 255}).in(kStrikeFrame),
            option(kStrikeOptions[2], "В пояс", {240, 1080, 975, 255}).in(kStrikeFrame),
            option(kStrikeOptions[3], "В ноги", {240, 1440, 1095, 255}).in(kStrikeFrame),
            frame(kGuardFrame, "Блок", {3398, 480, 1935, 1935}),
            option(kGuardOptions[0], "Голова и живот", {240, 360, 1575, 255}).in(kGuardFrame),
            option(kGuardOptions[1], "Живот и пояс", {240, 720, 1455, 255}).in(kGuardFrame),
            option(kGuardOptions[2], "Пояс и ноги", {240, 1080, 1335, 255}).in(kGuardFrame),
            option(kGuardOptions[3], "Голова и ноги", {240, 1440, 1455, 255}).in(kGuardFrame),
            button(kOkButton, "OK", {2798, 2520, 1095, 375}).withFont(title).spoken("OK: обмен ударами"),
            label(kFee, "0", {4200, 2640, 495, 255}).hidden(),
            label(kPrize, "0", {4800, 2640, 495, 255}).hidden(),
            button(kMenuButton, "МЕНЮ", {2760, 3000, 1215, 375}).hidden(),
            label(kPlayerIndex, "0", {240, 3120, 495, 255}),
            label(kEnemyIndex, "0", {5520, 3120, 495, 255}),
            textBox(kPlayerStory, "", {1560, 3600, 3975, 855}).readOnlyLines().spoken("Ваши удары"),
            label("Label3", "Удары:", {120, 3720, 1095, 255}),
            label(kStrengthInjury, "0", {5880, 3720, 495, 255}),
            label(kPlayerNarrated, "Label3", {120, 4080, 1335, 255}),
            label(kStaminaInjury, "0", {5880, 4080, 615, 255}),
            textBox(kEnemyStory, "", {1560, 4560, 3975, 855}).readOnlyLines().spoken("Удары противника"),
            label("Label4", "Удары:", {120, 4680, 1095, 255}),
            label(kEnemyNarrated, "Label3", {120, 5040, 1335, 255}),
        },
        {},
    };
}

}  // namespace varnok::fight
