/*
 * Runs one fight: load() fills the labels from the hub's sheet, each OK click plays one exchange,
 * and the menu button goes back to the hub. The labels carry the data between steps, so the
 * telling functions and settleFalls() communicate through the form, chiefly through the two
 * narration index labels. Those labels serve twice in an exchange, first for the strike and then
 * for a fall, which fixes the order of calls in exchange().
 */
#include "fight/fight_screen.h"

#include "character/form_numbers.h"
#include "fight/exchange.h"
#include "fight/fight_design.h"
#include "fight/narration.h"
#include "fight/settlement.h"
#include "form/screen_names.h"

namespace varnok {
namespace {

using namespace fight;

constexpr const char* kPlayerOpening = "Сдесь будет рассказываться про ваши удары.";
constexpr const char* kEnemyOpening = "Сдесь будет рассказываться про удары врага.";

Names namesOn(const Form& screen) { return {screen.text(kPlayerNarrated), screen.text(kEnemyNarrated)}; }

// Each box is rewritten by the index of its strike.
void tellStrikes(Form& screen) {
    if (auto story = playerStory(readNumber(screen, kPlayerIndex), namesOn(screen))) {
        screen.setText(kPlayerStory, std::move(*story));
    }
    if (auto story = enemyStory(readNumber(screen, kEnemyIndex), namesOn(screen))) {
        screen.setText(kEnemyStory, std::move(*story));
    }
}

// A fallen fighter's line follows the other box's text directly.
void tellFalls(Form& screen) {
    // An index still in 1 to 25 from the strike gives no line, so a fighter left standing adds
    // nothing.
    if (auto line = playerDeathLine(readNumber(screen, kPlayerIndex), namesOn(screen))) {
        screen.text(kEnemyStory) += *line;
    }
    if (auto line = enemyDeathLine(readNumber(screen, kEnemyIndex), namesOn(screen))) {
        screen.text(kPlayerStory) += *line;
    }
}

}  // namespace

FightScreen::FightScreen(FightContext context)
    : Screen(fight::design()), context_(context), player_(form(), kPlayerSheet) {
    form().onClick(kOkButton, [this] { exchange(); });
    form().onClick(kMenuButton, [this] {
        context_.navigator.show(screens::kHub);
        context_.navigator.close(screens::kFight);
    });
}

void FightScreen::load() {
    Form& screen = form();
    context_.random.reseed();
    screen.select(kStrikeOptions[0]);
    screen.select(kGuardOptions[0]);
    copyFields(context_.hubSheet, player_,
               {SheetField::Health, SheetField::MaxHealth, SheetField::Strength, SheetField::Name});
    screen.setText(kPlayerNarrated, screen.text(kPlayerName));
    screen.setText(kPlayerStory, kPlayerOpening);
    screen.setText(kEnemyStory, kEnemyOpening);
}

void FightScreen::exchange() {
    Form& screen = form();
    resolveStrikes(screen, context_.random);
    // The strikes must be told before settleFalls(), which overwrites a fallen fighter's index
    // with 26 to 30; told afterwards, the last blow would find no story and leave the box's old
    // text.
    tellStrikes(screen);
    settleFalls(screen, context_.hubSheet, context_.random);
    tellFalls(screen);
}

}  // namespace varnok
