/*
 * Describes the main menu as data: its name, its caption, its controls with their places and the
 * order Tab visits them. The hub screen is built from this and attaches its clicks through the
 * button constants, so the rules stay out of the layout. The stat labels are more than decoration,
 * because their captions are a new fighter's values: changing the 200 under money or the 3 under
 * strength changes how a game starts.
 */
#include "hub/hub_design.h"

#include <string>

#include "character/character_sheet.h"
#include "form/screen_names.h"
#include "form/version.h"

namespace varnok::hub {

// Each place is left, top, width, height, and a control put in a frame is measured from that
// frame: the first slot button at 240, 240 in a panel at 480, 3720 lies at 720, 3960 on the
// window. In spoken texts {} stands for the control's own text and a name in braces for another
// control's, so hea2 is read with its heading, the current health and the slash before it. The
// slot buttons start blank and are captioned when the panel opens. The 90$ on the club button
// repeats the fee the hub screen charges, so change both together.
FormDesign design() {
    return {
        std::string(screens::kHub),
        "Меню",
        {
            label("Label11", "Версия: " + std::string(build::kVersion), {0, 0, 975, 255}),
            label("Label1", "Varnok: Iron Pact", {480, 480, 4575, 495}).withFont(comicSans(14.25)),
            button(kAboutButton, "Об игре", {5760, 120, 975, 375}),
            label("Label2", "Твоё имя:", {600, 1220, 855, 255}),
            textBox(kHubSheet.name, "Fighter", {1560, 1200, 1935, 285}).limitedTo(20).spoken("{Label2}"),
            label("Label3", "Сила:", {600, 1680, 495, 255}),
            label("str", "3", {2040, 1680, 615, 255}).spoken("{Label3}: {}"),
            button(kStrengthPlus, "+", {3120, 1680, 375, 255}).spoken("Повысить: {Label3}"),
            label("Label4", "Выносливость:", {600, 2040, 1215, 255}),
            label("hea1", "10", {2040, 2040, 735, 255}).spoken("{Label4}: {}"),
            button(kStaminaPlus, "+", {3120, 2040, 375, 255}).spoken("Повысить: {Label4}"),
            label("Label5", "Очки опыта:", {600, 2520, 975, 255}),
            label("exp", "0", {1800, 2520, 615, 255}).withFont(sansSerif(8.25, true)).spoken("{Label5}: {}"),
            label("Label9", "Количество убийств:", {4080, 1200, 1695, 255}),
            label("kill", "0", {6000, 1200, 495, 255}).spoken("{Label9}: {}"),
            label("Label8", "Здоровье:", {4080, 1800, 855, 255}),
            label("heals", "10", {5040, 1800, 375, 255}).spoken("{Label8}: {}"),
            label("Label7", "/", {5400, 1800, 135, 255}).spoken("{Label8}: {heals} {}"),
            label("hea2", "10", {5640, 1800, 375, 255}).spoken("{Label8}: {heals} {Label7} {}"),
            label("Label6", "Деньги:", {4080, 2280, 735, 255}),
            label("money", "200", {4800, 2280, 495, 255}).spoken("{Label6}: {}"),
            button(kSaveButton, "Сохранить", {240, 3120, 1215, 375}),
            button(kLoadButton, "Загрузить", {1920, 3120, 1215, 375}),
            frame(kSlotPanel, "", {480, 3720, 2415, 1215}).hidden().spoken("Выбор ячейки: {}"),
            button(kSlotButtons[0], "", {240, 240, 1935, 375}).in(kSlotPanel).spoken("Ячейка 1: {}"),
            button(kSlotButtons[1], "", {240, 720, 1935, 375}).in(kSlotPanel).spoken("Ячейка 2: {}"),
            frame("Frame1", "Сходить в ...", {3360, 3000, 3255, 2535}),
            button(kBarButton, "Бар", {240, 360, 975, 375}).in("Frame1"),
            button(kCentreButton, "Центр", {240, 840, 975, 375}).in("Frame1"),
            button(kArenaButton, "Арена", {240, 1320, 975, 375}).in("Frame1"),
            button(kClubButton, "Клуб (90$)", {1560, 360, 1095, 375}).in("Frame1"),
            label("Label10", "Подсказка: Если вы ушли в минуса, то сходите в центр - там помогут.",
                  {240, 1920, 2775, 495})
                .in("Frame1"),
            button(kExitButton, "Выход", {1080, 5160, 1095, 375}),
        },
        tabOrder({kHubSheet.name, kStrengthPlus, kStaminaPlus, kExitButton, kBarButton, kCentreButton, kSaveButton,
                  kLoadButton, kSlotButtons[0], kSlotButtons[1], kAboutButton, kArenaButton, kClubButton}),
    };
}

}  // namespace varnok::hub
