/*
 * Turns a narration index into a finished sentence built around the two fighters' names. Each
 * table row is a template of up to five pieces; pick() finds the row whose number equals the
 * index, and fill() joins its fragments and names into a new string. The four public functions
 * differ just in their table and the number its first row stands for. No state is kept, and an
 * index outside a table gives nullopt, which callers use to leave the box alone.
 */
#include "fight/narration.h"

#include <array>

namespace varnok {
namespace {

// A stored fragment, or one of the two names as the labels pl and en hold them.
enum class Name { None, Player, Enemy };
// One slot of a template: a name when who is set, otherwise the fragment in text. A default Piece
// is an empty fragment, so rows with fewer than five entries are padded with slots that add
// nothing.
struct Piece {
    constexpr Piece() = default;
    // Implicit, like the Name constructor below, so that a table row can mix bare literals with pl
    // and en.
    constexpr Piece(const char* fragment) : text(fragment) {}  // NOLINT: tables read as text
    constexpr Piece(Name name) : who(name) {}                  // NOLINT
    // A view, not a copy: the tables pass string literals, which live as long as the program.
    std::string_view text;
    Name who = Name::None;
};
using Template = std::array<Piece, 5>;

constexpr Name pl = Name::Player;
constexpr Name en = Name::Enemy;

// clang-format off
// What became of the player's strike: 1 to 20 landed (head, belly, waist, legs in
// blocks of five), 21 to 25 stopped.
constexpr std::array<Template, 25> kPlayerBox = {{
    /*  1 */ {"Гадкий ", pl, " попал кулаком в наглую харю ", en, "а."},
    /*  2 */ {"Разгневаный ", pl, " заехал ", en, "у по его лысой балде."},
    /*  3 */ {"Меткий ", pl, " сделал резкий тычок пальцем в нос ", en, "а."},
    /*  4 */ {pl, " ударил своей задницей ", en, "а по лицу."},
    /*  5 */ {pl, " психанул и сделал большой плевок в лицо ", en, "а."},
    /*  6 */ {"Левым пальцем правой ноги ", pl, " ткнул в пупок бедного ", en, "а."},
    /*  7 */ {"Озверевший ", pl, " с разбегу врезал носом ", en, "у в пузо."},
    /*  8 */ {pl, " размахнулся и пробил фанеру ", en, "у."},
    /*  9 */ {"Быстро двигая руками ", pl, " вонзил свои копыта в живот ", en, "а."},
    /* 10 */ {pl, " больно ударил ", en, "а в дыхло."},
    /* 11 */ {"Дурной ", pl, " со всей дури переехал ", en, "у по его достоинству."},
    /* 12 */ {pl, " высоко потпрыгнул и ударил ", en, "а в пах."},
    /* 13 */ {pl, " с разбегу зафутболил ", en, "а по яйцам."},
    /* 14 */ {"С криком гнева ", pl, " ткнул пальцем ", en, "у в зад."},
    /* 15 */ {"Озверевший ", pl, " шлёпнул ", en, "а языком по жопе."},
    /* 16 */ {"Зная секрет победы ", pl, " резко ударил ", en, "а носом в пятку."},
    /* 17 */ {pl, " укусил ", en, "а за пятку."},
    /* 18 */ {"Хитрый ", pl, " стукнул ", en, "у прямо в чяшечку."},
    /* 19 */ {"Обезумевший ", pl, " начал царапать ноги ", en, "а."},
    /* 20 */ {"Сильно улыбаясь ", pl, " ударил ", en, "а локтем по коленям."},
    /* 21 */ {"Хитрожопый ", en, " отскочил в сторону от удара."},
    /* 22 */ {en, " легко заблокировал детские удары ", pl, "а."},
    /* 23 */ {en, " пригнулся пониже и кулаки ", pl, "а прошли мимо."},
    /* 24 */ {en, " легко заблокировал детские удары ", pl, "а."},
    /* 25 */ {en, " отбился от ударов ", pl, "а как от мух."},
}};

// What became of the opponent's strike: 1 to 5 stopped, 6 to 25 landed (head, belly,
// waist, legs in blocks of five).
constexpr std::array<Template, 25> kEnemyBox = {{
    /*  1 */ {pl, " увернулся от кривых рук ", en, "а."},
    /*  2 */ {"Верткий ", pl, " защитил себя от ноги ", en, "а своей жопой."},
    /*  3 */ {pl, " пукнул и ", en, " не смог попасть в него."},
    /*  4 */ {"Толстый ", pl, " защитил свою задницу от домагательств ", en, "а."},
    /*  5 */ {pl, " заблокировался от свистящих зубов ", en, "а."},
    /*  6 */ {en, " ударил коленом ", pl, "а по щеке."},
    /*  7 */ {en, " укусил ", pl, "а за нос."},
    /*  8 */ {"Противный ", en, " ткнул ", pl, "а в глаз пальцем левой ноги."},
    /*  9 */ {en, " переехал ", pl, "у по зубам."},
    /* 10 */ {en, " быстро настучал ", pl, "у по морде."},
    /* 11 */ {en, " трахнул ", pl, "а по почкам."},
    /* 12 */ {"Сильным ударом ", en, " загнал свою руку ", pl, "у в пупок."},
    /* 13 */ {en, " ударил ", pl, "а в дыхло коленом."},
    /* 14 */ {"Неожиданно ", en, " въехал кулаком ", pl, "у по пупку."},
    /* 15 */ {en, " с размаха врезал ", pl, "у в живот."},
    /* 16 */ {en, " дал пеньделя ", pl, "у по яйцам."},
    /* 17 */ {en, " проехался ногой по толстому заду ", pl, "а."},
    /* 18 */ {en, " с размаха врезал ", pl, "а в место, где одеты трусы."},
    /* 19 */ {"С злобной ухмылкой ", en, " ударил ", pl, "а прямо в дюндик."},
    /* 20 */ {"Ругаясь матом ", en, " нанес несколько травм ", pl, "у в пах."},
    /* 21 */ {"Хихикая как скунс ", en, " ударил ", pl, "а в его больную ногу."},
    /* 22 */ {"Пуская слюни ", en, " укусил ", pl, "а за ногу."},
    /* 23 */ {en, " ударил своей мускулистой рукой ", pl, "а прямо в колено."},
    /* 24 */ {en, " впился зубами в пятку ", pl, "а."},
    /* 25 */ {en, " насцал ", pl, "а на ногу."},
}};

// Appended to the opponent's box when the player falls, by plind 26 to 30.
constexpr std::array<Template, 5> kPlayerDeath = {{
    /* 26 */ {" И тогда ", pl, " склеил ласты."},
    /* 27 */ {" Не выдержавши таких издевательств ", pl, " издох."},
    /* 28 */ {" Потом ", pl, " упал и не смог встать."},
    /* 29 */ {" Тогда ", pl, " здох как пёс."},
    /* 30 */ {" После такого удара ", pl, " пёрнул и отравился."},
}};

// Appended to the player's box when the opponent falls, by enind 26 to 30.
constexpr std::array<Template, 5> kEnemyDeath = {{
    /* 26 */ {" Потом ", en, " здох без слов."},
    /* 27 */ {" Затем ", en, " совершил тройное сальто, упал и подох."},
    /* 28 */ {" От такого удара ", en, "у отарвало руку и он умер от потери крови."},
    /* 29 */ {" Этот удар был последним для ", en, "а. Он сдох как храбрый воин - с дыркой в жопе."},
    /* 30 */ {" Потом ", en, " упал наземь, долго пердел, потом наконец здох."},
}};
// clang-format on

std::string fill(const Template& pieces, const Names& names) {
    // Names go in verbatim and a case ending opens the next fragment. With player "Иван" and enemy
    // "Орк", row 1 of kPlayerBox joins to "Гадкий Иван попал кулаком в наглую харю Орка.", its
    // last piece supplying "а.".
    std::string text;
    for (const Piece& piece : pieces) {
        switch (piece.who) {
        case Name::Player: text += names.player; break;
        case Name::Enemy: text += names.enemy; break;
        case Name::None: text += piece.text; break;
        }
    }
    return text;
}

// Looks a row up by number, where first is the number of row 0: with first 26, index 28 matches at
// i = 2 and fills table[2]. The index stays a double and is compared exactly, so 2.5, NaN or a
// number past the table matches no row, and no out-of-range value is cast to int or used as a
// subscript.
template <std::size_t N>
std::optional<std::string> pick(const std::array<Template, N>& table, int first, double index, const Names& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (index == first + static_cast<int>(i)) return fill(table[i], names);
    }
    return std::nullopt;
}

}  // namespace

// Index 22 reaches kPlayerBox[21], a blocked strike; 26 and up belong to the death lines and give
// nothing here.
std::optional<std::string> playerStory(double playerIndex, const Names& names) {
    return pick(kPlayerBox, kFirstStory, playerIndex, names);
}

// The blocks run the other way round from the player's table: 3 is a strike that missed, while 22
// is one that hit the legs.
std::optional<std::string> enemyStory(double enemyIndex, const Names& names) {
    return pick(kEnemyBox, kFirstStory, enemyIndex, names);
}

// The text starts with a space because it is appended straight after a sentence already in the
// box.
std::optional<std::string> playerDeathLine(double playerIndex, const Names& names) {
    return pick(kPlayerDeath, kFirstDeathLine, playerIndex, names);
}

std::optional<std::string> enemyDeathLine(double enemyIndex, const Names& names) {
    return pick(kEnemyDeath, kFirstDeathLine, enemyIndex, names);
}

}  // namespace varnok
