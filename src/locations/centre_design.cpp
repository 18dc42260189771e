#include "locations/centre_design.h"

#include "form/screen_names.h"
#include "locations/location_design.h"

namespace varnok::centre {
namespace {

constexpr Rgb kBarBlue = {0, 0, 255};
constexpr float kBarStart = 15;

}  // namespace

// Each bar is an outline and the fill that grows inside it: same left, top and height.
FormDesign design() {
    return location::design(
        screens::kCentre, "Центр",
        {
            label(location::kExplanation, "На центре можно: работать, качаться.", {600, 1560, 3015, 255}),
            button(kRestoreButton, "Восстановить выносливость", {4680, 1680, 1455, 615}).hidden(),
            frame(kWorkFrame, "Работать", {360, 2640, 2175, 2415}),
            label("Label2", "Зарплата: 10$", {480, 360, 1215, 255}).in(kWorkFrame),
            button(kWorkButton, "Работать", {480, 840, 1215, 375}).in(kWorkFrame),
            shape(kWorkOutline, {240, 1560, 1700, 255}).in(kWorkFrame),
            shape(kWorkBar, {240, 1560, kBarStart, 255}).in(kWorkFrame).onBackground(kBarBlue),
            frame(kTrainingFrame, "Качаться", {3840, 2640, 2175, 2415}),
            label("Label10", "Результат: Сила + 1", {360, 360, 1575, 255}).in(kTrainingFrame),
            button(kTrainingButton, "Качаться", {480, 840, 1215, 375}).in(kTrainingFrame),
            // A little narrower than the work bar's, though both pay at the same width.
            shape(kTrainingOutline, {240, 1560, 1695, 255}).in(kTrainingFrame),
            shape(kTrainingBar, {240, 1560, kBarStart, 255}).in(kTrainingFrame).onBackground(kBarBlue),
        });
}

}  // namespace varnok::centre
