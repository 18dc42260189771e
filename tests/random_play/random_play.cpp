// Random play: a long run of random player actions through the core, checking after
// every one what must always hold. The actions are found by walking the visible form,
// so a new screen or control is played without a word here.
//
// usage: varnok_random_play [--seed S] [--actions N]
// A failure prints the seed and the number of the action, and the actions before it;
// the same seed and count play the same game again.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "character/character_sheet.h"
#include "character/number_text.h"
#include "driver/memory_store.h"
#include "form/screen_names.h"
#include "form/utf8.h"
#include "game/game.h"
#include "locations/location_screen.h"
#include "support/recorded_messages.h"
#include "support/seeded_random_source.h"

namespace varnok::random_play {
namespace {

using Engine = std::mt19937_64;

// Thrown where a check does not hold. It does not derive from std::exception, so play catches it
// by its own handler.
struct Failure {
    std::string what;
};

class Messages final : public MessageSink {
public:
    // Opens nothing and returns at once, so the run never waits for an answer. A text that
    // sanitise would change counts as invalid UTF-8.
    void show(const std::string& text) override {
        if (utf8::sanitise(text) != text) throw Failure{"a message is not valid UTF-8"};
        ++shown;
    }
    long long shown = 0;
};

// What a player might type: names, numbers fit and unfit, other scripts, nothing.
std::string typing(Engine& random) {
    static const std::vector<std::string> pieces = {
        "0",       "1",    "5",   "9",  "-", "+",  ".",  ",", "e",  "E",   " ",
        "Fighter", "Вася", "ё",   "Ж",  "ß", "é",  "汉", "😀", "12", "100", "999999999999999999999",
        "1e308",   "-0",   "0.5", "  ", "#", "\"", "\\", "&", "\t"};
    std::string text;
    // Zero to five pieces, joined without a separator: "1", "e" and "5" make "1e5", and a count of
    // zero leaves the text empty.
    const int count = static_cast<int>(random() % 6);
    for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
    return text;
}

// Whether a text is a whole number as the game writes them: digits, a leading "-".
bool wholeNumberText(std::string_view text) {
    // One sign at most is taken off, so "-12" passes while "-", "--1", "+5" and "1.0" do not.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

class Player {
public:
    // Two separate generators: choices_ decides what the player does, random_ feeds the game. The
    // changed seed keeps them from starting alike, and a further draw from one does not shift the
    // sequence of the other.
    Player(std::uint64_t seed, long long actions)
        : seed_(seed), actions_(actions), choices_(seed), random_(seed ^ 0x5eed) {
        newGame();
    }

    int play() {
        for (long long n = 1; n <= actions_; ++n) {
            // Set before acting, so that notes and a failure report carry the number of the action
            // under way.
            action_ = n;
            try {
                act();
                check();
            } catch (const Failure& failure) {
                return fail(failure.what);
            } catch (const std::exception& thrown) {
                return fail(std::string("threw: ") + thrown.what());
            } catch (...) {
                return fail("threw something that is no exception");
            }
        }
        std::printf(
            "random play: seed %llu, %lld actions (%lld clicks, %lld picks, %lld typings, %lld messages, "
            "%lld fights ended, %lld game ends, %lld refused saves) held every check\n",
            static_cast<unsigned long long>(seed_), actions_, clicks_, picks_, typings_, messages_.shown, fightsEnded_,
            gameEnds_, refusedSaves_);
        return 0;
    }

private:
    static constexpr long long kLongestFight = 100000;  // exchanges; a fight is over long before
    static constexpr std::size_t kRemembered = 12;

    // Only the game and the end record start afresh. The store keeps what was saved and random_
    // goes on from where it stood. Without the reset of end_, act would take the new game as ended
    // too and restart it after every action.
    void newGame() {
        end_ = testing::RecordedEnd{};
        game_ = std::make_unique<Game>(Services{random_, messages_, store_, end_});
    }

    void note(std::string text) {
        recent_.push_back("#" + std::to_string(action_) + " " + std::move(text));
        // Drops the oldest line once there are more than twelve, so a long run does not keep
        // growing the list.
        if (recent_.size() > kRemembered) recent_.pop_front();
    }

    // Does one thing a player could do now, chosen at random from the visible form. It notes the
    // action before performing it, so that an action that throws is still in the failure report.
    void act() {
        // Now and then the disk fills up or frees again.
        if (choices_() % 200 == 0) {
            refuseWrites_ = !refuseWrites_;
            store_.refuseWrites(refuseWrites_);
            // Counts the times the store was switched to refusing, not the single writes it
            // refused.
            if (refuseWrites_) ++refusedSaves_;
        }
        Form& form = *game_->visibleForm();
        std::vector<const Control*> reachable;
        for (const Control& c : form.controls()) {
            const bool playable = (c.kind == ControlKind::Button && form.hasClick(c.name)) ||
                                  c.kind == ControlKind::Option || (c.kind == ControlKind::TextBox && !c.readOnly);
            if (playable && form.reachable(c.name)) reachable.push_back(&c);
        }
        if (reachable.empty()) throw Failure{"nothing can be done on " + form.name()};
        // A kind of control first, then one of that kind: a screen of many options
        // is not played as a screen of nothing but picks.
        std::vector<ControlKind> kinds;
        for (const Control* c : reachable) {
            if (std::find(kinds.begin(), kinds.end(), c->kind) == kinds.end()) kinds.push_back(c->kind);
        }
        // With one button and nine options reachable, the button is clicked in about half the
        // actions rather than a tenth.
        const ControlKind kind = kinds[choices_() % kinds.size()];
        std::vector<const Control*> ofKind;
        for (const Control* c : reachable) {
            if (c->kind == kind) ofKind.push_back(c);
        }
        const Control& c = *ofKind[choices_() % ofKind.size()];
        const std::string where = form.name() + "." + c.name;
        Outcome done;
        switch (c.kind) {
        case ControlKind::Option:
            note("select " + where);
            done = game_->select(c.name);
            ++picks_;
            break;
        case ControlKind::TextBox: {
            std::string text = typing(choices_);
            note("type " + where + " \"" + text + "\"");
            // Numbers the player typed may turn up elsewhere in the game's texts, so checkText
            // lets them pass. The text as typed and the text the game reports as kept can differ,
            // so both are remembered, and they stay so for the rest of the run, across new games.
            if (parseNumber(text)) typedNumbers_.insert(text);
            std::string kept;
            done = game_->type(c.name, text, &kept);
            if (parseNumber(kept)) typedNumbers_.insert(kept);
            ++typings_;
            break;
        }
        default:
            note("click " + where);
            // Counted before the click, because the click itself may leave the fight and change
            // the visible screen.
            if (form.name() == screens::kFight) ++exchanges_;
            done = game_->click(c.name);
            ++clicks_;
            break;
        }
        // The rule between form and game: whatever the form calls reachable, the game must accept.
        if (!done.ok) throw Failure{"a reachable control refused: " + done.error};
        if (end_.ends > 0) {
            ++gameEnds_;
            note("the game ended; started again on the same store");
            // Restarting here means that check looks at the new game, not the ended one. form and
            // c were taken from the old game, so nothing after this may use them.
            newGame();
        }
    }

    // Runs after each action that did not throw, and throws a Failure at the first rule that does
    // not hold. It also keeps the fight counters, so it must run once per action.
    void check() {
        Form* visible = game_->visibleForm();
        if (visible == nullptr) throw Failure{"no screen is visible"};
        Form* hub = game_->findForm(screens::kHub);
        if (hub == nullptr) throw Failure{"the hub is gone"};

        // The hub's texts are checked even while another screen is in front of it.
        for (const Form* form : {hub, visible}) {
            if (utf8::sanitise(form->caption()) != form->caption()) throw Failure{form->name() + ": caption not UTF-8"};
            for (const Control& c : form->controls()) checkText(*form, c);
        }

        Screen* screen = game_->screens().visible();
        // A location screen carries a panel that repeats the hub's sheet. Each field is compared
        // as text, so the same number written in two ways fails as well.
        if (dynamic_cast<const LocationScreen*>(screen) != nullptr) {
            const CharacterSheet panel(*visible, location::kPanelSheet);
            const CharacterSheet sheet(*hub, kHubSheet);
            for (const SheetFieldInfo& info : kSheetFields) {
                if (panel.text(info.field) != sheet.text(info.field)) {
                    throw Failure{visible->name() + "'s panel shows " + std::string(info.key) + " \"" +
                                  panel.text(info.field) + "\", the hub \"" + sheet.text(info.field) + "\""};
                }
            }
        }

        // inFight_ remembers the screen seen after the previous action, so a fight is counted as
        // ended once, at the first check that finds another screen. Clearing exchanges_ there
        // gives the next fight its full allowance.
        if (visible->name() == screens::kFight) {
            if (exchanges_ > kLongestFight) throw Failure{"a fight goes on past " + std::to_string(kLongestFight)};
            inFight_ = true;
        } else {
            if (inFight_) ++fightsEnded_;
            inFight_ = false;
            exchanges_ = 0;
        }
    }

    void checkText(const Form& form, const Control& c) {
        const std::string where = form.name() + "." + c.name;
        if (utf8::sanitise(c.text) != c.text) throw Failure{where + ": text not UTF-8"};
        if (c.kind == ControlKind::TextBox) return;  // what the player typed, as typed
        // A number the game wrote: plain digits. Texts the player typed are copied as
        // they are and may say anything.
        if (parseNumber(c.text) && !typedNumbers_.count(c.text) && !wholeNumberText(c.text)) {
            throw Failure{where + " shows the number \"" + c.text + "\""};
        }
    }

    int fail(const std::string& what) {
        std::fprintf(stderr, "random play failed: seed %llu, action %lld: %s\nthe last actions:\n",
                     static_cast<unsigned long long>(seed_), action_, what.c_str());
        for (const std::string& line : recent_) std::fprintf(stderr, "  %s\n", line.c_str());
        // Gives the failing action's number as the count, so the repeated run stops at the failure
        // instead of playing the full length.
        std::fprintf(stderr, "again: varnok_random_play --seed %llu --actions %lld\n",
                     static_cast<unsigned long long>(seed_), action_);
        return 1;
    }

    std::uint64_t seed_;
    long long actions_;
    long long action_ = 0;
    Engine choices_;
    testing::SeededRandomSource random_;
    Messages messages_;
    MemoryStore store_;
    testing::RecordedEnd end_;
    // Declared after the services it is given, so it is destroyed before them.
    std::unique_ptr<Game> game_;
    std::set<std::string> typedNumbers_;
    std::deque<std::string> recent_;
    bool refuseWrites_ = false;
    bool inFight_ = false;
    long long exchanges_ = 0;
    long long clicks_ = 0, picks_ = 0, typings_ = 0, fightsEnded_ = 0, gameEnds_ = 0, refusedSaves_ = 0;
};

}  // namespace
}  // namespace varnok::random_play

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    long long actions = 100000;
    // Options are read in pairs, a name and then its value. An unknown name ends the program with
    // status 2, apart from the 1 of a failed run.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (option == "--actions") {
            actions = std::strtoll(argv[i + 1], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: %s [--seed S] [--actions N]\n", argv[0]);
            return 2;
        }
    }
    return varnok::random_play::Player(seed, actions).play();
}
