/*
 * Holds the table of opponents as one constant array and lends it out through roster(). Location
 * designs search it for captions, location screens bind their buttons from it, and challenge()
 * copies an entry's numbers into the fight. Location and button together identify a row, so that
 * pair must stay unique: the caption search stops at the first match.
 */
#include "opponents/roster.h"

#include <array>

#include "form/screen_names.h"

namespace varnok {
namespace {

using screens::kArena;
using screens::kBar;
using screens::kClub;
// Marks a value as absent, which differs from 0. A charge of 90 admits a panel showing exactly 90
// and leaves 0 before the fight, while 89 is refused; the fee of 50 in the same row goes to the
// fight separately. With none, takeCharge() isn't called.
constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr std::array<OpponentEntry, 22> kRoster = {{
    // location  button       name            health str  fee  prize exp  injuries    charge
    {kBar,   "Command2",  "Вилли Грабс",  10,  3,  10,  25,  1,  none, none, none},
    {kBar,   "Command4",  "Вен Шо",       12,  4,  10,  25,  2,  none, none, none},
    {kBar,   "Command5",  "Зарун",        14,  5,  10,  25,  3,  none, none, none},
    {kBar,   "Command6",  "Брогг",        20, 12,  10,  25,  5,  none, none, none},
    {kBar,   "Command7",  "Жорбан",       30, 13,  10,  50,  3,  none, none, none},
    {kBar,   "Command8",  "Ирма Шельт",   21, 10,  10,  50,  4,  none, none, none},
    {kBar,   "Command9",  "Бруск",        40, 36,  10,  80,  5,  none, none, none},
    {kBar,   "Command10", "Гуржан",       43, 15,  10,  80,  1,  none, none, none},
    {kBar,   "Command11", "Дромс",        37, 11,  10,  80,  2,  none, none, none},
    {kClub,  "Command2",  "Хельдук",      47, 23,  50, 250,  9,  none, none, 50},
    {kClub,  "Command4",  "Крамол",       56, 14,  50, 250,  6,  none, none, 50},
    {kClub,  "Command5",  "Юн Ша",        50, 25,  50, 250, 11,  none, none, 50},
    {kClub,  "Command6",  "Ву Тэн",       47, 23,  50, 250,  9,  none, none, 90},
    {kClub,  "Command7",  "Клыкач",       47, 23,  50, 250,  9,  none, none, 90},
    {kClub,  "Command8",  "Тарвик",       47, 23,  50, 250,  9,  none, none, 90},
    {kArena, "Command2",  "Морбек",      100, 45,   0, 250, 30,  20,   11,   none},
    {kArena, "Command3",  "Эвира",        84, 35,   0, 300, 35,  25,   25,   none},
    {kArena, "Command4",  "Граус",        78, 48,   0, 200, 31,  15,    6,   none},
    {kArena, "Command5",  "Бардон",       50, 60,   0, 213, 24,  10,   15,   none},
    {kArena, "Command6",  "Ольмер",       80, 30,   0, 120, 15,   5,   20,   none},
    {kArena, "Command7",  "Велеста",      60, 46,   0, 241, 36,  30,   25,   none},
    {kArena, "Command8",  "Пу Дан Ги",    90, 57,   0, 160, 55,  16,   19,   none},
}};
// clang-format on

}  // namespace

// The span views static storage, so click handlers may keep references to its entries.
std::span<const OpponentEntry> roster() { return kRoster; }

}  // namespace varnok
