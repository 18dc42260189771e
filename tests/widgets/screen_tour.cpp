#include "screen_tour.h"

#include <QPushButton>

namespace varnok::widget_tests {
namespace {

constexpr int kMostExchanges = 200;

bool over(const GameRun& run) {
    const auto* menu = run.widget<QPushButton>("Command2");
    return menu != nullptr && menu->isVisible();
}

}  // namespace

void tourScreens(GameRun& run, const std::function<void(const char* stop)>& visit) {
    run.setField(SheetField::Kill, "50");
    run.setField(SheetField::Money, "9999");
    // Enough health never to fall, so the fight ends in the opponent's fall.
    run.setField(SheetField::Heals, "999");
    visit("menu");
    run.click("Command6");
    visit("menu-slots");

    struct Location {
        const char* stop;
        const char* button;  // on the hub
    };
    for (const Location& l : {Location{"Centre", "Command5"}, Location{"Bar", "Command4"},
                              Location{"Klub", "Command12"}, Location{"Arena", "Command11"}}) {
        run.click(l.button);
        visit(l.stop);
        run.click("Command1");
    }

    run.click("Command4");
    run.click("Command2");  // the Bar's first challenge
    visit("Fight");
    run.click("Command1");
    visit("Fight-exchange");
    for (int i = 0; i < kMostExchanges && !over(run); ++i) run.click("Command1");
    if (!over(run)) ADD_FAILURE() << "the fight did not end in " << kMostExchanges << " exchanges";
    visit("Fight-over");
    run.click("Command2");
}

}  // namespace varnok::widget_tests
