#include "hub/hub_screen.h"

#include "character/experience_points.h"
#include "hub/hub_design.h"

namespace varnok {
namespace {

constexpr double kArenaKills = 50;
constexpr double kClubKills = 35;
constexpr double kClubFee = 90;

constexpr const char* kArenaRefused =
    "Такого неопытного воина, как ты не пускают в Арену. Нужно убить 50 врагов.";
constexpr const char* kClubRefused =
    "Такого неопытного воина, как ты не пускают в Клуб. Нужно убить 35 врагов.";
constexpr const char* kClubTooDear = "Вам нехватает денег. Вход в Клуб стоит 90$";
constexpr const char* kAbout = "Varnok - РПГ по мотивам VNIP и Грымзальда. Автор: Rimzo7";

}  // namespace

HubScreen::HubScreen(Navigator& navigator, Services services)
    : Screen(hubDesign()),
      navigator_(navigator),
      services_(services),
      sheet_(form()),
      slots_(form(), sheet_, services_) {
    Form& hub = form();
    hub.onClick("Command1", [this] { spendOnStrength(sheet_); });
    hub.onClick("Command2", [this] { spendOnStamina(sheet_); });
    hub.onClick("Command3", [this] { services_.programEnd.end(); });
    hub.onClick("Command4", [this] { openLocation("Bar"); });
    hub.onClick("Command5", [this] { openLocation("Centre"); });
    hub.onClick("Command6", [this] { slots_.open(SlotPanel::Mode::Save); });
    hub.onClick("Command7", [this] { slots_.open(SlotPanel::Mode::Load); });
    hub.onClick("Command8", [this] { slots_.choose(0); });
    hub.onClick("Command9", [this] { slots_.choose(1); });
    hub.onClick("Command10", [this] { services_.messages.show(kAbout); });
    hub.onClick("Command11", [this] { enterArena(); });
    hub.onClick("Command12", [this] { enterClub(); });
}

void HubScreen::openLocation(std::string_view location) {
    navigator_.hideHub();
    navigator_.show(location);
}

void HubScreen::enterArena() {
    if (sheet_.number(SheetField::Kill) >= kArenaKills) {
        openLocation("Arena");
    } else {
        services_.messages.show(kArenaRefused);
    }
}

void HubScreen::enterClub() {
    if (sheet_.number(SheetField::Kill) < kClubKills) {
        services_.messages.show(kClubRefused);
        return;
    }
    if (sheet_.number(SheetField::Money) < kClubFee) {
        services_.messages.show(kClubTooDear);
        return;
    }
    sheet_.setNumber(SheetField::Money, sheet_.number(SheetField::Money) - kClubFee);
    openLocation("Klub");
}

}  // namespace varnok
