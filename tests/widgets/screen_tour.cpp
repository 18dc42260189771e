#include "screen_tour.h"

#include <QPushButton>

namespace varnok::widget_tests {
namespace {

constexpr int kMostExchanges = 200;
// Half the work bar and a quarter of the training bar.
constexpr int kWorkClicks = 42;
constexpr int kTrainingClicks = 21;

bool over(const GameRun& run) {
    const auto* menu = run.widget<QPushButton>("Command2");
    return menu != nullptr && menu->isVisible();
}

}  // namespace

void tourScreens(GameRun& run, const std::function<void(const char* stop)>& visit) {
    run.setField(SheetField::Kills, "50");
    run.setField(SheetField::Money, "9999");
    // Enough health never to fall, so the fight ends in the opponent's fall.
    run.setField(SheetField::Health, "999");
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

    // The Centre again: its bars part filled, then opened with the restore on offer.
    run.click("Command5");
    for (int i = 0; i < kWorkClicks; ++i) run.click("Command2");
    for (int i = 0; i < kTrainingClicks; ++i) run.click("Command3");
    visit("Centre-bars");
    run.click("Command1");
    run.setField(SheetField::Stamina, "9");
    run.click("Command5");
    visit("Centre-restore");
    run.click("Command1");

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
