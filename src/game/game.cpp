/*
 * Registers how each screen is made and carries out the player's actions on whichever screen is
 * visible. Click, select and type go through reach first, which hands back the visible form or a
 * refusal, and then check that the control suits the action before the form is touched. A refused
 * action therefore leaves the form as it was and says why in its Outcome. The location and fight
 * screens borrow the hub's sheet through hub_, so the hub must be shown before one of them is
 * made.
 */
#include "game/game.h"

#include "fight/fight_screen.h"
#include "form/screen_names.h"
#include "locations/arena_screen.h"
#include "locations/bar_screen.h"
#include "locations/centre_screen.h"
#include "locations/club_screen.h"

namespace varnok {

Game::Game(Services services) : services_(services) {
    screens_.add(screens::kHub, [this] { return std::make_unique<HubScreen>(screens_, services_); });
    // The factories hold copies of this lambda, which reads hub_ only when a screen is made, so
    // hub_ may still be null while they are registered.
    const auto location = [this]() { return LocationContext{hub_->sheet(), screens_, services_}; };
    screens_.add(screens::kCentre, [location] { return std::make_unique<CentreScreen>(location()); });
    screens_.add(screens::kBar, [location] { return std::make_unique<BarScreen>(location()); });
    screens_.add(screens::kClub, [location] { return std::make_unique<ClubScreen>(location()); });
    screens_.add(screens::kArena, [location] { return std::make_unique<ArenaScreen>(location()); });
    screens_.add(screens::kFight, [this] {
        return std::make_unique<FightScreen>(FightContext{hub_->sheet(), screens_, services_.random});
    });

    // The hub first: the other screens reach its sheet even when only built to check.
    hub_ = &static_cast<HubScreen&>(screens_.show(screens::kHub));
    // The hub's factory runs here too: a second hub is built and dropped, while hub_ still points
    // at the one on show.
    screens_.checkDesigns();
}

Form* Game::visibleForm() {
    Screen* screen = screens_.visible();
    return screen ? &screen->form() : nullptr;
}

Form* Game::findForm(std::string_view name) {
    Screen* screen = screens_.find(name);
    return screen ? &screen->form() : nullptr;
}

// On refusal `form` may still be set; it is null only when no screen is visible.
Outcome Game::reach(std::string_view control, Form*& form) {
    form = visibleForm();
    if (form == nullptr) return Outcome::refused("no screen is visible");
    const Control* c = form->find(control);
    if (c == nullptr) return Outcome::refused("no control " + std::string(control) + " on " + form->name());
    if (!form->reachable(control)) {
        return Outcome::refused("control " + std::string(control) + " is hidden or disabled");
    }
    return {};
}

Outcome Game::click(std::string_view control) {
    Form* form = nullptr;
    if (Outcome o = reach(control, form); !o.ok) return o;
    if (!form->hasClick(control)) return Outcome::refused("control " + std::string(control) + " has no Click");
    // The handler may close the screen it belongs to; it lives until the click ends.
    const auto scope = screens_.action();
    form->click(control);
    return {};
}

Outcome Game::select(std::string_view control) {
    Form* form = nullptr;
    if (Outcome o = reach(control, form); !o.ok) return o;
    // reach has already found the control, so this lookup cannot miss.
    if (form->control(control).kind != ControlKind::Option) {
        return Outcome::refused("control " + std::string(control) + " is not an option button");
    }
    form->select(control);
    return {};
}

Outcome Game::type(std::string_view control, std::string_view text, std::string* typed) {
    Form* form = nullptr;
    if (Outcome o = reach(control, form); !o.ok) return o;
    const Control& box = form->control(control);
    if (box.kind != ControlKind::TextBox || box.readOnly) {
        return Outcome::refused("control " + std::string(control) + " takes no typing");
    }
    const std::string& kept = form->type(control, text);
    if (typed != nullptr) *typed = kept;
    return {};
}

}  // namespace varnok
