/*
 * Connects the menu's buttons to their effects and guards the ways into the arena and the club.
 * The bar and the centre open at once, while the other two read the fighter's sheet first and
 * answer with a message when they refuse. The sheet and the slot panel both work on this screen's
 * own form.
 */
#include "hub/hub_screen.h"

#include "character/experience_points.h"
#include "form/screen_names.h"
#include "hub/hub_design.h"

namespace varnok {
namespace {

// The refusal messages below spell out these same numbers, so a changed limit needs its text
// changed too.
constexpr double kArenaKills = 50;
constexpr double kClubKills = 35;
constexpr double kClubFee = 90;

constexpr const char* kArenaRefused = "Такого неопытного воина, как ты не пускают в Арену. Нужно убить 50 врагов.";
constexpr const char* kClubRefused = "Такого неопытного воина, как ты не пускают в Клуб. Нужно убить 35 врагов.";
constexpr const char* kClubTooDear = "Вам нехватает денег. Вход в Клуб стоит 90$";
constexpr const char* kAbout = "Varnok - РПГ по мотивам VNIP и Грымзальда. Автор: Rimzo7";

}  // namespace

// Members are built in the order the class declares them: sheet_ needs the form made by the base,
// and slots_ needs sheet_, so that order must hold.
HubScreen::HubScreen(Navigator& navigator, Services services)
    : Screen(hub::design()),
      navigator_(navigator),
      services_(services),
      sheet_(form(), kHubSheet),
      slots_(form(), sheet_, services_) {
    Form& menu = form();
    menu.onClick(hub::kStrengthPlus, [this] { spendOnStrength(sheet_); });
    menu.onClick(hub::kStaminaPlus, [this] { spendOnStamina(sheet_); });
    menu.onClick(hub::kExitButton, [this] { services_.programEnd.end(); });
    menu.onClick(hub::kBarButton, [this] { openLocation(screens::kBar); });
    menu.onClick(hub::kCentreButton, [this] { openLocation(screens::kCentre); });
    menu.onClick(hub::kSaveButton, [this] { slots_.open(SlotPanel::Mode::Save); });
    menu.onClick(hub::kLoadButton, [this] { slots_.open(SlotPanel::Mode::Load); });
    menu.onClick(hub::kSlotButtons[0], [this] { slots_.choose(0); });
    menu.onClick(hub::kSlotButtons[1], [this] { slots_.choose(1); });
    menu.onClick(hub::kAboutButton, [this] { services_.messages.show(kAbout); });
    menu.onClick(hub::kArenaButton, [this] { enterArena(); });
    menu.onClick(hub::kClubButton, [this] { enterClub(); });
}

// The hub is hidden, not closed: closing would destroy the sheet that the location screens use.
void HubScreen::openLocation(std::string_view location) {
    navigator_.hide(screens::kHub);
    navigator_.show(location);
}

// The limit is inclusive: 50 kills get in, 49 do not.
void HubScreen::enterArena() {
    if (sheet_.number(SheetField::Kills) >= kArenaKills) {
        openLocation(screens::kArena);
    } else {
        services_.messages.show(kArenaRefused);
    }
}

// Kills are checked before money, so a fighter short of both is told only about the kills.
void HubScreen::enterClub() {
    if (sheet_.number(SheetField::Kills) < kClubKills) {
        services_.messages.show(kClubRefused);
        return;
    }
    if (sheet_.number(SheetField::Money) < kClubFee) {
        services_.messages.show(kClubTooDear);
        return;
    }
    // Paid before the club opens, so a fighter with 200 arrives with 110, and one with exactly 90
    // gets in with 0.
    sheet_.setNumber(SheetField::Money, sheet_.number(SheetField::Money) - kClubFee);
    openLocation(screens::kClub);
}

}  // namespace varnok
