#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "character/character_sheet.h"
#include "form/form_design.h"

namespace varnok::location {

// The frame's controls, the same on every location.
inline constexpr std::string_view kPanel = "Frame1";
inline constexpr std::string_view kMenuButton = "Command1";
inline constexpr std::string_view kExplanation = "Label1";

// The panel shows the sheet: the name as the caption of Frame1, every other field in
// the label named after it.
inline constexpr SheetBinding kPanelSheet = namedAfterFields(kPanel);

// The text under the stat panel that the Bar and the Club share.
inline constexpr const char* kFightFeesExplained =
    "За участие в драке вы должны заплатить взнос. За каждую победу вы получаете выйгрышные "
    "деньги и опыт.";

// A location as designed: the frame's rows (the stat panel and "Меню"), then the
// location's own.
FormDesign design(std::string_view name, std::string caption, std::vector<Control> own);

// The button that challenges an opponent, captioned with the opponent's name from the
// roster entry of that location and button. Throws DesignError when the roster has none.
Control challengeButton(std::string_view locationName, std::string_view buttonName, Rect at);

}  // namespace varnok::location
