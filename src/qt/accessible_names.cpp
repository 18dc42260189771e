#include "qt/accessible_names.h"

#include <QStringList>
#include <algorithm>
#include <string_view>
#include <vector>

#include "fight/fight_design.h"
#include "form/screen_names.h"
#include "hub/hub_design.h"
#include "locations/klub_screen.h"
#include "locations/location_screen.h"

namespace varnok::accessibility {
namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// Where the layout says too little: "%1" stands for the control's own text.
struct Named {
    std::vector<std::string_view> screens;
    std::string_view control;
    const char* pattern;
};

const Named kNamed[] = {
    // The panel's caption is the button that opened it; the slots show the fighter saved there.
    {{screens::kHub}, hub::kSlotPanel, "Выбор ячейки: %1"},
    {{screens::kHub}, hub::kSlotButtons[0], "Ячейка 1: %1"},
    {{screens::kHub}, hub::kSlotButtons[1], "Ячейка 2: %1"},
    // The stat panel's caption is the fighter's name.
    {{screens::kCentre, screens::kBar, screens::kKlub, screens::kArena}, location::kPanel, "Боец: %1"},
    // The guessing game: the number drawn, and the box for the player's own.
    {{screens::kKlub}, klub::kDrawn, "Выпавшее число: %1"},
    {{screens::kKlub}, klub::kGuess, "Ваше число от 1 до 100"},
    {{screens::kFight}, fight::kOkButton, "ОК: обмен ударами"},
    // Both logs stand beside a label "Удары:".
    {{screens::kFight}, fight::kPlayerStory, "Ваши удары"},
    {{screens::kFight}, fight::kEnemyStory, "Удары противника"},
};

// What a button that shows only a sign does to the value of its row.
const char* verbFor(const std::string& sign) {
    if (sign == "+") return "Повысить";
    if (sign == "-") return "Понизить";
    return nullptr;
}

bool isHeading(const Control& c) { return c.kind == ControlKind::Label && c.text.size() > 1 && c.text.back() == ':'; }

QString headingText(const Control& heading) { return qt(heading.text.substr(0, heading.text.size() - 1)).trimmed(); }

bool sameRow(const Control& a, const Control& b) {
    return a.container == b.container && a.geometry.top < b.geometry.top + b.geometry.height &&
           b.geometry.top < a.geometry.top + a.geometry.height;
}

// The visible controls of c's row that end left of it, nearest first.
std::vector<const Control*> leftOf(const Form& form, const Control& c) {
    std::vector<const Control*> row;
    for (const Control& other : form.controls()) {
        if (&other == &c || !other.visible || !sameRow(other, c)) continue;
        if (other.geometry.left + other.geometry.width <= c.geometry.left) row.push_back(&other);
    }
    std::sort(row.begin(), row.end(), [](const Control* a, const Control* b) {
        return a->geometry.left + a->geometry.width > b->geometry.left + b->geometry.width;
    });
    return row;
}

// The heading a row's value belongs to, reached through the labels between them
// ("Здоровье:" for the "10" after "10 /"), and the texts passed on the way, in reading order.
const Control* headingOf(const Form& form, const Control& c, QStringList& between) {
    for (const Control* other : leftOf(form, c)) {
        if (isHeading(*other)) return other;
        if (other->kind != ControlKind::Label) return nullptr;
        between.prepend(qt(other->text));
    }
    return nullptr;
}

bool onlySigns(const QString& text) {
    return !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar ch) { return ch.isLetterOrNumber(); });
}

QString derivedName(const Form& form, const Control& c) {
    QStringList between;
    const Control* heading = headingOf(form, c, between);
    switch (c.kind) {
    case ControlKind::Label:
        if (heading == nullptr || isHeading(c)) return {};
        between.append(qt(c.text));
        return headingText(*heading) + QStringLiteral(": ") + between.join(QLatin1Char(' '));
    case ControlKind::TextBox: return heading != nullptr ? headingText(*heading) : QString();
    case ControlKind::Button:
        if (onlySigns(qt(c.text)) && heading != nullptr) {
            const char* verb = verbFor(c.text);
            return (verb != nullptr ? QString::fromUtf8(verb) : qt(c.text)) + QStringLiteral(": ") +
                   headingText(*heading);
        }
        return {};
    case ControlKind::Option:
    case ControlKind::Frame:
    case ControlKind::Shape: return {};
    }
    return {};
}

}  // namespace

std::map<std::string, QString> accessibleNames(const Form& form) {
    std::map<std::string, QString> names;
    for (const Control& c : form.controls()) {
        if (QString name = derivedName(form, c); !name.isEmpty()) names[c.name] = name;
    }
    for (const Named& n : kNamed) {
        const bool here = std::find(n.screens.begin(), n.screens.end(), form.name()) != n.screens.end();
        if (const Control* c = here ? form.find(n.control) : nullptr) {
            QString name = QString::fromUtf8(n.pattern).replace(QStringLiteral("%1"), qt(c->text)).trimmed();
            if (name.endsWith(QLatin1Char(':'))) name.chop(1);  // the control shows no text
            names[c->name] = name;
        }
    }
    return names;
}

}  // namespace varnok::accessibility
