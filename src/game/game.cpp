#include "game/game.h"

#include "locations/arena_screen.h"
#include "locations/bar_screen.h"
#include "locations/centre_screen.h"
#include "locations/klub_screen.h"

namespace varnok {

Game::Game(Services services) {
    auto hub = std::make_unique<HubScreen>(screens_, services);
    hub_ = hub.get();
    screens_.setHub(std::move(hub));

    const LocationContext context{hub_->sheet(), screens_, services};
    screens_.add("Centre", [context] { return std::make_unique<CentreScreen>(context); });
    screens_.add("Bar", [context] { return std::make_unique<BarScreen>(context); });
    screens_.add("Klub", [context] { return std::make_unique<KlubScreen>(context); });
    screens_.add("Arena", [context] { return std::make_unique<ArenaScreen>(context); });
}

Form* Game::visibleForm() {
    Screen* screen = screens_.visible();
    return screen ? &screen->form() : nullptr;
}

Form* Game::findForm(std::string_view name) {
    Screen* screen = screens_.find(name);
    return screen ? &screen->form() : nullptr;
}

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
    form->click(control);
    return {};
}

Outcome Game::select(std::string_view control) {
    Form* form = nullptr;
    if (Outcome o = reach(control, form); !o.ok) return o;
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
